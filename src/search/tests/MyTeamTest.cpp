/*
 * Checks the store that copies cards and managers from the player database into the user's own
 * team database. Tests write to the source, call the store and then query the kept database
 * directly. Both databases live in memory, except where an older file is reopened. The store
 * reports through the toast, whose text shows whether a call did something.
 */
#include "data/Manager.h"
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "search/stores/SimpleMyClubQuery.h"
#include "shell/popups/NotificationController.h"
#include "support/Printers.h"
#include "support/TestCard.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tarnix {
namespace {

using testing::ElementsAre;

// Too large for 32 bits, so an id that is narrowed anywhere on the way would no longer match.
constexpr PlayerId special = 52'776'558'240'437;

class MyTeam : public testing::Test {
protected:
    MyTeam()
    {
        source.Open(":memory:");
        CreatePlayerDatabase(source);
        source.Execute("INSERT INTO CountryBin VALUES (4, 'Norvia', 2)");
        store.Open(":memory:");
    }

    // The card must be in the source first, because the store is given only its id and the level
    // to keep it at.
    void Keep(const Player& card)
    {
        Insert(source, "player export", Player::TableColumns(), card);
        store.AddPlayerToMyClub(card.PlayerID, 1);
    }

    /// Makes him the only manager of team 9.
    void Appoint(int id)
    {
        // Coaches from earlier calls stay in the source, while the team and its formation are
        // replaced. Team 9 therefore names only the latest manager there, whoever was kept before.
        source.Execute("INSERT INTO coaches (Id, coachesName) VALUES (?, 'Vale')", {id});
        source.Execute("DELETE FROM teams");
        source.Execute("DELETE FROM formations");
        source.Execute("INSERT INTO teams (TeamId, Country, Coach) VALUES (9, 4, ?)", {id});
        source.Execute("INSERT INTO formations (formationid, BuildUpF2) VALUES (9, 1)");
    }

    // Lists a kept manager only if his team, its country and its formation were copied too. The
    // formation is recognised by the value that Appoint gave it.
    std::vector<int> Managers()
    {
        return kept.QueryColumn<int>(QString("SELECT Id FROM coaches %1 JOIN CountryBin ON CountryID = teams.Country "
                                             "WHERE BuildUpF2 = 1 ORDER BY Id")
                                         .arg(managerJoin));
    }

    FrameLoop loop {FrameLoop::FrozenClock()};
    NotificationController toast {loop};
    // The two references below point into this object and the store works on it, so it has to be
    // declared before them.
    Databases databases;
    DatabaseManager& source = databases.player;
    DatabaseManager& kept = databases.myTeam;
    SimpleMyClubQuery store {databases, toast};
};

TEST_F(MyTeam, KeepsTheWholeCardOnceAndThenOnlyChangesItsLevel)
{
    Player card = TestCard(80, special);
    card.Cost = 12'000;
    card.BoostID = 3;
    card.maxAllocation[TrainingGroup::Passing] = 8;
    Keep(card);
    EXPECT_EQ(toast.Text(), "O'Neil added to My Team");

    // Clears the message of the first add, so that the three calls below must stay silent: a known
    // card, and an id that exists nowhere.
    toast.ShowNotification("");
    store.AddPlayerToMyClub(special, 12);
    store.AddPlayerToMyClub(404, 1);
    store.RemovePlayerFromMyClub(404);
    EXPECT_EQ(toast.Text(), "");
    card.CurrentPlayerLevel = 12;
    // Compares every field, and a single element also rules out a second row. Only the level has
    // moved, from 1 to 12.
    EXPECT_THAT(kept.Query<Player>("SELECT * FROM `player export`"), ElementsAre(card));
}

TEST_F(MyTeam, ANewDatabaseChangesOnlyTheConditionsOfTheCardsThatItHas)
{
    Keep({.PlayerID = 1, .Condition = 1, .Overall = 70});
    Keep({.PlayerID = 2, .Condition = 1});
    // Card 2 is gone from the new source, so its kept condition must stay at 1. Card 1 takes the 4
    // but keeps its overall of 70 instead of the 99.
    source.Execute("DELETE FROM `player export` WHERE PlayerID = 2");
    source.Execute("UPDATE `player export` SET Condition = 4, Overall = 99");
    store.UpdatePlayerConditionRatings();
    EXPECT_THAT(kept.QueryColumn<int>("SELECT Condition FROM `player export` ORDER BY PlayerID"), ElementsAre(4, 1));
    EXPECT_EQ(kept.QueryValue<int>("SELECT max(Overall) FROM `player export`"), 70);
}

TEST_F(MyTeam, FiltersAndSortsByEveryKey)
{
    Player strong = TestCard(90, 1);
    Player growing = TestCard(60, 2);
    growing.Condition = 4;
    growing.OverallPotential = 95;
    growing.maxAbilities.values.fill(99);
    strong.proficiencies[Position::CB] = 1;
    Keep(strong);
    Keep(growing);

    EXPECT_THAT(store.OSAFeaturedPlayerSearch({.position = Position::CB}, false), ElementsAre(1));
    EXPECT_THAT(store.OSAFeaturedPlayerSearch({.lowestCondition = 4}, false), ElementsAre(2));
    ASSERT_EQ(SimpleMyClubQuery::SortKeyNames().size(), 36);
    for (int key = 0; key < 36; ++key) {
        // Keys 1 to 26 are abilities, where the strong card leads with 90 to 60. At the maximum
        // level the growing card's 99 wins, and by the other keys it leads at both levels.
        const bool ability = key >= 1 && key <= 26;
        EXPECT_EQ(store.OSAFeaturedPlayerSearch({.sortOrder = key}, false).front(), ability ? 1 : 2) << key;
        EXPECT_EQ(store.OSAFeaturedPlayerSearch({.sortOrder = key}, true).front(), 2) << key;
    }
}

TEST_F(MyTeam, TwoManagersOfOneTeamShareItsFormationUntilBothAreGone)
{
    for (const int id : {1, 2}) {
        Appoint(id);
        store.AddManagerToMyclub(id);
        // Adding the same manager twice must not create a second row.
        store.AddManagerToMyclub(id);
    }
    EXPECT_THAT(Managers(), ElementsAre(1, 2));
    store.RemoveManagerFromMyClub(1);
    EXPECT_EQ(toast.Text(), "Vale removed from My Team");
    // The formation must survive the first removal, or manager 2 would vanish from this joined
    // list as well.
    EXPECT_THAT(Managers(), ElementsAre(2));
    store.RemoveManagerFromMyClub(2);
    EXPECT_EQ(kept.QueryValue<int>("SELECT count(*) FROM formations"), 0);
}

TEST_F(MyTeam, AFailedAddLeavesNoHalfOfAManager)
{
    Appoint(1);
    // RAISE(FAIL) keeps what was already written, so rows stored before the formation disappear
    // only if the store rolls them back itself.
    kept.Execute("CREATE TRIGGER full BEFORE INSERT ON formations BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_THROW(store.AddManagerToMyclub(1), DatabaseError);
    EXPECT_FALSE(store.CheckIfManagerAlreadyInDatabase(1));
}

TEST_F(MyTeam, AnOlderFileGainsItsMissingColumnsAndKeepsItsCards)
{
    const QTemporaryDir folder;
    kept.Open(folder.filePath("club"));
    kept.Execute("CREATE TABLE `player export` (PlayerID INTEGER, Name TEXT)");
    kept.Execute("INSERT INTO `player export` VALUES (1, 'Early')");
    // Opening the store on the same file has to add the missing columns, or the complete card
    // inserted next would not fit. The early card reads level 0 in its new column.
    store.Open(folder.filePath("club"));
    Keep(TestCard(80, 2));
    EXPECT_THAT(
        kept.QueryColumn<int>("SELECT CurrentPlayerLevel FROM `player export` ORDER BY PlayerID"), ElementsAre(0, 1));
}

} // namespace
} // namespace tarnix
