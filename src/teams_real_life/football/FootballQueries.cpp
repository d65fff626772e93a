/*
 * Turns a football query into the host and the encoded path that answer it. FootballSettings::Read
 * supplies the seasons, the league and the list lengths from the configuration, and
 * FootballQueryPath joins them with the query's values and with dates counted from the day it is
 * given. A player's name has to go through SearchName first, because the path takes the search
 * text as it stands.
 */
#include "teams_real_life/football/FootballQueries.h"

#include "platform/StoredSettings.h"

#include <QUrl>

namespace tarnix {
namespace {

constexpr int teamWindowDays = 62;
constexpr int leagueDaysBefore = 7;
constexpr int leagueDaysAfter = 31;
constexpr int seasonStartMonth = 7;
/// Larger than the parts of a name that the service would take for a word.
constexpr int shortestPart = 4;

QString Encoded(const QString& value)
{
    // The encoded text holds only ASCII characters, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString Day(const QDate& date)
{
    return date.toString("yyyy-MM-dd");
}

/// The part after the last `separator` that is long enough, walking back; the whole text when none is.
QString LastLongPart(const QString& name, QChar separator)
{
    if (!name.contains(separator)) {
        return name;
    }
    const QStringList parts = name.split(separator);
    // Walking back prefers the end of the name but passes over short endings: "Jones-Lee" split at
    // '-' gives "Jones", since "Lee" has three characters.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part->size() >= shortestPart) {
            return *part;
        }
    }
    return name;
}

} // namespace

int FootballSettings::SeasonOf(const QDate& today)
{
    // A season carries the year in which it starts: 30 June still belongs to the previous year's
    // season, 1 July opens the new one.
    return today.month() >= seasonStartMonth ? today.year() : today.year() - 1;
}

FootballSettings FootballSettings::Read(const StoredSettings& configuration, const QDate& today)
{
    // One computed season serves as the fallback for all three season keys, yet each key can be
    // set on its own.
    const int season = SeasonOf(today);
    FootballSettings settings;
    const auto text = [&](const char* key, const QString& fallback) {
        return configuration.GetString(QString("football/") + key).value_or(fallback);
    };
    const auto number = [&](const char* key, int fallback) {
        return configuration.GetInt(QString("football/") + key).value_or(fallback);
    };
    settings.fixturesSeason = number("fixturesSeason", season);
    settings.standingsSeason = number("standingsSeason", season);
    settings.playerSeason = number("playerSeason", season);
    // The fallbacks from here on are the members' own initial values, so a default is changed in
    // the struct and not here.
    settings.league = number("league", settings.league);
    settings.live = text("live", settings.live);
    settings.next = text("next", settings.next);
    settings.last = text("last", settings.last);
    settings.liveLeagues = text("liveLeagues", settings.liveLeagues);
    return settings;
}

Endpoints::Host FootballHost(FootballQuery query)
{
    // The comparison relies on the order of the enumeration: everything up to NextTeamMatches goes
    // to the fixtures host. A new query has to be placed on the right side of that value.
    return query <= FootballQuery::NextTeamMatches ? Endpoints::Host::Fixtures : Endpoints::Host::Football;
}

QString FootballQueryPath(
    FootballQuery query, const QueryValues& values, const FootballSettings& settings, const QDate& today)
{
    using Q = FootballQuery;
    // The season piece and the date window bring their own leading '&', while the league, team and
    // fixture pieces have none and can follow the '?' directly.
    const QString fixturesSeason = "&season=" + QString::number(settings.fixturesSeason);
    const QString league = "league=" + Encoded(QString::number(settings.league));
    const QString team = "team=" + QString::number(values.team);
    const QString fixture = "fixture=" + QString::number(values.fixture);
    const auto window = [&](int before, int after) {
        // Both ends are counted from today: on 10 March, LeagueWindow with 7 and 31 days asks from
        // 3 March to 10 April.
        return "&from=" + Day(today.addDays(-before)) + "&to=" + Day(today.addDays(after));
    };
    switch (query) {
    case Q::TeamWindow:
        return "/tarnix21?" + team + fixturesSeason + window(teamWindowDays, teamWindowDays);
    case Q::LeagueWindow:
        // The league comes from the query's values here, whereas the configured queries use the
        // one from the settings.
        return "/tarnix21?league=" + QString::number(values.league) + fixturesSeason
            + window(leagueDaysBefore, leagueDaysAfter);
    case Q::ConfiguredLeagueWindow:
        return "/tarnix21?" + league + fixturesSeason + window(teamWindowDays, teamWindowDays);
    case Q::ConfiguredLeagueToday:
        return "/tarnix21?" + league + fixturesSeason + "&date=" + Day(today);
    case Q::Live:
        return "/tarnix21?league=" + Encoded(settings.liveLeagues) + "&live=" + Encoded(settings.live)
            + fixturesSeason;
    case Q::NextMatches:
        return "/tarnix21?" + league + "&next=" + Encoded(settings.next) + fixturesSeason;
    case Q::LastMatches:
        return "/tarnix21?" + league + "&last=" + Encoded(settings.last) + fixturesSeason;
    case Q::NextTeamMatches:
        return "/tarnix21?" + team + "&next=" + Encoded(settings.next) + fixturesSeason;
    case Q::FixtureEvents:
        return "/default/footballApiFixtureEvents?" + fixture;
    case Q::FixtureLineups:
        return "/default/footballApiFixtureLineups?" + fixture;
    case Q::FixtureStatistics:
        return "/default/footballApiFixtureStatistics?" + fixture;
    case Q::FixturePlayerStatistics:
        return "/default/footballApiFixturePlayerStats?" + fixture;
    case Q::LeagueStandings:
        return "/default/footballApiStandings?season=" + QString::number(settings.standingsSeason)
            + "&league=" + QString::number(values.league);
    case Q::TeamStandings:
        return "/default/footballApiStandings?season=" + QString::number(settings.standingsSeason) + "&" + team;
    case Q::PlayerSeason:
        // The search text is already percent-encoded; encoding it again would turn each '%' into
        // "%25".
        return "/default/footballApiTest2?" + team + "&search=" + values.search
            + "&season=" + QString::number(settings.playerSeason);
    }
    // Every enumerator returns above, so only a value outside the enumeration gets an empty path.
    return {};
}

QString SearchName(const QString& databaseName)
{
    // The dot is handled first and the hyphen within what is left: "A. Smith-Jones" becomes "
    // Smith-Jones" and then "Jones". Blanks are not trimmed, so "A. Smith" keeps its leading one
    // and goes out as "%2BSmith".
    const QString name = LastLongPart(LastLongPart(databaseName, '.'), '-');
    // The space goes out as an encoded plus sign; every other character as itself, encoded.
    return Encoded(name).replace("%20", "%2B");
}

} // namespace tarnix
