/*
 * Walks through the home screen and what it leads to: groups, strips, the featured carousel, the
 * side menu, special agents and the news. Some tests work by touch alone; others change the
 * database or feed the controllers directly and then compare the ids of the cards with the rows
 * they wrote. Strips filled at the start do not follow a later change of the database here, so
 * such a test asks for the strip to be filled again before it looks.
 */
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class HomeTour : public Tour {
protected:
    DatabaseManager& Database() { return scene->data.Databases().player; }
    // Refers to the ids of the group screen's own card list and so follows it. Take a copy, as the
    // first test does, to compare the cards before and after a step.
    const std::vector<PlayerId>& GroupIds() { return scene->home.GroupCards().Cards()->Ids(); }
};

TEST_F(HomeTour, TheHomeScreenLeadsToItsGroupsAndLists)
{
    Launch();
    Find("notice");
    Save("home");
    Reveal("eleven");
    EXPECT_EQ(FindAll("eleven > card").size(), 11);
    Save("home-eleven");
    Reveal("news");
    Save("home-news");

    Tap("firstGroup");
    EXPECT_EQ(GroupIds(), scene->home.Groups().Carousel()->Ids());
    const QString title = Text("groupScreen > title");
    Save("group");
    Tap("grid > card", {0.2, 0.2});
    Find("playerScreen");
    Back();
    EXPECT_EQ(Text("groupScreen > title"), title);
    Tap("about");
    Find("specialCardPanel");
    Back();
    WaitUntilGone("specialCardPanel");

    const std::vector<PlayerId> before = GroupIds();
    const int overall = Text("grid > card > overall").toInt();
    Tap("screenshotMode");
    const int fitted = scene->home.GroupCards().property("columns").toInt();
    scene->home.GroupCards().EnableScreeshotMode(1);
    // Asked for one column, the grid still takes three. The number noted before is then set again,
    // so that the checks below see the screen as the button left it.
    EXPECT_EQ(scene->home.GroupCards().property("columns").toInt(), 3);
    scene->home.GroupCards().EnableScreeshotMode(fitted);
    EXPECT_EQ(GroupIds(), before);
    // Screenshot mode keeps the cards and their order but shows a higher rating on the first one.
    EXPECT_GT(Text("grid > card > overall").toInt(), overall);
    EXPECT_FALSE(IsShown("addToShortList"));
    Save("group-screenshot");
    Back();

    Tap("groupTile");
    EXPECT_NE(GroupIds(), before);
    Back();
    Tap("newPlayersStrip > heading");
    EXPECT_EQ(Text("gridScreen > title"), Tr("Term", "New Players"));
    Back();
    EXPECT_EQ(Text("dataPackChanges"), Tr("tarnix::GridCategories", "DATAPACK %1").arg("3.0"));
    Tap("dataPackChanges");
    EXPECT_EQ(Text("gridScreen > title"), Tr("tarnix::GridCategories", "DATAPACK %1 CHANGES").arg("3.0"));
}

TEST_F(HomeTour, TheFeaturedCarouselStaysOnItsPageWhenTheScreenTurnsAndATapOpensNothing)
{
    Launch();
    QQuickItem& pager = Find("carousel");
    EXPECT_EQ(pager.property("currentIndex").toInt(), 0);
    // A few pages in, where a view left between two pages after a turn would show it.
    for (int swipe = 0; swipe < 3; ++swipe) {
        Drag("carousel", {0.8, 0.5}, {0.2, 0.5});
    }
    Settle();
    const int page = pager.property("currentIndex").toInt();
    ASSERT_EQ(page, 3);
    const auto standsOnItsPage = [&pager] {
        // An exact comparison is meant: a view resting between two pages differs from the page's
        // own x.
        return pager.property("contentX").toReal() == pager.property("currentItem").value<QQuickItem*>()->x();
    };
    for (const QSize size : {window->size().transposed(), window->size().transposed()}) {
        Resize(size);
        Settle();
        EXPECT_TRUE(standsOnItsPage()) << size.width() << "x" << size.height();
        Tap("carousel");
        Settle();
        EXPECT_EQ(pager.property("currentIndex").toInt(), page);
        EXPECT_TRUE(standsOnItsPage()) << size.width() << "x" << size.height();
        EXPECT_FALSE(IsShown("groupScreen"));
    }
}

TEST_F(HomeTour, OneMenuSectionOfGroupsIsOpenAtATime)
{
    Launch();
    OpenMenu();
    EXPECT_FALSE(IsShown("featuredGroup0"));
    Tap("sideMenu > fold#0");
    // The entries run against their numbers: group 1 stands above group 0.
    EXPECT_LT(Reveal("featuredGroup1").y(), Find("featuredGroup0").y());
    Tap("sideMenu > fold#1");
    EXPECT_FALSE(IsShown("featuredGroup0"));
    Reveal("upcomingGroup0");
    Save("menu-groups");
    Tap("upcomingGroup0");
    Find("groupScreen > card");
}

TEST_F(HomeTour, AnAgentsNameIsNoPattern)
{
    Launch();
    const PlayerId special = Database().QueryValue<PlayerId>("SELECT max(PlayerID) FROM `player export`").value();
    // Taken as a LIKE pattern, "100% Stars" would also match "100 New Stars" and bring in the
    // defender. The expected result has the striker, so upper and lower case are equal, and leaves
    // out 404, which stands for no card of the result.
    Database().Execute(
        "INSERT INTO VariationDetail VALUES (?, '100% Stars', '2999-01-02'), (?, '100% STARS', '2000-01-01'), "
        "(?, '100 New Stars', '2999-01-01'), (404, '100% Stars', '2000-01-01')",
        {special, landmarks::striker, landmarks::defender});
    OpenFromMenu("specialAgents");
    Find("agent");
    Save("agents");
    Tap("agent#0");
    EXPECT_EQ(Text("groupScreen > title"), "100% Stars");
    EXPECT_THAT(GroupIds(), ElementsAre(special, landmarks::striker));
}

TEST_F(HomeTour, TheElevenPlacesACardOnceAndLeavesSlotsEmpty)
{
    Launch();
    // Clearing every condition first leaves the two cards set below as the sole candidates for the
    // eleven.
    Database().Execute("UPDATE `player export` SET Condition = 0");
    const QString place = "UPDATE `player export` SET Condition = 3, RegisteredPosition = ? WHERE PlayerID = ?";
    Database().Execute(place, {Position::SS, landmarks::striker});
    Database().Execute(place, {Position::CB, landmarks::defender});
    scene->home.Strips().ShowFullInformPlayers();
    EXPECT_THAT(scene->home.Strips().Eleven()->Ids(), ElementsAre(landmarks::defender, landmarks::striker));
    // The slots run parallel to the ids: the defender stands in slot 1 and the striker in slot 8,
    // and the other places stay empty.
    EXPECT_THAT(scene->home.Strips().property("elevenSlots").value<QList<int>>(), ElementsAre(1, 8));
    Reveal("eleven");
    EXPECT_EQ(FindAll("eleven > card").size(), 2);

    Database().Execute("UPDATE `player export` SET Condition = 0");
    scene->home.Strips().ShowFullInformPlayers();
    OpenMenu();
    // Finding a neighbour in the same menu first shows that the menu is there, so the missing
    // entry is really left out.
    Find("sideMenu > newPlayers");
    EXPECT_FALSE(IsShown("sideMenu > inFormPlayers"));
}

TEST_F(HomeTour, GroupsBeforeAFaultStayAndAnEmptyOneIsNoFault)
{
    Launch();
    const auto count = [this] { return scene->home.Groups().property("featured").toList().size(); };
    const auto before = count();
    const QByteArray empty = "<SpecialAgent><Name>Soon</Name><BackgroundImage/></SpecialAgent>";
    // The feed holds two named groups without players, one element without a name, and another
    // named group. Reading stops at the third, so two are added and the fourth is not reached.
    EXPECT_THROW(
        scene->home.Groups().ParseTOTWXml("<r>" + empty + empty + "<SpecialAgent/>" + empty + "</r>"), FeedError);
    EXPECT_EQ(count(), before + 2);
    Settle();
}

TEST_F(HomeTour, NewsWaitsForTheHomeScreenAndKeepsAPageWhosePictureFails)
{
    server.Script("/latest_news/latest_news.xml",
        {.body = "<r><a><news><image>http://127.0.0.1:1/a.png</image><web_link/></news></a><news><image/><web_link/></"
                 "news></r>"});
    Launch();
    // One item lies deeper in the feed than the other and both are counted, whatever becomes of
    // their pictures.
    EXPECT_EQ(Find("news").property("count"), 2);

    UXManager navigation;
    // A home screen of the test's own can be hidden and shown at will. It is declared before the
    // news that is given it, and so outlives it.
    Screen& home = navigation.Register("home", {});
    const LatestNews news(services->loop, services->web,
        services->endpoints.At(Endpoints::Host::Content, "/latest_news/latest_news.xml"), home);
    navigation.Show(home);
    navigation.DisableAllScreens();
    // A whole minute of the loop's time brings no picture while the screen is hidden; showing it
    // again brings both pages.
    services->loop.Skip(60s);
    Settle();
    EXPECT_TRUE(news.Images().isEmpty());
    navigation.Show(home);
    WaitFor("the news", [&] { return news.Images().size() == 2; });
}

} // namespace
} // namespace tarnix
