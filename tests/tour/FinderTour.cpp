/*
 * Drives the rankings and the finder by taps and compares what they show with the data beneath.
 * The fixture listens to the signals for arrived events, requested players and found cards, and
 * keeps the latest of each for the tests to check against.
 */
#include "search/players/StatColumn.h"
#include "tour/Tour.h"

#include <gmock/gmock.h>

namespace tarnix {
namespace {

class FinderTour : public Tour {
protected:
    // Opens the application before connecting, since the objects that send the signals belong to
    // its scene. The feed is then asked for again, so that events is filled whichever came first.
    FinderTour()
    {
        Open();
        QObject::connect(&scene->update.Live().feeds, &ContentFeeds::eventsArrived,
            [this](const std::vector<JsonEvent>& feed) { events = feed; });
        WaitUntilReady();
        // The feed may have come before the connection above.
        scene->update.Live().feeds.TestGetJson();
        WaitUntilReady();
        QObject::connect(&scene->shell.Controller(), &Controller::playerRequested,
            [this](const PlayerRequest& request) { opened = request; });
        QObject::connect(&scene->finder.Finder(), &HiddenGemFinder::found,
            [this](const std::vector<Player>& players) { gems = players; });
    }

    // Throws when the card is missing, which fails the test.
    Player Card(PlayerId id) { return scene->data.Players().SearchPlayerId(id).value(); }

    PlayerRequest opened;
    std::vector<JsonEvent> events;
    std::vector<Player> gems;
};

TEST_F(FinderTour, RankingsListTheBestOfAPositionAndOpenThemAtTheLevelCap)
{
    OpenFromMenu("rankings");
    Find("rankingsMessage");
    Tap("rankingsScreen > 80–84");
    Tap("rankingsScreen > position" + QString::number(int(Position::AMF)));
    Save("rankings");
    Tap("rankingsScreen > 75–79");
    Tap("sortOrder");
    const auto& sortOrders = CreateSortOrderList();
    const auto dribbling = std::ranges::find(sortOrders, QString("Dribbling"), &StatColumn::normalColumnName);
    // Options are numbered like the sort order list, so the column's index there is the option's
    // number.
    Tap("options > option" + QString::number(dribbling - sortOrders.begin()));
    const QString name = Text("ranking > row > name");
    EXPECT_EQ(Texts("ranking > row > keyStats").size(), 10);
    const QString rating = Text("ranking > row > rating");

    Tap("ranking > row");
    // The tap has just set opened, which tells which card the row stood for.
    const Player card = Card(opened.id);
    EXPECT_TRUE(opened.atLevelCap);
    EXPECT_EQ(card.RegisteredPosition, Position::AMF);
    EXPECT_EQ(name, ShownName(card.PlayerID));
    // The row's rating is the overall at the level cap, matching the screen that opens with the
    // cap applied.
    EXPECT_EQ(rating.toInt(), card.OverallPotential);
    EXPECT_EQ(Text("playerScreen > title"), name);
    Back();
    EXPECT_EQ(Text("ranking > row > name"), name);
}

TEST_F(FinderTour, TheFinderTrainsAnEventsPlayersToTheTargets)
{
    OpenFromMenu("finder");
    Tap("event");
    Tap("autoAllocate > dropDown");
    // After "Keep unspent".
    Tap("options > option1");
    Save("finder");
    Tap("abilities > menuButton");
    Type("abilities > Finishing > low", "88");
    Tap("search");
    Find("grid > card");
    EXPECT_EQ(scene->grid.Adapter().Cards()->Ids().size(), gems.size());
    Save("finder-results");

    for (const Player& gem : gems) {
        EXPECT_GE(gem.abilities[Ability::Finishing], 88);
        // The first event on screen was tapped, so each card found must belong to one of that
        // event's teams.
        EXPECT_THAT(events.front().teamsIDs, testing::Contains(gem.Club));
    }

    Tap("grid > card");
    Find("playerScreen");
    EXPECT_EQ(opened.id, gems.front().PlayerID);
    // The player screen must receive the very training that the finder worked out to reach the
    // target.
    EXPECT_EQ(opened.allocation, gems.front().maxAllocation);
    Save("finder-player");
    Back();
    Find("grid > card");
    Back();
    // The Finishing target set before the search has to be there still after coming back.
    WaitFor("one ability chosen", [this] { return Find("abilities").property("count").toInt() == 1; });
    Save("finder-targets");
    Tap("abilities > menuButton");
    Type("team > editor", "a");
    Tap("team > suggestion");
    EXPECT_GT(scene->finder.Form().team.Text().size(), 1);
    Tap("attributes > menuButton");
    // A lowest age of 49 on top of the other choices leaves no card, which brings up the toast.
    Type("attributes > Age > low", "49");
    Save("finder-attributes");
    Tap("search");
    WaitFor("no results",
        [this] { return scene->shell.Toast().Text() == Tr("tarnix::NotificationController", "No Results"); });
    Tap("positions > menuButton");
    Tap("positions > position" + QString::number(int(Position::CB)));
    Save("finder-positions");

    Tap("defaults");
    // Shows that the defaults also clear the position chosen just before.
    WaitFor("no position chosen", [this] { return Find("positions").property("count").toInt() == 0; });
}

} // namespace
} // namespace tarnix
