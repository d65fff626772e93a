/*
 * Walks the running application to the club screen along several ways and checks that the same
 * club comes up whichever way was taken. Each test starts with Launch(), which builds the scene
 * that the fixture's helpers read, then taps and goes back like a user or calls a screen directly
 * where no tap would do. What a club should show is largely read from the same player database the
 * application uses, so the checks follow the sample content. ExpectClub() is the shared check
 * after an arrival, and the tests add what is special to their way.
 */
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

namespace tarnix {
namespace {

class TeamsTour : public Tour {
protected:
    // The column is spliced into the statement because a placeholder can bind a value but not a
    // column name. Pass column names written in code, as the callers do; the id is bound.
    QString TeamName(int id, const char* column = "Name")
    {
        return scene->data.Databases()
            .player.QueryValue<QString>(QString("SELECT %1 FROM teams WHERE TeamId = ?").arg(column), {id})
            .value();
    }
    int ClubOf(PlayerId id)
    {
        return scene->data.Databases()
            .player.QueryValue<int>("SELECT Club FROM `player export` WHERE PlayerID = ?", {id})
            .value();
    }
    /// Whether every picture inside the items has arrived.
    bool PicturesArrived(const QString& path)
    {
        // An empty match counts as not arrived, since all_of over nothing would be true and end a
        // wait before the items exist. One ready WebPicture at any depth is enough for an item.
        const QList<QQuickItem*> items = FindAll(path);
        return !items.isEmpty() && std::ranges::all_of(items, [](const QQuickItem* item) {
            const QList<QQuickItem*> pictures = item->findChildren<QQuickItem*>();
            return std::ranges::any_of(pictures, [](const QQuickItem* picture) {
                return picture->inherits("tarnix::WebPicture") && picture->property("ready").toBool();
            });
        });
    }
    void ExpectClub(int id)
    {
        EXPECT_EQ(Text("teamScreen > title"), TeamName(id));
        // Filled and free places together must make up the whole line-up: a squad with four free
        // slots passes with slotCount - 4 filled ones. A test that needs a full team has to count
        // the filled slots itself.
        EXPECT_EQ(FindAll("teamScreen > slot").size() + FindAll("teamScreen > freeSlot").size(), slotCount);
        ExpectApart({"teamScreen > slot", "teamScreen > freeSlot"});
    }
};

TEST_F(TeamsTour, TheSameClubOpensFromAPlayerAManagerAndTheHomeSearch)
{
    Launch();
    const int club = ClubOf(landmarks::playmaker);
    scene->shell.Controller().OpenPlayer({landmarks::playmaker});
    Tap("playerScreen > club");
    ExpectClub(club);
    const Manager manager = scene->managers.Query().Find(landmarks::firstManager, ManagerSource::Main).value();
    // The later steps reach the club through this manager, so they would prove nothing if he
    // belonged to another one.
    ASSERT_EQ(manager.TeamId, club);
    const QString managerName = Shown(manager.coachesName, manager.JapName);
    EXPECT_EQ(Text("teamScreen > managerName"), managerName);
    EXPECT_EQ(FindAll("teamScreen > slot").size(), slotCount);
    WaitFor("the faces",
        [&] { return PicturesArrived("teamScreen > managerFace") && PicturesArrived("teamScreen > slot"); });
    for (const QQuickItem* slot : FindAll("teamScreen > slot")) {
        EXPECT_GT(slot->findChild<QObject*>("overall")->property("text").toInt(), 0);
        EXPECT_TRUE(slot->findChild<QObject*>("condition")->property("visible").toBool());
        // A long name, such as many a Japanese one, takes a second line rather than being cut.
        EXPECT_FALSE(slot->findChild<QObject*>("name")->property("truncated").toBool())
            << slot->findChild<QObject*>("name")->property("text").toString().toStdString();
    }
    Save("team");
    // The back line and the keeper, the tightest part of any formation.
    Reveal(QString("teamScreen > slot#%1").arg(slotCount - 1));
    Save("team-eleven");
    Reveal("teamScreen > featured");
    for (const char* list : {"reserves", "icons", "featured"}) {
        EXPECT_FALSE(FindAll(QString(list) + " > playerRow").isEmpty()) << list;
    }
    Save("team-lists");

    Back();
    EXPECT_EQ(Text("playerScreen > title"), Shown("T. Halvorsen", "T・ハルヴォルセン"));
    Tap("playerScreen > club");
    Tap("reserves > playerRow#0");
    Find("playerScreen");
    Back();
    ExpectClub(club);
    Tap("teamScreen > managerName");
    EXPECT_EQ(Text("managerScreen > title"), managerName);
    Back();
    ExpectClub(club);

    services->links.Deliver(QUrl("tarnix://open?manager=" + QString::number(landmarks::firstManager)));
    Tap("managerScreen > team");
    ExpectClub(club);

    // A second launch replaces services and scene, so the search starts from a fresh home screen.
    // The values kept from before, such as the club's id, are copies that outlive the old scene.
    Launch();
    // Types the first word of the stored name in lower case: "North Harbour" would be sought as
    // "north". The suggestion is then tapped by the name shown in the current language, which may
    // be the other one.
    Type("homeSearch", TeamName(club).section(' ', 0, 0).toLower());
    Save("home-team-suggestions");
    Tap("suggestions > " + Shown(TeamName(club), TeamName(club, "NameJapanese")));
    ExpectClub(club);
    Back();
    Find("home");
    EXPECT_FALSE(IsShown("suggestion"));
    EXPECT_EQ(Find("homeSearch").property("text").toString(), "");
}

TEST_F(TeamsTour, ALeagueTurnsTheGlobeToItsCountryAndListsItsClubsOneByOne)
{
    Launch();
    OpenFromMenu("leagues");
    GlobeLeaguesScreen& globe = scene->teams.Globe();
    WaitFor("the painted land", [&] { return globe.HasCountries(); });
    ExpectInWindow("globeScreen > chooseLeague");
    // The camera fits the globe to its view's height, so a narrower view would cut its sides, as on a tablet.
    EXPECT_GE(Find("globe").width(), Find("globe").height());
    Save("globe");
    // Choosing a league moves no button on the screen, so that a quick second tap lands where it was aimed.
    const auto places = [&] {
        // Scene coordinates show both a scrolled list and a shifted layout as a change, where
        // positions inside the list would miss the scrolling.
        std::vector<QRectF> rects;
        for (const QQuickItem* league : FindAll("leagues > league")) {
            rects.push_back(league->mapRectToScene(QRectF(0, 0, league->width(), league->height())));
        }
        return rects;
    };
    const std::vector<QRectF> before = places();
    Tap("leagues > Atlántica League");
    EXPECT_EQ(places(), before);
    EXPECT_FALSE(IsShown("club")) << "the clubs wait for the flight and the pause";
    WaitFor("the lit country", [&] { return globe.HasHighlight(); });
    EXPECT_EQ(globe.HighlightedCountry(), 31);
    const std::vector<Team> clubs = scene->teams.LeagueQuery().GetTeams(4);
    // Several clubs are needed to catch the list part-filled below, and front() and back() need at
    // least one.
    ASSERT_GT(clubs.size(), 3);
    Find("clubs > club");
    EXPECT_LT(FindAll("clubs > club").size(), std::ssize(clubs)) << "one at a time";
    WaitFor("every club", [&] { return std::ssize(FindAll("clubs > club")) == std::ssize(clubs); });
    QStringList names;
    for (const QQuickItem* club : FindAll("clubs > club")) {
        names.append(club->property("text").toString());
    }
    QStringList expected;
    std::ranges::transform(clubs, std::back_inserter(expected), &Team::Name);
    EXPECT_EQ(names, expected);
    // QString compares by code unit, so this order puts "Z" before "a" and accented capitals after
    // both.
    EXPECT_TRUE(std::ranges::is_sorted(expected));
    WaitFor("the emblems", [&] { return PicturesArrived("clubs > club"); });
    Save("globe-league");

    // Nor when it is made from far down the clubs: the list that goes with it leaves the leagues where they are.
    Reveal("clubs > " + clubs.back().Name);
    Reveal("leagues > Atlántica League");
    // Measured after both reveals, so that their own scrolling is not taken for an effect of the
    // tap.
    const std::vector<QRectF> listed = places();
    Tap("leagues > Atlántica League");
    const std::vector<QRectF> relisting = places();
    ASSERT_EQ(relisting.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_NEAR(relisting[i].y(), listed[i].y(), 0.5) << "the clubs going with a choice scroll nothing";
    }
    // The old list is still complete, so waiting for every club straight away could succeed before
    // the list has started over.
    WaitFor("a fresh list", [&] { return FindAll("clubs > club").size() < std::ssize(clubs); });
    WaitFor("every club", [&] { return std::ssize(FindAll("clubs > club")) == std::ssize(clubs); });
    Tap("clubs > " + clubs.front().Name);
    ExpectClub(clubs.front().TeamId);
    Back();
    // Checked without a wait: coming back must find the list complete rather than filling again.
    EXPECT_EQ(std::ssize(FindAll("clubs > club")), std::ssize(clubs));
    EXPECT_TRUE(globe.HasHighlight());

    // Three screens further on the globe's view is let go; made again, it still faces the league's country.
    const QPointer<QQuickItem> firstView = &Find("globe");
    Tap("clubs > " + clubs.front().Name);
    Tap("reserves > playerRow#0");
    Find("playerScreen");
    Back();
    Tap("teamScreen > managerName");
    Find("managerScreen");
    EXPECT_FALSE(globe.HasCountries());
    // The QPointer turns null when its item is destroyed, so a view that is merely hidden does not
    // end this wait. The globe object itself belongs to the scene and can still be asked.
    WaitFor("the globe's view to go", [&] { return firstView.isNull(); });
    OpenFromMenu("leagues");
    const QQuickItem& view = Find("globe");
    EXPECT_NEAR(view.property("longitude").toReal(), globe.Target().x(), 1e-6);
    EXPECT_NEAR(view.property("latitude").toReal(), globe.Target().y(), 1e-6);
    // Without this, a globe that had forgotten the league and gone back to its resting place would
    // pass the two comparisons above.
    EXPECT_NE(globe.Target(), GlobeLeaguesScreen::restingTarget);
    WaitFor("the lit country again", [&] { return globe.HasHighlight(); });
}

TEST_F(TeamsTour, AMissingClubLeavesTheScreenAndTheHistoryAlone)
{
    Launch();
    scene->shell.Controller().OpenPlayer({landmarks::striker});
    Find("playerScreen");
    scene->teams.Team().ShowTeamInfo(99'999);
    // Translated in the screen's own context, so the comparison also holds when the tour runs in
    // another language.
    EXPECT_EQ(Text("toast"), QCoreApplication::translate("tarnix::TeamFocusedScreen", "Team not found"));
    EXPECT_TRUE(IsShown("playerScreen"));
    EXPECT_FALSE(IsShown("teamScreen"));
    // One step back must reach home. Had the failed opening left an entry in the history, this
    // would stop at the player's screen instead.
    Back();
    Find("home");
}

TEST_F(TeamsTour, AShortSquadShowsFreeSlotsAndAClubWithoutServiceIdsOpensAlike)
{
    Launch();
    scene->teams.Team().ShowTeamInfo(landmarks::shortSquadTeam);
    ExpectClub(landmarks::shortSquadTeam);
    EXPECT_EQ(FindAll("teamScreen > freeSlot").size(), 4);
    Find("reserves > empty");
    Save("team-short");
    scene->teams.Team().ShowTeamInfo(landmarks::elevenTeam);
    // This squad fills the line-up exactly, so no slot is free and yet the reserves are empty.
    EXPECT_EQ(FindAll("teamScreen > slot").size(), slotCount);
    Find("reserves > empty");
    // The third formation has central midfielders far enough forward to play either role.
    scene->teams.Team().ShowTeamInfo(103);
    ExpectApart({"teamScreen > slot", "teamScreen > freeSlot"});
    QStringList labels;
    for (const QQuickItem* slot : FindAll("teamScreen > slot")) {
        labels.append(slot->findChild<QObject*>("position")->property("text").toString());
    }
    // A slot open to both roles carries both position names, one to a line, with CMF first; a
    // single such label is enough.
    EXPECT_THAT(labels, testing::Contains(PlayerPosition(Position::CMF) + '\n' + PlayerPosition(Position::AMF)));
    scene->teams.Team().ShowTeamInfo(landmarks::unlistedTeam);
    ExpectClub(landmarks::unlistedTeam);
    // ExpectClub() would accept free slots too, so the full line-up is asked for separately.
    EXPECT_EQ(FindAll("teamScreen > slot").size(), slotCount);
}

} // namespace
} // namespace tarnix
