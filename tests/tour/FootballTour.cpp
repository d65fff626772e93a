#include "support/RunTask.h"
#include "teams_real_life/football/FootballRecords.h"
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

#include "platform/Terms.h"

#include <QCoreApplication>
#include <QFont>

#include <optional>

namespace tarnix {
namespace {

using Transfer = LoopbackServer::Answer::Transfer;

/// The team menu and its screen come with the club's screen; until then the tour asks for what they would.
class FootballTour : public Tour {
protected:
    FootballTour()
    {
        options.endpoints.insert("football", server.Address());
        options.endpoints.insert("fixtures", server.Address());
    }

    /// The sample's first club at the football service.
    [[nodiscard]] FixtureParams FirstClub() const { return scene->football.Teams().SetFixtureParams(firstClub); }

    /// What the server answers now, asked for outside the application.
    QByteArray Fetch(const QString& path)
    {
        FrameLoop loop;
        WebClient web;
        return RunTask(loop, web.Get(QUrl(server.Address(path)))).body;
    }

    /// Every name found has found its lines and size without being cut.
    bool NoneCut(const QString& path) const
    {
        const QList<QQuickItem*> names = FindAll(path);
        return !names.isEmpty()
            && std::ranges::none_of(names, [](const QQuickItem* name) { return name->property("truncated").toBool(); });
    }

    /// A tab of the match, in the language shown.
    static QString TabOf(const char* name)
    {
        return "tabs > " + QCoreApplication::translate("FixtureDetailScreen", name);
    }

    static QString PathOf(const QUrl& address) { return address.path() + '?' + address.query(QUrl::FullyEncoded); }

    /// Index in the grid of the first match of `status`.
    int CellOf(const std::function<bool(const CellModel2&)>& wanted) const
    {
        const std::vector<CellModel2>& cells = scene->football.Fixtures().Grid()->Data();
        const auto found = std::ranges::find_if(cells, wanted);
        return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
    }

    /// Scrolls the list until the cell of the grid's cell `index` is in full view: its path.
    QString ShowCell(int index)
    {
        constexpr int mostSwipes = 40;
        for (int swipe = 0; swipe < mostSwipes; ++swipe) {
            const QQuickItem& view = Find("fixtureList");
            const QRectF list = view.mapRectToScene(QRectF(0, 0, view.width(), view.height()));
            const QList<QQuickItem*> shown = FindAll("fixtureList > fixtureCell");
            // A cell that is not built yet lies above when every built one comes after it in the grid.
            bool above = !shown.isEmpty();
            std::optional<bool> foundAbove;
            for (qsizetype k = 0; k < shown.size(); ++k) {
                const QQuickItem& cell = *shown[k];
                const QRectF area = cell.mapRectToScene(QRectF(0, 0, cell.width(), cell.height()));
                const int cellIndex = cell.property("cellIndex").toInt();
                above = above && cellIndex > index;
                if (cellIndex == index) {
                    if (list.contains(area)) {
                        return QString("fixtureList > fixtureCell#%1").arg(k);
                    }
                    foundAbove = area.top() < list.top();
                }
            }
            above = foundAbove.value_or(above);
            if (above) {
                Drag("fixtureList", {0.5, 0.4}, {0.5, 0.8});
            } else {
                Drag("fixtureList", {0.5, 0.8}, {0.5, 0.4});
            }
        }
        ADD_FAILURE() << "no cell " << index;
        return "fixtureList";
    }

    void TapCell(int index) { Tap(ShowCell(index)); }

    static constexpr int firstClub = 101;
};

TEST_F(FootballTour, AClubsFixturesLeadToEachMatchInDetail)
{
    Launch();
    const FixtureParams club = FirstClub();
    ASSERT_GT(club.team, 0);
    // The club's own screen leads there, by its menu as by its button.
    scene->teams.Team().ShowTeamFromAPI(club.team);
    Tap("teamScreen > menu");
    Tap("contextMenu > Fixtures");
    WaitUntilGone("contextMenu");
    Find("fixtures > fixtureCell");
    Back();
    // With the service down the toast says why, and the list that has nothing yet offers to ask again.
    const QString window = PathOf(scene->football.Client().Address(FootballQuery::TeamWindow, {.team = club.team}));
    const QByteArray matches = Fetch(window);
    server.Script(window, {.body = "{}", .status = 503});
    Tap("teamScreen > fixtures");
    Find("fixtures > requestFailed");
    EXPECT_FALSE(IsShown("fixtures > fixtureCell"));
    EXPECT_THAT(scene->shell.Toast().Text().toStdString(), testing::HasSubstr("Service Unavailable"));
    WaitUntilGone("toast");
    Save("football-fixtures-failed");
    server.Script(window, {.body = matches, .transfer = Transfer::Stalled});
    Tap("fixtures > retry");
    Find("fixtures > loading");
    server.Reset();
    Tap("fixtures > retry");
    Find("fixtures > fixtureCell");
    EXPECT_FALSE(IsShown("fixtures > requestFailed"));
    Back();
    // While the club's matches are asked for, its screen shows that it waits.
    server.Script(window, {.body = matches, .transfer = Transfer::Stalled});
    EXPECT_FALSE(IsShown("teamScreen > loading"));
    Tap("teamScreen > fixtures");
    Find("teamScreen > loading");
    server.Reset();
    Tap("teamScreen > fixtures");
    Find("fixtures > fixtureCell");
    EXPECT_FALSE(scene->teams.Team().property("loading").toBool());
    EXPECT_EQ(Text("fixtures > fixturesHeader"), Term("Fixtures"));
    const std::vector<CellModel2>& cells = scene->football.Fixtures().Grid()->Data();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (cells[i].type == CellType::VALID && cells[i - 1].type == CellType::VALID) {
            EXPECT_LE(cells[i - 1].kickOff, cells[i].kickOff);
        }
        if (cells[i].type == CellType::VALID) {
            EXPECT_TRUE(cells[i].homeTeamID == club.team || cells[i].awayTeamID == club.team);
            EXPECT_EQ(cells[i].wld.isEmpty(), cells[i].status == "Not Started" || cells[i].status == "Match Postponed");
        }
    }
    // The first match of the window has been played; its winner shows in bold.
    EXPECT_FALSE(Text("fixtureCell#0 > wld").isEmpty());
    const CellModel2& earliest = cells.at(CellOf([](const CellModel2& cell) { return cell.type == CellType::VALID; }));
    const auto bold = [&](const QString& side) {
        return Find("fixtureCell#0 > " + side + " > name").property("font").value<QFont>().bold();
    };
    EXPECT_EQ(bold("home"), earliest.goalsHome > earliest.goalsAway);
    EXPECT_EQ(bold("away"), earliest.goalsAway > earliest.goalsHome);
    Save("football-fixtures");

    const int played = CellOf([](const CellModel2& cell) { return cell.status == "Match Finished"; });
    ASSERT_GE(played, 0);
    const CellModel2 first = cells[played];
    TapCell(played);
    Find("fixtureDetail > eventRow");
    WaitFor("the names fitted", [&] { return NoneCut("fixtureDetail > eventRow > player"); });
    // Club names take a second line before they are cut.
    for (const QString side : {"homeName", "awayName"}) {
        EXPECT_FALSE(Find("fixtureDetail > " + side + " > name").property("truncated").toBool());
    }
    EXPECT_EQ(Text("fixtureDetail > score"), QString("%1 - %2").arg(first.goalsHome).arg(first.goalsAway));
    const auto& events = scene->football.Detail().Events()->Events();
    ASSERT_FALSE(events.empty());
    const auto goal = std::ranges::find(events, EventIcon::Goal, &FixtureEventObject::icon);
    if (goal != events.end()) {
        EXPECT_TRUE(goal->strong);
    }
    Save("football-events");

    const QString eventsPath = QString("/default/footballApiFixtureEvents?fixture=%1").arg(first.id);
    EXPECT_EQ(server.Requests().count(eventsPath), 1);
    // A tab whose request fails shows so, and its Retry asks again.
    const QString statisticsPath = QString("/default/footballApiFixtureStatistics?fixture=%1").arg(first.id);
    server.Script(statisticsPath, {.body = "{}", .status = 503});
    Tap(TabOf("Statistics"));
    Find("fixtureDetail > requestFailed");
    WaitUntilGone("toast");
    Save("football-statistics-failed");
    server.Reset();
    Tap("fixtureDetail > retry");
    Find("fixtureDetail > statRow");
    EXPECT_FALSE(IsShown("fixtureDetail > requestFailed"));
    EXPECT_EQ(Text("statRow#0 > name"), Term("Shots on Goal"));
    // The service's own names are shown as terms, and the bars' colours have a key.
    const QStringList statNames = [&] {
        QStringList names;
        for (const QQuickItem* name : FindAll("fixtureDetail > statRow > name")) {
            names.append(name->property("text").toString());
        }
        return names;
    }();
    EXPECT_TRUE(statNames.contains(Term("Shots inside the box")));
    EXPECT_TRUE(statNames.filter("_").isEmpty());
    EXPECT_EQ(Find("legend > homeKey > name").property("name").toString(), first.homeTeam);
    Save("football-statistics");
    Tap(TabOf("Line-ups"));
    Find("fixtureDetail > homeLineup > marker");
    EXPECT_EQ(FindAll("homeLineup > marker").size(), 11);
    EXPECT_EQ(FindAll("awayLineup > marker").size(), 11);
    // The longest names take more lines, or a smaller size, but are never cut.
    WaitFor("the names fitted", [&] { return NoneCut("homeLineup > marker > name"); });
    WaitUntilGone("toast");
    Save("football-lineups");
    const qsizetype asked = server.Requests().size();
    Tap(TabOf("Events"));
    Tap(TabOf("Statistics"));
    Tap(TabOf("Events"));
    EXPECT_EQ(server.Requests().size(), asked);

    // The next match shows its own events alone.
    Back();
    Find("fixtures > fixtureCell");
    const int next = CellOf([&](const CellModel2& cell) {
        return cell.type == CellType::VALID && cell.id != first.id && cell.status.startsWith("Match Finished");
    });
    ASSERT_GE(next, 0);
    const int nextId = cells[next].id;
    TapCell(next);
    WaitFor("the next match's events", [&] {
        return server.Requests().contains(QString("/default/footballApiFixtureEvents?fixture=%1").arg(nextId))
            && !scene->football.Detail().Loading()->IsShown();
    });
    const events::Root own = events::Read(Fetch(QString("/default/footballApiFixtureEvents?fixture=%1").arg(nextId)));
    EXPECT_EQ(scene->football.Detail().Events()->Events().size(), own.response.size());
    QStringList names;
    for (const events::Response& event : own.response) {
        names.append(event.player.name);
    }
    for (const QQuickItem* row : FindAll("fixtureDetail > eventRow > player")) {
        EXPECT_TRUE(names.contains(row->property("name").toString()));
    }

    // A match of which the service keeps no statistics says so, without a key to bars that are not there.
    const QString nextStatistics = QString("/default/footballApiFixtureStatistics?fixture=%1").arg(nextId);
    server.Script(nextStatistics,
        {.body = QString(R"({"get":"fixtures/statistics","parameters":{"fixture":"%1"},"errors":[],"results":0,)"
                         R"("paging":{"current":1,"total":1},"response":[]})")
                     .arg(nextId)
                     .toUtf8()});
    Tap(TabOf("Statistics"));
    Find("fixtureDetail > noStatistics");
    EXPECT_FALSE(IsShown("fixtureDetail > statRow"));
    EXPECT_FALSE(IsShown("fixtureDetail > legend"));
    Save("football-no-statistics");
    server.Reset();

    // A match that has not begun fills the header and opens nothing.
    Back();
    const int later = CellOf([](const CellModel2& cell) { return cell.status == "Not Started"; });
    ASSERT_GE(later, 0);
    TapCell(later);
    EXPECT_TRUE(IsShown("fixtures"));
    // It says so, and its 0 - 0 is not taken for a result. The list builds only the rows in view, and the filled
    // header may have pushed this one out.
    EXPECT_EQ(Text(ShowCell(later) + " > status"), Term("Not Started"));
}

TEST_F(FootballTour, ALeagueTableHighlightsTheClubAndListsTheLeaguesMatches)
{
    Launch();
    const FixtureParams club = FirstClub();
    std::vector<int> wanted;
    QObject::connect(
        &scene->football.Standings(), &StandingsFocusScreen::teamInfoWanted, [&](int id) { wanted.push_back(id); });
    scene->teams.Team().ShowTeamFromAPI(club.team);
    const QString table
        = PathOf(scene->football.Client().Address(FootballQuery::LeagueStandings, {.league = club.league}));
    server.Script(table, {.body = "{}", .status = 503});
    Tap("teamScreen > standings");
    Find("standings > requestFailed");
    WaitUntilGone("toast");
    Save("football-standings-failed");
    server.Reset();
    Tap("standings > retry");
    Find("standings > standingRow");
    // Every one of the ten columns, also on a phone.
    for (int cell = 0; cell < 10; ++cell) {
        EXPECT_TRUE(IsShown(QString("standings > standingRow#0 > cell%1").arg(cell))) << cell;
    }
    const auto& rows = scene->football.Standings().Standings();
    EXPECT_EQ(std::ranges::count(rows, true, &LeagueStandingsObject::highlighted), 1);
    // The highlighted club's row is green with every text bold and black; beside it no text of the table is bold, the
    // points included, and every one is white.
    for (int column = 0; column < 10; ++column) {
        for (const QQuickItem* cell : FindAll(QString("standings > standingRow > cell%1").arg(column))) {
            const QQuickItem* row = cell->parentItem()->parentItem();
            const bool highlighted = row->property("highlighted").toBool();
            EXPECT_EQ(cell->property("font").value<QFont>().bold(), highlighted) << column;
            EXPECT_EQ(cell->property("color").value<QColor>(), QColor(highlighted ? Qt::black : Qt::white)) << column;
            if (highlighted) {
                EXPECT_EQ(row->property("fill").value<QColor>(), QColor(Qt::green));
            }
        }
    }
    EXPECT_TRUE(rows.front().header);
    EXPECT_EQ(rows.at(1).cells[0], "1");
    WaitUntilGone("toast");
    Save("football-standings");
    const int rowTeam = rows.at(3).teamID;
    Tap("standingRow#2");
    ASSERT_EQ(wanted.size(), 1);
    EXPECT_EQ(wanted[0], rowTeam);
    // The row's club opens on its own screen, and back returns to the table.
    Find("teamScreen");
    Back();
    Find("standings > standingRow");

    Tap("standings > leagueFixtures");
    Find("fixtures > fixtureCell");
    EXPECT_TRUE(std::ranges::any_of(scene->football.Fixtures().Grid()->Data(), [&](const CellModel2& cell) {
        return cell.type == CellType::VALID && cell.homeTeamID != club.team && cell.awayTeamID != club.team;
    }));
    Back();
    Find("standings > standingRow");

    // A competition of two groups counts each from 1.
    scene->football.ShowStandings(club.league + 1, 0);
    WaitFor("the second league", [&] { return FindAll("standings > groupRow").size() == 2; });
    EXPECT_EQ(
        std::ranges::count(scene->football.Standings().Standings(), true, &LeagueStandingsObject::highlighted), 0);
    Save("football-standings-groups");
    const qsizetype asked = server.Requests().size();
    scene->football.ShowStandings(0, club.team);
    EXPECT_EQ(scene->shell.Toast().Text(), Tr("Term", "Not Found!"));
    EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(FootballTour, AStandardCardShowsItsRealPlayersSeason)
{
    const QUrl link(QString("tarnix://open?player=%1").arg(landmarks::playmaker));
    Launch();
    options.link = link;
    Launch();
    Find("playerScreen > seasonControl");
    const QString path = PathOf(scene->football.Client().Address(FootballQuery::PlayerSeason,
        {.team = scene->football.SeasonRequests().TeamId(), .search = scene->football.SeasonRequests().PlayerName()}));

    // Back while it loads: the spinner goes, and the season never opens.
    server.Script(path, {.body = Fetch(path), .transfer = Transfer::Stalled});
    Tap("playerScreen > seasonControl");
    Find("seasonSpinner");
    Back();
    WaitUntilGone("seasonSpinner");
    EXPECT_FALSE(scene->football.SeasonRequests().IsBusy());
    EXPECT_FALSE(IsShown("seasonStats"));

    // A failure keeps its toast and opens the season on its failed state, from which Retry asks again.
    server.Script(path, {.body = "{}", .status = 500});
    services->links.Deliver(link);
    Tap("playerScreen > seasonControl");
    WaitFor("the toast", [&] { return scene->shell.Toast().Text() == Term("Network Error"); });
    Find("seasonStats > requestFailed");
    WaitUntilGone("toast");
    Save("football-season-failed");

    server.Reset();
    Tap("seasonStats > retry");
    Find("seasonStats > competition");
    EXPECT_FALSE(IsShown("seasonStats > requestFailed"));
    EXPECT_EQ(Text("seasonStats > title"), scene->football.Season().Title());
    EXPECT_EQ(FindAll("details > value").size(), 5);
    EXPECT_EQ(FindAll("totals > value").size(), 6);
    EXPECT_GE(FindAll("seasonStats > competition").size(), 2);
    WaitUntilGone("toast");
    Save("football-season");
    Back();
    WaitUntilGone("seasonStats > competition");
}

TEST_F(FootballTour, WithTheSwitchOffThereIsNoSeasonControl)
{
    const QString control = "/quorvel22/database/TESTdatabase.xml";
    server.Script(
        control, {.body = Fetch(control).replace("<footballapi><enabled>true", "<footballapi><enabled>TRUE")});
    options.link = QUrl(QString("tarnix://open?player=%1").arg(landmarks::playmaker));
    Launch();
    Find("playerScreen > compare");
    EXPECT_FALSE(IsShown("playerScreen > seasonControl"));
}

} // namespace
} // namespace tarnix
