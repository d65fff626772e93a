/*
 * Plays a football service on top of the fictional season. FootballSeasonFile turns the season
 * into one JSON file of leagues, clubs, players and matches, with match days counted from today.
 * FootballAnswer reads that file back into a Sample for each request and hands it to the function
 * for the path, which wraps its result in the common envelope. Details that the file lacks, such
 * as goal minutes or shots, come from dice seeded with the match or player number, so asking again
 * gives the same details. Scores and statuses come from the file, which keeps the answers in step
 * with each other.
 */
#include "tools/sample_content/SampleFootball.h"

#include "tools/sample_content/Dice.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrlQuery>

namespace tarnix {
namespace {

/// As in the sample's `IDTeam`.
constexpr int serviceOffset = 9000;
// Nine matchdays before today, one today and nine after make 19 in all, reaching 63 days either
// way.
constexpr int matchdaysEachWay = 9;
constexpr int daysBetweenMatchdays = 7;
/// The service finds nobody by a shorter name.
constexpr int shortestSearch = 4;
/// The league whose table has two groups.
constexpr int twoGroupLeague = 2;

// Runs parallel to `shorts`: FixtureEntry looks a status up here and takes the short form at the
// same index, so both lists must keep the same order and length. Match also deals today's statuses
// from this list.
const QStringList inProgress = {"First Half", "Kick Off", "Halftime", "Second Half", "2nd Half Started", "Extra Time",
    "Penalty In Progress", "Break Time"};
const QStringList shorts = {"1H", "KO", "HT", "2H", "2H", "ET", "P", "BT"};

QJsonObject Envelope(const QString& get, const QJsonObject& parameters, const QJsonArray& response)
{
    // `results` is counted from the response, so the two cannot disagree. `errors` is an empty
    // array on success, and Refusal puts an object in its place.
    return {{"get", get}, {"parameters", parameters}, {"errors", QJsonArray()}, {"results", response.size()},
        {"paging", QJsonObject {{"current", 1}, {"total", 1}}}, {"response", response}};
}

QByteArray Written(const QJsonObject& body)
{
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QByteArray Refusal(const QString& get, const QString& field, const QString& message)
{
    QJsonObject body = Envelope(get, {}, {});
    body["errors"] = QJsonObject {{field, message}};
    return Written(body);
}

int SeasonOf(const QDate& today)
{
    constexpr int seasonStartMonth = 7;
    // A day in March belongs to the season that began the year before, a day in August to the one
    // of its own year. Requests have to name this year to get data.
    return today.month() >= seasonStartMonth ? today.year() : today.year() - 1;
}

/// The first name behind an initial, so that the service knows more than the database.
QString FirstNameFor(QChar initial)
{
    static const QStringList names = {"Anders", "Bruno", "Carlos", "Diego", "Erik", "Felix", "Goran", "Hugo", "Ivan",
        "Jonas", "Karl", "Luca", "Marco", "Nils", "Oskar", "Pavel", "Quentin", "Rui", "Sean", "Tor", "Umar", "Viktor",
        "Willem", "Xavi", "Yusuf", "Zoltan"};
    // 'c' gives index 2 and so "Carlos". An initial outside A to Z, such as an accented letter,
    // has no entry and is returned as it is.
    const int index = initial.toUpper().unicode() - 'A';
    return index >= 0 && index < names.size() ? names[index] : QString(initial);
}

QString PositionName(Position position)
{
    // The position's colour group decides, so positions that share a group share a name here. The
    // default takes whatever is neither goalkeeper, defence nor midfield.
    switch (PlayerColor(position)) {
    case PositionGroup::Goalkeeper:
        return "Goalkeeper";
    case PositionGroup::Defence:
        return "Defender";
    case PositionGroup::Midfield:
        return "Midfielder";
    default:
        return "Attacker";
    }
}

/// Pairs every club with another on each matchday, by the circle method.
std::vector<std::pair<int, int>> Pairings(int clubs, int matchday)
{
    // An odd number of clubs gets one extra place in the circle. Whoever is paired with it has no
    // match that day, which the range check below sees to.
    const int count = clubs % 2 == 0 ? clubs : clubs + 1;
    std::vector<int> circle(count);
    std::iota(circle.begin(), circle.end(), 0);
    // The first club stays put while the others move round. With four clubs on matchday 1 the
    // circle is 0, 2, 3, 1, which pairs 0 with 1 and 2 with 3.
    std::rotate(circle.begin() + 1, circle.begin() + 1 + (matchday % (count - 1)), circle.end());
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count / 2; ++i) {
        const int a = circle[i];
        const int b = circle[count - 1 - i];
        if (a < clubs && b < clubs) {
            // Odd matchdays swap the sides. A round has `count - 1` matchdays, an odd number, so
            // when a pairing comes round again the other club is at home.
            pairs.emplace_back(matchday % 2 == 0 ? std::pair {a, b} : std::pair {b, a});
        }
    }
    return pairs;
}

QJsonObject Match(int id, int league, int home, int away, int matchday, int index, Dice& dice)
{
    // The day is an offset from today, -14 for matchday -2, and not a date, so the stored file
    // does not go stale. The hours run through 12, 14, 16 and 18.
    QJsonObject match {{"id", id}, {"league", league}, {"home", home}, {"away", away},
        {"day", matchday * daysBetweenMatchdays}, {"hour", 12 + 2 * (index % 4)}};
    QString status = "Match Finished";
    // The order of the tests matters: future and current matchdays are settled first, so the
    // special endings below apply to past matches alone. Matchday -2, for example, has match 1
    // ending after extra time, match 2 after penalties and match 3 abandoned.
    if (matchday > 0) {
        status = "Not Started";
    } else if (matchday == 0) {
        status = inProgress[index % inProgress.size()];
    } else if (index == 1) {
        status = "Match Finished After Extra Time";
    } else if (index == 2 && matchday % 2 == 0) {
        status = "Match Finished After Penalty";
    } else if (index == 3 && matchday == -1) {
        status = "Match Suspended";
    } else if (index == 3 && matchday == -2) {
        status = "Match Abandoned";
    } else if (index == 4 && matchday == -3) {
        status = "Match Postponed";
    }
    match["status"] = status;
    // A match without a score has no goal fields at all. Played and Goals test for the field, so a
    // zero must not be written here in its place.
    if (status != "Not Started" && status != "Match Postponed") {
        match["homeGoals"] = dice.Between(0, 4);
        match["awayGoals"] = dice.Between(0, 3);
    }
    return match;
}

/// The season file, read back.
class Sample {
public:
    explicit Sample(const QByteArray& file)
        : root(QJsonDocument::fromJson(file).object())
    {
        for (const QJsonValue league : root["leagues"].toArray()) {
            for (const QJsonValue club : league["clubs"].toArray()) {
                clubs[club["id"].toInt()] = club.toObject();
                leagueOf[club["id"].toInt()] = league.toObject();
            }
            leagues[league["id"].toInt()] = league.toObject();
        }
        for (const QJsonValue match : root["matches"].toArray()) {
            // File order is kept, which runs through each league from the oldest matchday to the
            // latest. Standings relies on it for the form letters.
            matches.push_back(match.toObject());
        }
    }

    std::map<int, QJsonObject> clubs;
    std::map<int, QJsonObject> leagueOf;
    std::map<int, QJsonObject> leagues;
    std::vector<QJsonObject> matches;

private:
    QJsonObject root;
};

QDateTime KickOff(const QJsonObject& match, const QDate& today)
{
    // Offset and hour become a UTC time, so the same match has a different kick-off when `today`
    // moves on.
    return QDateTime(today.addDays(match["day"].toInt()), QTime(match["hour"].toInt(), 0), QTimeZone::utc());
}

QJsonObject TeamOf(const Sample& sample, int id)
{
    const auto found = sample.clubs.find(id);
    // An unknown ID still gives a complete entry, with a name such as "Club 5".
    return {{"id", id}, {"name", found == sample.clubs.end() ? QString("Club %1").arg(id) : found->second["name"]},
        {"logo", QString("https://media.example.org/teams/%1.png").arg(id)}};
}

QJsonValue Goals(const QJsonObject& match, const char* key)
{
    // A missing key would read as undefined, and an undefined value is dropped when put into an
    // object. The explicit null keeps the field in the answer.
    return match.contains(key) ? match[key] : QJsonValue(QJsonValue::Null);
}

QJsonObject FixtureEntry(const Sample& sample, const QJsonObject& match, const QDate& today)
{
    const QString status = match["status"].toString();
    // This is -1 for a status that is not in progress, and the tests below use the sign to tell
    // the two apart.
    const int progress = static_cast<int>(inProgress.indexOf(status));
    QString shortStatus = status == "Not Started" ? "NS" : status == "Match Postponed" ? "PST" : "FT";
    QJsonValue elapsed = status == "Not Started" || status == "Match Postponed" ? QJsonValue() : QJsonValue(90);
    if (progress >= 0) {
        shortStatus = shorts[progress];
        // The minute is made up from the place in the list: "Halftime" at index 2 gives 34 and
        // "Break Time" at index 7 gives 94.
        elapsed = 10 + 12 * progress;
    }
    const QJsonValue home = Goals(match, "homeGoals");
    const QJsonValue away = Goals(match, "awayGoals");
    // A running match has goals but no winner yet, so it needs both tests.
    const bool decided = !home.isNull() && progress < 0;
    // Gives null for a draw or an undecided match, otherwise whether the given side won. A 2:1
    // makes the home team true and the away team false.
    const auto winner = [&](bool homeSide) {
        if (!decided || home.toInt() == away.toInt()) {
            return QJsonValue();
        }
        return QJsonValue((home.toInt() > away.toInt()) == homeSide);
    };
    QJsonObject homeTeam = TeamOf(sample, match["home"].toInt());
    homeTeam["winner"] = winner(true);
    QJsonObject awayTeam = TeamOf(sample, match["away"].toInt());
    awayTeam["winner"] = winner(false);
    // `at` throws for an unknown league. The matches of a season file take their league ID from
    // the same loop that writes the league, so it is found.
    const QJsonObject league = sample.leagues.at(match["league"].toInt());
    const QDateTime kickOff = KickOff(match, today);
    const QJsonObject pair {{"home", home}, {"away", away}};
    const QJsonObject none {{"home", QJsonValue()}, {"away", QJsonValue()}};
    // The round is worked out from the day offset: day -63 is round 11, today is round 20 and day
    // 63 is round 29. The 7 there has to match daysBetweenMatchdays.
    return {{"fixture",
                QJsonObject {{"id", match["id"]}, {"referee", QJsonValue()}, {"timezone", "UTC"},
                    {"date", kickOff.toString("yyyy-MM-ddTHH:mm:ss+00:00")}, {"timestamp", kickOff.toSecsSinceEpoch()},
                    {"periods", QJsonObject {{"first", QJsonValue()}, {"second", QJsonValue()}}},
                    {"venue",
                        QJsonObject {{"id", QJsonValue()}, {"name", homeTeam["name"].toString() + " Park"},
                            {"city", league["country"]}}},
                    {"status", QJsonObject {{"long", status}, {"short", shortStatus}, {"elapsed", elapsed}}}}},
        {"league",
            QJsonObject {{"id", league["id"]}, {"name", league["name"]}, {"country", league["country"]}, {"logo", ""},
                {"flag", QJsonValue()}, {"season", SeasonOf(today)},
                {"round", "Regular Season - " + QString::number(match["day"].toInt() / 7 + 20)}}},
        {"teams", QJsonObject {{"home", homeTeam}, {"away", awayTeam}}}, {"goals", pair},
        {"score",
            QJsonObject {{"halftime", decided ? pair : none}, {"fulltime", decided ? pair : none}, {"extratime", none},
                {"penalty", none}}}};
}

QByteArray Fixtures(const Sample& sample, const QUrlQuery& query, const QDate& today)
{
    // The query is sent back in the envelope, also when nothing is found.
    QJsonObject parameters;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        parameters[key] = value;
    }
    // A query without a season reads as 0 and so gets the empty answer too.
    if (query.queryItemValue("season").toInt() != SeasonOf(today)) {
        return Written(Envelope("fixtures", parameters, {}));
    }
    const auto number = [&](const char* key) { return query.queryItemValue(key).toInt(); };
    // Several leagues may be given in one value, as in "9001-9002". An empty list lets all leagues
    // through.
    const QStringList leagues = query.queryItemValue("league").split('-', Qt::SkipEmptyParts);
    // A date that is absent or in another format becomes an invalid QDate, which switches its test
    // off below.
    const QDate from = QDate::fromString(query.queryItemValue("from"), "yyyy-MM-dd");
    const QDate to = QDate::fromString(query.queryItemValue("to"), "yyyy-MM-dd");
    const QDate day = QDate::fromString(query.queryItemValue("date"), "yyyy-MM-dd");
    std::vector<QJsonObject> chosen;
    for (const QJsonObject& match : sample.matches) {
        const QDate date = KickOff(match, today).date();
        const QString status = match["status"].toString();
        // Each test passes when its parameter is absent, so the filters can be combined freely and
        // a query with just the season returns all matches.
        const bool ofTeam = !query.hasQueryItem("team") || match["home"].toInt() == number("team")
            || match["away"].toInt() == number("team");
        const bool ofLeague = leagues.isEmpty() || leagues.contains(QString::number(match["league"].toInt()));
        const bool inWindow
            = (!from.isValid() || date >= from) && (!to.isValid() || date <= to) && (!day.isValid() || date == day);
        const bool live = !query.hasQueryItem("live") || inProgress.contains(status);
        const bool next = !query.hasQueryItem("next") || status == "Not Started";
        // The prefix also takes in the matches that ended after extra time or penalties.
        const bool last = !query.hasQueryItem("last") || status.startsWith("Match Finished");
        if (ofTeam && ofLeague && inWindow && live && next && last) {
            chosen.push_back(match);
        }
    }
    // The gateway answers in its own order, not by kick-off.
    std::ranges::stable_sort(chosen, std::less(), [](const QJsonObject& match) { return match["id"].toInt() % 5; });
    if (query.hasQueryItem("next")) {
        // The cut comes after the reordering, so it keeps the first matches in the gateway's
        // order. The minimum stops `resize` from adding empty matches when more are asked for than
        // there are, and a value that is not a number leaves none.
        chosen.resize(std::min<std::size_t>(chosen.size(), number("next")));
    }
    QJsonArray response;
    for (const QJsonObject& match : chosen) {
        response.append(FixtureEntry(sample, match, today));
    }
    return Written(Envelope("fixtures", parameters, response));
}

const QJsonObject* FindMatch(const Sample& sample, int id)
{
    // The pointer leads into `sample.matches` and is valid as long as the sample is. An ID of 0,
    // which a missing or unreadable number turns into, matches nothing, as the IDs in the file
    // start far higher.
    const auto found
        = std::ranges::find(sample.matches, id, [](const QJsonObject& match) { return match["id"].toInt(); });
    return found == sample.matches.end() ? nullptr : &*found;
}

bool Played(const QJsonObject& match)
{
    return match.contains("homeGoals");
}

QJsonArray Players(const Sample& sample, int club)
{
    const auto found = sample.clubs.find(club);
    return found == sample.clubs.end() ? QJsonArray() : found->second["players"].toArray();
}

/// As the service writes him in line-ups and events.
QString PlayerName(const QJsonArray& players, int index)
{
    // The index wraps round, so callers can ask for bench places beyond a small squad: index 13 in
    // a squad of 12 is the player at index 1. An unknown club has no squad and gets "Player 13".
    return players.isEmpty() ? QString("Player %1").arg(index) : players[index % players.size()]["shown"].toString();
}

/// The service writes some players by their full names, and a few of those by double-barrelled ones, as long as the
/// longest that it sends: "Pierre-Emerick Aubameyang" has 25 letters.
QString ShownName(const QJsonArray& squad, int number, const QString& name, const QString& first, const QString& last)
{
    // Numbers 3, 7, 11 and so on are written in full. A player whose name is a single word has no
    // last name to add and stays as he is.
    if (number % 4 != 3 || first == name) {
        return name;
    }
    if (number % 8 == 7 && !squad.isEmpty()) {
        // The squad passed in holds just the players before this one. For number 7 it has six
        // entries, so index 7 % 6 = 1 lends the second player's last name for the first half.
        return first + ' ' + squad[number % squad.size()]["last"].toString() + '-' + last;
    }
    return first + ' ' + last;
}

QJsonObject Event(int minute, const QJsonValue& extra, const QJsonObject& team, const QString& player,
    const QJsonValue& assist, const QString& type, const QString& detail)
{
    // A default QJsonValue is null, so the IDs and comments are present in the answer but have no
    // value.
    return {{"time", QJsonObject {{"elapsed", minute}, {"extra", extra}}}, {"team", team},
        {"player", QJsonObject {{"id", QJsonValue()}, {"name", player}}},
        {"assist", QJsonObject {{"id", QJsonValue()}, {"name", assist}}}, {"type", type}, {"detail", detail},
        {"comments", QJsonValue()}};
}

QByteArray Events(const Sample& sample, int fixture)
{
    const QJsonObject parameters {{"fixture", QString::number(fixture)}};
    const QJsonObject* match = FindMatch(sample, fixture);
    // An unknown fixture gets the same empty answer as one without a score.
    if (!match || !Played(*match)) {
        return Written(Envelope("fixtures/events", parameters, {}));
    }
    // Seeding with the fixture repeats the same events on every request. Since all draws below
    // come from this one sequence, an added or removed draw changes the events after it.
    Dice dice(fixture);
    std::vector<std::pair<int, QJsonObject>> events;
    for (const char* side : {"home", "away"}) {
        const int club = (*match)[side].toInt();
        const QJsonObject team = TeamOf(sample, club);
        const QJsonArray players = Players(sample, club);
        // The count comes from the stored score, so the goal events add up to the result that
        // Fixtures shows.
        const int goals = (*match)[QString(side) + "Goals"].toInt();
        for (int goal = 0; goal < goals; ++goal) {
            const int minute = dice.Between(2, 90);
            const bool assisted = goal % 2 == 0;
            // The third goal of a side is a penalty and the fourth an own goal. The first, third
            // and so on also name an assist.
            const QString detail = goal == 2 ? "Penalty" : goal == 3 ? "Own Goal" : "Normal Goal";
            // A goal in minute 90 is given three minutes of extra time, which covers the case of a
            // filled `extra` field; the others leave it null.
            events.emplace_back(minute,
                Event(minute, minute == 90 ? QJsonValue(3) : QJsonValue(), team,
                    PlayerName(players, dice.Between(6, 10)),
                    assisted ? QJsonValue(PlayerName(players, dice.Between(3, 8))) : QJsonValue(), "Goal", detail));
        }
        const int booked = dice.Between(1, 3);
        const QString cards[] = {"Yellow Card", "Yellow Card", "Second Yellow card", "Red Card"};
        for (int card = 0; card < booked; ++card) {
            const int minute = dice.Between(10, 88);
            // The fixture number shifts the start in the list of cards, so different matches show
            // different kinds. With a remainder of 2, two bookings are a second yellow and a red
            // card.
            events.emplace_back(minute,
                Event(minute, QJsonValue(), team, PlayerName(players, dice.Between(1, 10)), QJsonValue(), "Card",
                    cards[(card + fixture) % 4]));
        }
        for (int change = 0; change < 3; ++change) {
            // The changes fall in minutes 60, 68 and 76. Indexes 11 to 13 are the first three on
            // the bench in Lineups, and 8 to 10 are the last three starters.
            const int minute = 60 + 8 * change;
            events.emplace_back(minute,
                Event(minute, QJsonValue(), team, PlayerName(players, 11 + change), PlayerName(players, 8 + change),
                    "subst", QString("Substitution %1").arg(change + 1)));
        }
    }
    // One fixture in three gets a video check. It stands under the home team, with a text in place
    // of a player's name.
    if (fixture % 3 == 0) {
        events.emplace_back(70,
            Event(70, QJsonValue(), TeamOf(sample, (*match)["home"].toInt()), "VAR check", QJsonValue(), "Var",
                fixture % 2 == 0 ? "Goal cancelled" : "Penalty confirmed"));
    }
    // The events were gathered by side and kind, and this puts them in order of time. Being
    // stable, the sort keeps events of the same minute in the order they were added.
    std::ranges::stable_sort(events, std::less(), &std::pair<int, QJsonObject>::first);
    QJsonArray response;
    for (const auto& [minute, event] : events) {
        response.append(event);
    }
    return Written(Envelope("fixtures/events", parameters, response));
}

QString Colour(int club, int turn)
{
    // The turn moves the hue by a third of the circle, so a team's colours stay apart: club 9101
    // gets hues 67, 187 and 307. Turns go from 0 to 2; at 3 the saturation would pass its limit of
    // 255.
    const QColor colour = QColor::fromHsv((club * 47 + turn * 120) % 360, 170 + turn * 40, 200 - turn * 30);
    // Drops the leading "#", as the other colours in the line-ups are bare hex digits too.
    return colour.name().mid(1);
}

QByteArray Lineups(const Sample& sample, int fixture)
{
    const QJsonObject parameters {{"fixture", QString::number(fixture)}};
    const QJsonObject* match = FindMatch(sample, fixture);
    // An abandoned match lost its sheets.
    if (!match || !Played(*match) || (*match)["status"].toString() == "Match Abandoned") {
        return Written(Envelope("fixtures/lineups", parameters, {}));
    }
    // The rows start with the goalkeeper, whom the formation's name leaves out, and have to add up
    // to eleven so that the bench can start at index 11.
    static const std::vector<std::pair<QString, std::vector<int>>> formations
        = {{"4-3-3", {1, 4, 3, 3}}, {"4-2-3-1", {1, 4, 2, 3, 1}}, {"3-5-2", {1, 3, 5, 2}}, {"4-4-2", {1, 4, 4, 2}}};
    QJsonArray response;
    for (const char* side : {"home", "away"}) {
        const int club = (*match)[side].toInt();
        const QJsonArray players = Players(sample, club);
        // The choice depends on club and fixture alone, so a team keeps its formation between
        // requests but varies it from match to match.
        const auto& [formation, rows] = formations[static_cast<std::size_t>(club + fixture) % formations.size()];
        QJsonArray starters;
        int index = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // `index` runs on across the rows while `column` starts over in each. In a 4-3-3 index
            // 0 stands at "1:1", index 1 at "2:1" and index 5 at "3:1".
            for (int column = 1; column <= rows[row]; ++column, ++index) {
                starters.append(QJsonObject {{"player",
                    QJsonObject {{"id", QJsonValue()}, {"name", PlayerName(players, index)}, {"number", index + 1},
                        {"pos",
                            row == 0                     ? "G"
                                : row == rows.size() - 1 ? "F"
                                                         : "M"},
                        {"grid", QString("%1:%2").arg(row + 1).arg(column)}}}});
            }
        }
        QJsonArray substitutes;
        // Continues the squad after the starters, with shirt numbers 12 to 18 for indexes 11 to
        // 17.
        for (int bench = 0; bench < 7; ++bench) {
            substitutes.append(QJsonObject {{"player",
                QJsonObject {{"id", QJsonValue()}, {"name", PlayerName(players, 11 + bench)}, {"number", 12 + bench},
                    {"pos", "M"}, {"grid", QJsonValue()}}}});
        }
        QJsonObject team = TeamOf(sample, club);
        team["colors"] = QJsonObject {
            {"player", QJsonObject {{"primary", Colour(club, 0)}, {"number", "ffffff"}, {"border", Colour(club, 1)}}},
            {"goalkeeper", QJsonObject {{"primary", Colour(club, 2)}, {"number", "000000"}, {"border", "000000"}}}};
        response.append(QJsonObject {{"team", team},
            {"coach",
                QJsonObject {{"id", QJsonValue()}, {"name", "Coach of " + team["name"].toString()}, {"photo", ""}}},
            {"formation", formation}, {"startXI", starters}, {"substitutes", substitutes}});
    }
    return Written(Envelope("fixtures/lineups", parameters, response));
}

QByteArray Statistics(const Sample& sample, int fixture)
{
    const QJsonObject parameters {{"fixture", QString::number(fixture)}};
    const QJsonObject* match = FindMatch(sample, fixture);
    if (!match || !Played(*match)) {
        return Written(Envelope("fixtures/statistics", parameters, {}));
    }
    // The factor gives this answer a different seed from Events, so the two do not run through the
    // same draws for a fixture.
    Dice dice(fixture * 31);
    // Drawn once for both sides, so the two shares add up to 100: 47% at home leaves 53% for the
    // guests.
    const int possession = dice.Between(35, 65);
    QJsonArray response;
    for (const char* side : {"home", "away"}) {
        const bool home = QString(side) == "home";
        const int shots = dice.Between(4, 18);
        // The upper bound stays below the total for four or more shots, so the shots off goal do
        // not turn negative.
        const int onGoal = dice.Between(1, shots / 2 + 1);
        const int passes = dice.Between(280, 620);
        // Whole-number division rounds down here and again in the percentage: 281 passes at 71
        // percent give 199 accurate ones, which are then shown as 70%.
        const int accurate = passes * dice.Between(70, 90) / 100;
        const auto stat = [](const char* type, const QJsonValue& value) {
            return QJsonObject {{"type", type}, {"value", value}};
        };
        // The braces evaluate their entries from left to right, so the draws follow the order of
        // the list. Moving an entry changes the numbers of those around it.
        const QJsonArray statistics {stat("Shots on Goal", onGoal), stat("Shots off Goal", shots - onGoal),
            stat("Total Shots", shots), stat("Blocked Shots", dice.Between(0, 4)),
            stat("Shots insidebox", shots - 3 > 0 ? shots - 3 : 0), stat("Shots outsidebox", 3),
            stat("Fouls", dice.Between(6, 16)), stat("Corner Kicks", dice.Between(0, 9)),
            stat("Offsides", dice.Percent(30) ? QJsonValue() : QJsonValue(dice.Between(0, 4))),
            stat("Ball Possession", QString("%1%").arg(home ? possession : 100 - possession)),
            stat("Yellow Cards", dice.Between(0, 4)), stat("Red Cards", QJsonValue()),
            stat("Goalkeeper Saves", dice.Between(0, 6)), stat("Total passes", passes),
            stat("Passes accurate", accurate), stat("Passes %", QString("%1%").arg(accurate * 100 / passes)),
            stat("expected_goals", QString::number(dice.Between(20, 280) / 100.0, 'f', 2))};
        response.append(QJsonObject {{"team", TeamOf(sample, (*match)[side].toInt())}, {"statistics", statistics}});
    }
    return Written(Envelope("fixtures/statistics", parameters, response));
}

QByteArray PlayerStatistics(const Sample& sample, int fixture)
{
    const QJsonObject parameters {{"fixture", QString::number(fixture)}};
    const QJsonObject* match = FindMatch(sample, fixture);
    QJsonArray response;
    for (const char* side : {"home", "away"}) {
        // Leaving the loop at once keeps the response empty, so an unknown or unplayed match still
        // gets a normal envelope.
        if (!match || !Played(*match)) {
            break;
        }
        const QJsonArray players = Players(sample, (*match)[side].toInt());
        QJsonArray entries;
        // Lists the same indexes and shirt numbers as the starters in Lineups, with the first of
        // them as captain.
        for (int i = 0; i < 11; ++i) {
            entries.append(
                QJsonObject {{"player", QJsonObject {{"id", QJsonValue()}, {"name", PlayerName(players, i)}}},
                    {"statistics",
                        QJsonArray {QJsonObject {{"games",
                            QJsonObject {{"minutes", 90}, {"number", i + 1}, {"rating", "7.0"}, {"captain", i == 0},
                                {"substitute", false}}}}}}});
        }
        QJsonObject team = TeamOf(sample, (*match)[side].toInt());
        team["update"] = "2025-01-01T00:00:00+00:00";
        response.append(QJsonObject {{"team", team}, {"players", entries}});
    }
    return Written(Envelope("fixtures/players", parameters, response));
}

// Adds up one club's season. The home and away counts cover just matches played and won, and
// `form` grows by one letter a match with the latest at the end.
struct Row {
    int team = 0;
    int played = 0, win = 0, draw = 0, lose = 0, goalsFor = 0, against = 0;
    int homePlayed = 0, homeWin = 0, awayPlayed = 0, awayWin = 0;
    QString form;
    [[nodiscard]] int Points() const { return 3 * win + draw; }
};

QByteArray Standings(const Sample& sample, const QUrlQuery& query, const QDate& today)
{
    QJsonObject parameters;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        parameters[key] = value;
    }
    int league = query.queryItemValue("league").toInt();
    // A known team takes precedence over the league parameter, so a request can ask for a club's
    // table without knowing its league.
    if (query.hasQueryItem("team") && sample.leagueOf.contains(query.queryItemValue("team").toInt())) {
        league = sample.leagueOf.at(query.queryItemValue("team").toInt())["id"].toInt();
    }
    if (query.queryItemValue("season").toInt() != SeasonOf(today) || !sample.leagues.contains(league)) {
        return Written(Envelope("standings", parameters, {}));
    }
    const QJsonObject leagueEntry = sample.leagues.at(league);
    std::map<int, Row> rows;
    for (const QJsonValue club : leagueEntry["clubs"].toArray()) {
        // Creating the rows up front gives clubs without a finished match a line of zeros in the
        // table.
        rows[club["id"].toInt()].team = club["id"].toInt();
    }
    for (const QJsonObject& match : sample.matches) {
        // Running, suspended and abandoned matches carry goals as well, so the status and not the
        // score decides what counts.
        if (match["league"].toInt() != league || !match["status"].toString().startsWith("Match Finished")) {
            continue;
        }
        Row& home = rows[match["home"].toInt()];
        Row& away = rows[match["away"].toInt()];
        const int h = match["homeGoals"].toInt();
        const int a = match["awayGoals"].toInt();
        // Books the match once from either side with the goals swapped. A 2:1 adds a win with 2
        // for and 1 against to the home row, and a defeat with 1 for and 2 against to the away
        // row.
        for (auto [row, own, other, atHome] : {std::tuple {&home, h, a, true}, {&away, a, h, false}}) {
            ++row->played;
            row->goalsFor += own;
            row->against += other;
            (own > other ? row->win : own < other ? row->lose : row->draw)++;
            (atHome ? row->homePlayed : row->awayPlayed)++;
            if (own > other) {
                (atHome ? row->homeWin : row->awayWin)++;
            }
            row->form += own > other ? 'W' : own < other ? 'L' : 'D';
        }
    }
    const bool twoGroups = league == serviceOffset + twoGroupLeague;
    std::vector<std::vector<Row>> groups(twoGroups ? 2 : 1);
    int index = 0;
    for (const auto& [team, row] : rows) {
        // The map runs in order of club ID, so the clubs go to groups A and B by turns. Without
        // groups they all land in the single table.
        groups[twoGroups ? index++ % 2 : 0].push_back(row);
    }
    QJsonArray standings;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<Row>& group = groups[g];
        // Compares points, then goal difference, then goals scored, the highest first. Clubs equal
        // in all three stay in order of their IDs.
        std::ranges::stable_sort(group, [](const Row& a, const Row& b) {
            return std::tuple(a.Points(), a.goalsFor - a.against, a.goalsFor)
                > std::tuple(b.Points(), b.goalsFor - b.against, b.goalsFor);
        });
        QJsonArray table;
        int rank = 1;
        for (const Row& row : group) {
            const QString name = twoGroups
                ? QString("%1, Group %2").arg(leagueEntry["name"].toString()).arg(QChar(static_cast<char16_t>('A' + g)))
                : leagueEntry["name"].toString();
            // The entries are evaluated from left to right, so `rank` is already one higher when
            // the description is reached. The test for 2 therefore marks the first place, and it
            // has to stay after the increment.
            table.append(QJsonObject {{"rank", rank++}, {"team", TeamOf(sample, row.team)}, {"points", row.Points()},
                {"goalsDiff", row.goalsFor - row.against}, {"group", name}, {"form", row.form.right(5)},
                {"status", "same"}, {"description", rank == 2 ? QJsonValue("Promotion") : QJsonValue()},
                {"all",
                    QJsonObject {{"played", row.played}, {"win", row.win}, {"draw", row.draw}, {"lose", row.lose},
                        {"goals", QJsonObject {{"for", row.goalsFor}, {"against", row.against}}}}},
                {"home",
                    QJsonObject {{"played", row.homePlayed}, {"win", row.homeWin}, {"draw", 0}, {"lose", 0},
                        {"goals", QJsonObject {{"for", 0}, {"against", 0}}}}},
                {"away",
                    QJsonObject {{"played", row.awayPlayed}, {"win", row.awayWin}, {"draw", 0}, {"lose", 0},
                        {"goals", QJsonObject {{"for", 0}, {"against", 0}}}}},
                {"update", QDateTime(today, QTime(0, 0), QTimeZone::utc()).toString("yyyy-MM-ddTHH:mm:ss+00:00")}});
        }
        standings.append(table);
    }
    const QJsonObject body {{"id", league}, {"name", leagueEntry["name"]}, {"country", leagueEntry["country"]},
        {"logo", ""}, {"flag", QJsonValue()}, {"season", SeasonOf(today)}, {"standings", standings}};
    // The response holds a single league. Its `standings` is a list of tables, with one entry or,
    // for the league with two groups, two.
    return Written(Envelope("standings", parameters, {QJsonObject {{"league", body}}}));
}

// Makes a player's figures for one competition. The turn is 0 for the league, 1 for the cup and 2
// for the continental one, and it decides the number of matches, whether there is a rating, and
// how the season is written. `league` must already carry its season.
QJsonObject Competition(
    const QJsonObject& player, const QJsonObject& team, const QJsonObject& league, int turn, Dice& dice)
{
    const bool keeper = player["keeper"].toBool();
    const int appearances = turn == 0 ? dice.Between(12, 26) : dice.Between(1, 6);
    const int minutes = appearances * dice.Between(55, 90);
    // The cup's ratings are missing, as the service's often are.
    const QJsonValue rating
        = turn == 1 ? QJsonValue() : QJsonValue(QString::number(dice.Between(610, 790) / 100.0, 'f', 6));
    // Draws a figure from 0 up to the given limit, taking the next numbers of the player's dice.
    const auto some = [&](int most) { return dice.Between(0, most); };
    // The continental competition names its season by two years joined with a dash, as text, while
    // the others send a plain number.
    const QString season = turn == 2 ? QString("%1-%2").arg(league["season"].toInt()).arg(league["season"].toInt() + 1)
                                     : QString::number(league["season"].toInt());
    // Goalkeepers and outfield players fill different fields: a keeper has saves and goals
    // conceded but null for shots and assists. The line-ups take off at most a third of the
    // appearances, so they do not exceed them.
    return {{"team", team},
        {"league",
            QJsonObject {{"id", league["id"]}, {"name", league["name"]}, {"country", league["country"]}, {"logo", ""},
                {"flag", QJsonValue()}, {"season", turn == 2 ? QJsonValue(season) : QJsonValue(season.toInt())}}},
        {"games",
            QJsonObject {{"appearences", appearances}, {"lineups", appearances - some(appearances / 3)},
                {"minutes", minutes}, {"number", QJsonValue()}, {"position", player["position"]}, {"rating", rating},
                {"captain", false}}},
        {"substitutes", QJsonObject {{"in", some(4)}, {"out", some(6)}, {"bench", some(5)}}},
        {"shots",
            QJsonObject {{"total", keeper ? QJsonValue() : QJsonValue(some(40))},
                {"on", keeper ? QJsonValue() : QJsonValue(some(15))}}},
        {"goals",
            QJsonObject {{"total", keeper ? 0 : some(12)}, {"conceded", keeper ? some(30) : 0},
                {"assists", keeper ? QJsonValue() : QJsonValue(some(8))},
                {"saves", keeper ? QJsonValue(some(60)) : QJsonValue()}}},
        {"passes", QJsonObject {{"total", some(900)}, {"key", some(30)}, {"accuracy", dice.Between(60, 92)}}},
        {"tackles", QJsonObject {{"total", some(40)}, {"blocks", some(8)}, {"interceptions", some(20)}}},
        {"duels", QJsonObject {{"total", some(200)}, {"won", some(100)}}},
        {"dribbles", QJsonObject {{"attempts", some(50)}, {"success", some(25)}, {"past", QJsonValue()}}},
        {"fouls", QJsonObject {{"drawn", some(30)}, {"committed", some(25)}}},
        {"cards", QJsonObject {{"yellow", some(5)}, {"yellowred", 0}, {"red", some(1)}}},
        {"penalty",
            QJsonObject {{"won", QJsonValue()}, {"commited", QJsonValue()}, {"scored", some(2)}, {"missed", some(1)},
                {"saved", keeper ? QJsonValue(some(2)) : QJsonValue()}}}};
}

QByteArray PlayerSeason(const Sample& sample, const QUrlQuery& query, const QDate& today)
{
    // A plus sign stands for a blank, as in any query.
    const QString search = query.queryItemValue("search", QUrl::FullyDecoded).replace('+', ' ').trimmed();
    // The length is taken after trimming, so blanks around a short name do not help it past the
    // limit.
    if (search.size() < shortestSearch) {
        return Refusal("players", "search", "The Search field must be at least 4 characters.");
    }
    const int team = query.queryItemValue("team").toInt();
    // Also makes the `leagueOf.at` below succeed, since a known club has its league in the sample.
    if (query.queryItemValue("season").toInt() != SeasonOf(today) || !sample.clubs.contains(team)) {
        return Written(Envelope("players", {}, {}));
    }
    QJsonArray response;
    for (const QJsonValue value : Players(sample, team)) {
        const QJsonObject player = value.toObject();
        // Searches the name as the database has it. "Silva" finds "C. Silva", but "Carlos" does
        // not, although the answer then gives that as his first name.
        if (!player["name"].toString().contains(search, Qt::CaseInsensitive)) {
            continue;
        }
        // The seed is made of club and shirt number, so a player gets the same figures whichever
        // part of his name was searched for.
        Dice dice(static_cast<std::uint64_t>(team) * 977 + player["number"].toInt());
        QJsonObject league = sample.leagueOf.at(team);
        // Set on a copy, as the stored league has no season. The cup and the continental entry are
        // copied from it afterwards and so carry it too.
        league["season"] = SeasonOf(today);
        const QJsonObject teamEntry = TeamOf(sample, team);
        QJsonArray competitions {Competition(player, teamEntry, league, 0, dice)};
        QJsonObject cup = league;
        cup["name"] = league["country"].toString() + " Cup";
        competitions.append(Competition(player, teamEntry, cup, 1, dice));
        // Players with even numbers get a third competition, the others stay at two.
        if (player["number"].toInt() % 2 == 0) {
            QJsonObject continental = league;
            continental["name"] = "Continental Trophy";
            continental["country"] = "World";
            competitions.append(Competition(player, teamEntry, continental, 2, dice));
        }
        // Going back the full years and then at most 360 days more keeps the birth date in line
        // with the stated age.
        const QDate born = today.addYears(-player["age"].toInt()).addDays(-dice.Between(0, 360));
        response.append(
            QJsonObject {{"player",
                             QJsonObject {{"id", team * 100 + player["number"].toInt()}, {"name", player["name"]},
                                 {"firstname", player["first"]}, {"lastname", player["last"]}, {"age", player["age"]},
                                 {"birth",
                                     QJsonObject {{"date", born.toString("yyyy-MM-dd")}, {"place", QJsonValue()},
                                         {"country", league["country"]}}},
                                 {"nationality", league["country"]}, {"height", "181 cm"}, {"weight", QJsonValue()},
                                 {"injured", dice.Percent(10)}, {"photo", ""}}},
                {"statistics", competitions}});
        // One player is enough: the first in the squad whose name fits ends the search.
        break;
    }
    return Written(Envelope("players", {{"team", QString::number(team)}, {"search", search}}, response));
}

} // namespace

QByteArray FootballSeasonFile(const Season& season)
{
    // Looks cards up by ID for the squads below. The pointers lead into `season.cards`, which
    // outlives the map.
    std::map<PlayerId, const Player*> cards;
    for (const Player& card : season.cards) {
        cards[card.PlayerID] = &card;
    }
    QJsonArray leagues;
    QJsonArray matches;
    // The scores are drawn from one sequence for all leagues, seeded by the number of cards, so
    // they do not depend on when the file is made.
    Dice dice(season.cards.size() * 13 + 7);
    for (int league = 1; league <= season.leagueCount; ++league) {
        std::vector<const Season::Side*> sides;
        for (const Season::Side& side : season.sides) {
            if (side.league == league) {
                sides.push_back(&side);
            }
        }
        QJsonArray clubs;
        for (const Season::Side* side : sides) {
            QJsonArray players;
            int number = 1;
            for (const PlayerId id : side->squad) {
                // A squad ID without a card makes `at` throw instead of writing a player without
                // data.
                const Player& card = *cards.at(id);
                const QString name = card.Name;
                const qsizetype dot = name.indexOf(". ");
                // "C. Silva" is split at the dot into "Carlos" and "Silva". A name without an
                // initial is split at its first blank, and a single word leaves the last name
                // empty.
                const QString first = dot > 0 ? FirstNameFor(name.front()) : name.section(' ', 0, 0);
                const QString last = dot > 0 ? name.mid(dot + 2) : name.section(' ', 1);
                // The entries are evaluated in order, so ShownName still sees the number before it
                // is raised. `players` does not contain this player yet at that point.
                players.append(QJsonObject {{"name", name}, {"shown", ShownName(players, number, name, first, last)},
                    {"number", number++}, {"first", first}, {"last", last}, {"age", card.Age},
                    {"keeper", card.RegisteredPosition == Position::GK},
                    {"position", PositionName(card.RegisteredPosition)}});
            }
            clubs.append(QJsonObject {
                {"id", serviceOffset + side->manager.TeamId}, {"name", side->name.plain}, {"players", players}});
        }
        const int id = serviceOffset + league;
        // The countries are taken in turn and start over when there are more leagues than nations.
        leagues.append(QJsonObject {{"id", id}, {"name", LeagueName(league - 1).plain},
            {"country", QString::fromUtf8(Nations()[static_cast<std::size_t>(league - 1) % Nations().size()].name)},
            {"clubs", clubs}});
        for (int matchday = -matchdaysEachWay; matchday <= matchdaysEachWay; ++matchday) {
            int index = 0;
            // Pairings counts matchdays from 0, so the offset turns -9 to 9 into 0 to 18. The
            // numbers it returns are places in `sides`, and `clubs` was filled in the same order.
            for (const auto& [home, away] : Pairings(static_cast<int>(sides.size()), matchday + matchdaysEachWay)) {
                // Twenty numbers are set aside for each matchday and a thousand for each league.
                // In league 9001 the third match of today is 9001000 + 180 + 2 = 9001182.
                matches.append(Match(id * 1000 + (matchday + matchdaysEachWay) * 20 + index, id,
                    clubs[home].toObject()["id"].toInt(), clubs[away].toObject()["id"].toInt(), matchday, index, dice));
                ++index;
            }
        }
    }
    return QJsonDocument(QJsonObject {{"leagues", leagues}, {"matches", matches}}).toJson(QJsonDocument::Compact);
}

bool IsFootballPath(const QString& path)
{
    // The first address counts only with its query, the second by its beginning, so FootballAnswer
    // may still find no answer for such a path.
    return path.startsWith("/tarnix21?") || path.startsWith("/default/footballApi");
}

std::optional<QByteArray> FootballAnswer(const QByteArray& seasonFile, const QString& pathAndQuery, const QDate& today)
{
    const qsizetype mark = pathAndQuery.indexOf('?');
    // Without a question mark `mark` is -1, for which `left` returns the whole text.
    const QString path = pathAndQuery.left(mark);
    const QUrlQuery query(mark < 0 ? QString() : pathAndQuery.mid(mark + 1));
    // Parsed anew for each call, so calls share no data through it.
    const Sample sample(seasonFile);
    const int fixture = query.queryItemValue("fixture").toInt();
    if (path == "/tarnix21") {
        return Fixtures(sample, query, today);
    }
    // The prefix covers the four fixture paths below, so each of them can rely on the parameter
    // being there. A value that is not a number becomes 0 and gets an empty answer, not this
    // refusal.
    if (path.startsWith("/default/footballApiFixture") && !query.hasQueryItem("fixture")) {
        return Refusal("fixtures", "fixture", "The Fixture field is required.");
    }
    if (path == "/default/footballApiFixtureEvents") {
        return Events(sample, fixture);
    }
    if (path == "/default/footballApiFixtureLineups") {
        return Lineups(sample, fixture);
    }
    if (path == "/default/footballApiFixtureStatistics") {
        return Statistics(sample, fixture);
    }
    if (path == "/default/footballApiFixturePlayerStats") {
        return PlayerStatistics(sample, fixture);
    }
    if (path == "/default/footballApiStandings") {
        return Standings(sample, query, today);
    }
    if (path == "/default/footballApiTest2") {
        return PlayerSeason(sample, query, today);
    }
    return std::nullopt;
}

} // namespace tarnix
