/*
 * Tests the card grid and the lists a user keeps: My Team, transfer targets, the shortlist and
 * favourites. A list is opened from the side menu and filled by a search that ends later, so the
 * tests read it through Listed(), which waits for that end. What it holds is compared with a query
 * of the test's own on the same database, in order where the order matters. A second Launch()
 * stands for a restart and shows what was really stored. The grid reuses its rows, so a card is
 * reached through Card(), which turns a place in the list into a path on the screen.
 */
#include "search/ColumnLabel.h"
#include "search/stores/SimpleMyClubQuery.h"
#include "tools/sample_content/Season.h"
#include "tour/Tour.h"

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

class ListsTour : public Tour {
protected:
    // The condition is pasted into the statement as it stands, so it can carry an ORDER BY as
    // well.
    std::vector<PlayerId> Where(const QString& condition)
    {
        return scene->data.Databases().player.QueryColumn<PlayerId>(
            "SELECT PlayerID FROM `player export` WHERE " + condition);
    }

    /// Waits for the grid's list.
    std::vector<PlayerId> Listed()
    {
        WaitFor("the cards", [this] { return !scene->grid.Adapter().IsSearching(); });
        return scene->grid.Adapter().Cards()->Ids();
    }

    // Goes back to the title screen first, so that each list is opened from the same place. The
    // ids come back as a copy and stay as they were when the grid turns to another list.
    std::vector<PlayerId> OpenList(const QString& button)
    {
        scene->shell.Home().backTotitleScreen();
        OpenFromMenu(button);
        return Listed();
    }

    /// Waits until the cards in view, from the top, show the first cards of the grid's list. The list's rows are
    /// reused, in another order once the list has been emptied and filled anew.
    void ShowsTheListFromItsStart()
    {
        // The list is read anew at each attempt of the wait, so it may still change while the rows
        // catch up.
        const CardList& cards = *scene->grid.Adapter().Cards();
        WaitFor("the list's first cards in view", [&] {
            const QList<QQuickItem*> names = FindAll("grid > cardName");
            for (int card = 0; card < names.size(); ++card) {
                if (names[card]->property("text") != cards.data(cards.index(card), CardList::NameRole)) {
                    return false;
                }
            }
            // With no card in view the loop above compares nothing, so an empty grid has to count
            // as not ready.
            return !names.isEmpty();
        });
    }

    /// The path of the card that shows the list's `entry`, scrolling the grid until it has that card. The grid's rows
    /// are reused, so "card#N" counts from the first card in view, wherever the list stands.
    QString Card(int entry)
    {
        // The result is a path by position among the cards now in view. It holds until the grid
        // scrolls or is filled again, so use it at once.
        int shown = -1;
        WaitFor(QString("card %1 of the list").arg(entry), [&] {
            const QList<QQuickItem*> cards = FindAll("grid > card");
            shown = static_cast<int>(std::ranges::find(cards, entry, [](const QQuickItem* card) {
                return card->property("entry").toInt();
            }) - cards.begin());
            if (shown < cards.size()) {
                return true;
            }
            QQuickItem& grid = Find("grid");
            // Scrolls up if the first card in view lies beyond the entry, otherwise down. Looking
            // for entry 30 with 12 at the top, a grid 600 high moves down by 300; half a view at a
            // time keeps neighbouring views overlapping, so no row is jumped over.
            const bool above = !cards.isEmpty() && cards.first()->property("entry").toInt() > entry;
            // The content of a Qt item view need not begin at 0, so the upper limit is taken from
            // originY.
            const qreal start = grid.property("originY").toReal();
            grid.setProperty(
                "contentY", std::max(start, grid.property("contentY").toReal() + (above ? -0.5 : 0.5) * grid.height()));
            return false;
        });
        return QString("grid > card#%1").arg(shown);
    }

    void Choose(int card, const QString& entry)
    {
        LongPress(Card(card));
        Tap(entry);
        // The menu must be gone before the next long press, which could otherwise land on it.
        WaitUntilGone(entry);
    }

    QString Notice() { return scene->shell.Toast().Text(); }

    // Starts with a space because it is appended to a condition. Cards of equal rating are ordered
    // by their potential.
    const QString best = " ORDER BY Overall DESC, OverallPotential DESC";
};

TEST_F(ListsTour, EveryCategoryListsItsCards)
{
    Launch();
    const std::pair<const char*, QString> lists[]
        = {{"newPlayers", "New = 1" + best}, {"inFormPlayers", "PlayerType = 1 AND Condition > 2" + best},
            {"featuredPlayers", "PlayerType = 2 ORDER BY PlayerID DESC"},
            {"trendingPlayers", "PlayerType = 3 ORDER BY PlayerID DESC"}, {"iconPlayers", "PlayerType = 4" + best},
            {"epicPlayers", "PlayerType = 5" + best}, {"highlightPlayers", "PlayerType = 6" + best},
            {"bigTimePlayers", "PlayerType = 7" + best}, {"showTimePlayers", "PlayerType = 8" + best},
            {"standardPlayers", "PlayerType = 1" + best}, {"dataPackChanges", "DataPackOneChange = 1" + best}};
    for (const auto& [button, condition] : lists) {
        const auto listed = OpenList(button);
        EXPECT_EQ(listed, Where(condition)) << button;
        EXPECT_EQ(Notice(), QString("%1 %2").arg(listed.size()).arg(Tr("tarnix::NotificationController", "Results")));
        Find("grid > card");
    }
    // The grid still shows the last list of the table, the changes of the data pack, whose cards
    // open the comparison instead of the player.
    Tap("grid > card");
    Find("comparisonScreen");

    EXPECT_EQ(OpenList("playersOfTheSeason").size(), 100);
    scene->grid.Categories().OSAShowPlayers("T. Halvorsen");
    EXPECT_EQ(Listed(), Where("Name = 'T. Halvorsen'" + best));
    Save("grid");
}

TEST_F(ListsTour, TheGridBuildsOnlyWhatIsNearAndKeepsItsPlace)
{
    Launch();
    const auto listed = OpenList("standardPlayers");
    Find("grid > card");
    // Fewer than ten rows of cards exist at once, however long the list is.
    EXPECT_LT(FindAll("grid > card").size(), 10 * Find("grid").property("columns").toInt());
    const QString name = Shown(scene->data.Players().GetPlayerName(listed[30]),
        scene->data.Databases()
            .player.QueryValue<QString>("SELECT JapName FROM `player export` WHERE PlayerID = ?", {listed[30]})
            .value());
    ScrollUntil("grid", name);
    Tap("layout");
    Save("grid-compact");
    Tap("grid > " + name);
    EXPECT_EQ(Text("playerScreen > title"), name);
    Back();
    Find("gridScreen");
    // Going back starts no new search, which would have put the grid at its top again.
    EXPECT_FALSE(scene->grid.Adapter().IsSearching());
    EXPECT_GT(Find("grid").property("contentY").toReal(), 0);
}

TEST_F(ListsTour, KeyStatsFollowTheMaxSwitchExceptForHiddenGems)
{
    Launch();
    const Player card = scene->data.Players().SearchPlayerId(landmarks::striker).value();
    const auto highest = [](const Abilities& abilities) { return QString::number(std::ranges::max(abilities.values)); };
    // With the switch on, an ordinary list shows the abilities at their maximum. The hidden gems
    // below keep showing the present ones, though the switch is still on.
    scene->playerScreens.MaxStats().SetOn(true);
    scene->lists.TransferTargets().AddToPlayerTransferTargets(card.PlayerID);
    OpenList("transferTargets");
    EXPECT_EQ(Texts("keyStats").size(), 12);
    EXPECT_EQ(Texts("keyStats").value(0), highest(card.maxAbilities));

    PlayerRequest opened;
    QObject::connect(&scene->shell.Controller(), &Controller::playerRequested,
        [&](const PlayerRequest& request) { opened = request; });
    scene->grid.Categories().OSAShowHiddenGems({card}, 85, static_cast<int>(Position::SS));
    Listed();
    EXPECT_EQ(Texts("keyStats").value(0), highest(card.abilities));
    Tap("grid > card");
    // The points, the position and the full allocation given to the hidden gems travel on with the
    // card that is opened.
    EXPECT_EQ(opened.allocation, card.maxAllocation);
    EXPECT_EQ(opened.tps, 85);
    EXPECT_EQ(opened.autoAllocatePosition, Position::SS);
}

TEST_F(ListsTour, TheFilterPanelSearchesAtEveryChange)
{
    Launch();
    OpenList("newPlayers");
    Tap("filters");
    Tap("positionsButton");
    EXPECT_FALSE(Find("positionsButton").property("selected").toBool());
    Tap("mainPositions > position12");
    Tap("mainPositions > position9");
    Tap("otherPositions > position11");
    Save("grid-filter-positions");
    Tap("gridFilters > Age");
    // Both handles are drawn inwards by fractions of the slider's width. The ages reached are read
    // from the text below, so the test does not rely on how a distance becomes an age.
    Drag("rangeSlider", {0.04, 0.5}, {0.3, 0.5});
    Drag("rangeSlider", {0.96, 0.5}, {0.6, 0.5});
    const QStringList bounds = Text("bounds").split(" – ");
    EXPECT_GT(bounds[0].toInt(), 15);
    EXPECT_LT(bounds[1].toInt(), 50);
    const auto listed = Listed();
    EXPECT_FALSE(listed.empty());
    // Main positions are alternatives, 9 or 12, while the other position is a further condition
    // that each card must meet.
    EXPECT_THAT(listed,
        testing::UnorderedElementsAreArray(Where(
            QString("RegisteredPosition IN (9, 12) AND SS > 0 AND Age BETWEEN %1 AND %2").arg(bounds[0], bounds[1]))));
    ShowsTheListFromItsStart();
    Save("grid-filter");

    Tap("gridFilters > defaults");
    // Defaults changes the panel but leaves the list as it is until the next choice. Choosing
    // position 8 then searches without 9, 12 and the ages, yet still with the other position.
    EXPECT_EQ(Listed(), listed);
    EXPECT_TRUE(Find("positionsButton").property("selected").toBool()) << "the other positions stay";
    Tap("positionsButton");
    Tap("mainPositions > position8");
    EXPECT_THAT(Listed(), testing::UnorderedElementsAreArray(Where("RegisteredPosition = 8 AND SS > 0")));
    ShowsTheListFromItsStart();
    Back();
    EXPECT_EQ(Text("gridScreen > title"), Tr("tarnix::GridCategories", "Players"));
}

TEST_F(ListsTour, MyTeamAndTargetsAreEditedByLongPressAndSurviveARestart)
{
    Launch();
    OpenList("myTeam");
    EXPECT_EQ(Notice(), Tr("Term", "Add players to your team to view them here"));
    Save("my-team-empty");

    const auto icons = OpenList("iconPlayers");
    for (const int card : {0, 1, 2}) {
        Choose(card, "Add to My Team");
    }
    Choose(1, "Add to Transfer Targets");
    Choose(0, "Remove from My Team");
    EXPECT_EQ(Notice(), Tr("tarnix::SimpleMyClubQuery", "Player removed from My Team"));
    // Removing a card leads from the icon list to My Team.
    EXPECT_EQ(Text("gridScreen > title"), Tr("Term", "My Team"));

    Launch();
    // Cards 0, 1 and 2 were added and 0 removed again, so two remain after the restart.
    EXPECT_THAT(OpenList("myTeam"), testing::UnorderedElementsAre(icons[1], icons[2]));
    Save("my-team");
    Tap("sortOptions");
    Tap("sortOrder");
    // The option is found by the label of its column, so a change in the order of the sort keys
    // does not break the test.
    Tap("options > option" + QString::number(SimpleMyClubQuery::SortKeyNames().indexOf(ColumnLabel("BallControl"))));
    EXPECT_EQ(Listed(),
        Where(QString("PlayerID IN (%1, %2) ORDER BY BallControl DESC, OverallPotential DESC")
                  .arg(icons[1])
                  .arg(icons[2])));
    Save("my-team-sort");
    Back();
    WaitUntilGone("myTeamPanel");
    Tap("myTeamPositions > GK");
    EXPECT_EQ(Listed(), Where(QString("PlayerID IN (%1, %2) AND GK > 0").arg(icons[1]).arg(icons[2])));

    EXPECT_THAT(OpenList("transferTargets"), ElementsAre(icons[1]));
    EXPECT_FALSE(IsShown("sortOptions"));
    Choose(0, "Remove from Transfer Targets");
    // The empty list must also cancel a fill that is still waiting.
    scene->grid.Adapter().SearchNewPlayers();
    scene->grid.Adapter().SearchTransferTargets();
    // Gives a fill that was not cancelled the time to arrive and show up in the check below.
    services->loop.Skip(1s);
    EXPECT_THAT(Listed(), testing::IsEmpty());
    EXPECT_EQ(Notice(), Tr("Term", "No Transfer Targets"));
}

TEST_F(ListsTour, TheShortlistKeepsItsOrderAndItsLimit)
{
    Launch();
    const auto icons = OpenList("iconPlayers");
    // Card 2 is added twice. The second time changes nothing, so with card 1 added by its button
    // the order is 2, 0, 1.
    for (const int card : {2, 0, 2}) {
        Choose(card, "Add player to shortlist");
    }
    Tap(Card(1) + " > addToShortList");
    // The tab is drawn within the screens' margin of 16, so that it covers no figure at their right.
    const QQuickItem& tab = Find("shortListTab");
    // The item is wider than what it draws: the left inset is taken off before comparing with the
    // margin, and the right edge must meet the window's.
    EXPECT_LE(tab.width() - tab.property("leftInset").toReal(), 16);
    EXPECT_EQ(tab.mapToScene(QPointF(tab.width(), 0)).x(), window->width());
    Save("shortlist-tab");

    Launch();
    WaitFor("the rows", [this] { return scene->lists.ShortList().Ids().size() == 3; });
    EXPECT_THAT(scene->lists.ShortList().Ids(), ElementsAre(icons[2], icons[0], icons[1]));
    Tap("shortListTab");
    Tap("deleteToggle");
    Save("shortlist");
    Tap("shortListRow#1 > delete");
    // Row 1 was card 0, so cards 2 and 1 stay, in that order. The store is asked directly, since
    // the rows alone would not show that the deletion was saved.
    EXPECT_THAT(scene->lists.ShortListStore().GetAllPlayersFromShortlistSql(), ElementsAre(icons[2], icons[1]));
    Tap("shortListRow#0", {0.3, 0.5});
    EXPECT_EQ(Text("playerScreen > title"), ShownName(icons[2]));

    WaitUntilGone("shortList");

    // Cards added before the stored ones show come after them; these are unknown to the database.
    scene->lists.ShortList().StartPopulatingPlayerShortListAtStart();
    // Two cards are stored already, so forty more run past the limit.
    for (PlayerId id = 1; id <= 40; ++id) {
        scene->lists.ShortList().InstantiatePlayerShortListItem(id);
    }
    EXPECT_EQ(Notice(), Tr("tarnix::ShortListController", "Shorltlist limit reached"));
    EXPECT_EQ(scene->lists.ShortList().Ids().size(), ShortListController::sortListMaxNumber);
    // Shown and stored lists agree in content and order, so a card refused at the limit is not
    // stored either.
    EXPECT_THAT(scene->lists.ShortList().Ids(),
        ElementsAreArray(scene->lists.ShortListStore().GetAllPlayersFromShortlistSql()));
    Tap("shortListTab");
    Tap("shortList > clear");
    WaitUntilGone("shortListTab");
    EXPECT_THAT(scene->lists.ShortListStore().GetAllPlayersFromShortlistSql(), testing::IsEmpty());
}

TEST_F(ListsTour, AllFourListsOutliveANewDatabaseWhichChangesOnlyMyTeamsConditions)
{
    Launch();
    const PlayerId id = OpenList("iconPlayers").front();
    // Fourteen digits do not fit into 32 bits, whose largest number has ten, so the checks below
    // also show that each list keeps the whole id.
    ASSERT_EQ(QString::number(id).size(), 14);
    for (const char* entry : {"Add to My Team", "Add to Transfer Targets", "Add player to shortlist"}) {
        Choose(0, entry);
    }
    Tap("grid > card");
    Tap("playerScreen > favourite");
    // Moves each condition from 0 to 4 on by one, 3 to 4 and 4 to 0, so it differs from the
    // database's. The rating of 41 marks the stored copy: after the restart the condition is the
    // database's again and the 41 is still there.
    scene->data.Databases().myTeam.Execute("UPDATE `player export` SET Condition = (Condition + 1) % 5, Overall = 41");

    // Without its bundle and working copy the next start downloads the database anew.
    const QString workingCopy = scene->data.Databases().player.File();
    scene.reset();
    // The bundle has the name of the working copy without its ending, so cutting off the six
    // characters of ".bytes" gives the second file.
    ASSERT_TRUE(QFile::remove(workingCopy) && QFile::remove(workingCopy.chopped(QString(".bytes").size())));
    Launch();
    WaitFor("the shortlist", [this] { return !scene->lists.ShortList().Ids().empty(); });
    EXPECT_THAT(scene->lists.ShortList().Ids(), ElementsAre(id));
    EXPECT_THAT(scene->lists.TransferTargets().GetListOfTransferTargetIDs(), ElementsAre(id));
    EXPECT_THAT(scene->playerScreens.Favourites().FavoritePlayers(), ElementsAre(id));
    const Player kept = scene->data.Players().SearchPlayerId(id, PlayerSource::MyTeam).value();
    EXPECT_EQ(kept.Condition, scene->data.Players().SearchPlayerId(id)->Condition);
    EXPECT_EQ(kept.Overall, 41);
}

TEST_F(ListsTour, ADamagedStoreIsLeftAloneAndTheOthersWork)
{
    const QString file = dataDir.filePath(stores::myTeam);
    // These bytes lack the header of an SQLite file, so the store cannot be opened. They are
    // written before Launch(), and the expected errors are announced before it too.
    const QByteArray damaged(4096, 'x');
    WriteFile(file, damaged);
    ExpectError("Opening My Team");
    ExpectError("no database is open");
    Launch();
    OpenList("myTeam");
    EXPECT_TRUE(Texts("emptyGrid").contains(Tr("Term", "This list cannot be read")));
    OpenList("newPlayers");
    Choose(0, "Add to Transfer Targets");
    EXPECT_EQ(Notice(), Tr("SimpleTransferTargetQuery", "Added to Transfer Targets"));
    // Still the same bytes: the application has neither replaced the file nor written to it.
    EXPECT_EQ(ReadFile(file), damaged);
}

} // namespace
} // namespace tarnix
