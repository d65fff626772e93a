/*
 * Squads are written through the store into a file of the fixture's folder and read back through
 * the same store. Where a test needs content that the store would not write itself, a second
 * `DatabaseManager` opens the same file and plants it: a failing trigger, an older table, odd
 * rows. Those connections live in blocks of their own, so they are gone before the store is used
 * again. `Save` fills in fixed values for everything but the id, the name and the players, and the
 * expectations rely on those values.
 */
#include "squad/tests/SquadFixture.h"

#include <QFile>

namespace tarnix {
namespace {

using enum Position;

class SquadStoreTest : public SquadFixture {
protected:
    QString StoreFile() const { return folder.filePath("sqb2.bytes"); }

    // Each place differs from the others in position and in both coordinates, so a swapped row or
    // column shows. Index 3 gives the position of value 3 at (13, 23.5), which the first test
    // checks.
    std::array<StoredPlace, 11> Places() const
    {
        std::array<StoredPlace, 11> places;
        for (int i = 0; i < 11; ++i) {
            places[i] = {static_cast<Position>(i), {10.0 + i, 20.5 + i}};
        }
        return places;
    }

    void Save(int id, const QString& name, std::vector<std::pair<int, Player>> placedPlayers = {})
    {
        store.SaveSquad(
            {.SquadID = id, .SquadName = name, .Tactic = Playstyle::LongBall, .Cost = 7, .TeamStrength = 1999},
            placedPlayers, Places(), TestManager());
    }

    QByteArray Bytes() const
    {
        QFile file(StoreFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    SimpleSquadQuery store;
};

TEST_F(SquadStoreTest, ASquadComesBackWithItsPlayersLevelsPlacesRolesAndManager)
{
    ASSERT_TRUE(store.Open(StoreFile()));
    EXPECT_EQ(store.CreateSquadID(), 1);
    Player card = AddCard(5, CF, 80);
    // Both kinds of quotes and a piece of markup: a name pasted into the SQL text instead of being
    // bound would break the statement or come back changed.
    card.Name = "O'Neil \"The <b>Fox</b>\"";
    card.CurrentPlayerLevel = 17;
    card.allocation[TrainingGroup::OutWide] = 2;
    card.playstyles[Playstyle::LongBall] = 81;
    // The same card stands in slots 10 and 17, so the store must tell players apart by slot and
    // not by player id. They are expected back in slot order.
    Save(1, "It's \"mine\"", {{10, card}, {17, card}});

    const StoredSquad stored = store.LoadSquad(1);
    ASSERT_TRUE(stored.header && stored.formation && stored.manager);
    EXPECT_EQ(stored.header->SquadName, "It's \"mine\"");
    EXPECT_EQ(stored.header->Tactic, Playstyle::LongBall);
    EXPECT_EQ(stored.header->TeamStrength, 1999);
    ASSERT_EQ(stored.players.size(), 2U);
    EXPECT_EQ(stored.players[1].first, 17);
    const Player& back = stored.players[0].second;
    EXPECT_EQ(back.Name, card.Name);
    EXPECT_EQ(back.CurrentPlayerLevel, 17);
    EXPECT_EQ(back.allocation, card.allocation);
    EXPECT_EQ(back.playstyles, card.playstyles);
    EXPECT_EQ(back.abilities, card.abilities);
    EXPECT_EQ(back.proficiencies, card.proficiencies);
    EXPECT_EQ((*stored.formation)[3].position, RB);
    EXPECT_EQ((*stored.formation)[3].place, PitchPlace(13, 23.5));
    EXPECT_EQ(stored.manager->Id, 3);
    EXPECT_EQ(stored.manager->playstyles, TestManager().playstyles);
    // An id that was never saved gives an empty header and no exception.
    EXPECT_FALSE(store.LoadSquad(2).header);
}

TEST_F(SquadStoreTest, IdsReturnAndTheLatestIsTheLastSavedOrLoaded)
{
    ASSERT_TRUE(store.Open(StoreFile()));
    Save(1, "One");
    Save(2, "Two");
    EXPECT_EQ(store.CreateSquadID(), 3);
    store.DeleteSquad(2);
    // With 2 deleted, 1 is the highest id left and 2 is given out again. Asking for an id reserves
    // nothing, which is why `AddNewSquad` right after it gets 2 as well.
    EXPECT_EQ(store.CreateSquadID(), 2);
    EXPECT_EQ(store.AddNewSquad(), 2);
    const std::vector<Squad> list = store.LoadSquadList();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1].SquadName, "Squad 2");
    EXPECT_EQ(list[1].Cost, 0);
    // Squad 2 has the higher id but was only added, neither saved nor loaded, so squad 1 stays the
    // latest. Reading the list does not count as loading.
    EXPECT_EQ(store.LatestSquad()->SquadID, 1) << "an undated squad comes last";
    store.SetSquadName("Renamed", 2);
    EXPECT_EQ(store.LoadSquadList()[1].SquadName, "Renamed");
    EXPECT_FALSE(store.LoadSquad(2).formation) << "a header alone";
}

TEST_F(SquadStoreTest, AFailedSaveLeavesThePreviousCopy)
{
    ASSERT_TRUE(store.Open(StoreFile()));
    Save(1, "Kept", {{0, AddCard(1, GK, 70)}});
    {
        DatabaseManager saboteur;
        saboteur.Open(StoreFile());
        // The trigger lets the other tables accept their rows and fails only the manager's insert.
        // A save that did not run as one transaction could therefore leave the new name or an
        // empty player list behind.
        saboteur.Execute("CREATE TRIGGER failing BEFORE INSERT ON coaches BEGIN SELECT RAISE(ABORT, 'full'); END");
    }
    EXPECT_THROW(Save(1, "Lost", {}), DatabaseError);
    const StoredSquad stored = store.LoadSquad(1);
    ASSERT_TRUE(stored.header);
    EXPECT_EQ(stored.header->SquadName, "Kept");
    EXPECT_EQ(stored.players.size(), 1U);
    EXPECT_TRUE(stored.manager);
}

TEST_F(SquadStoreTest, AnOlderOrHeaderOnlyStoreIsCompletedAndAForeignOneIsLeftAlone)
{
    {
        DatabaseManager older;
        older.Open(StoreFile());
        // Only two columns of one table exist here. `Open` has to add the rest and keep the row,
        // because the later `Save` of squad 5 writes players, places and a manager into the same
        // file.
        older.Execute("CREATE TABLE squads (SquadID INTEGER, SquadName TEXT)");
        older.Execute("INSERT INTO squads VALUES (4, 'Old')");
    }
    ASSERT_TRUE(store.Open(StoreFile()));
    EXPECT_EQ(store.LoadSquadList().at(0).SquadName, "Old");
    Save(5, "New", {{3, AddCard(1, CB, 70)}});
    EXPECT_EQ(store.LoadSquad(5).players.size(), 1U);

    const QString foreign = folder.filePath("foreign.bytes");
    {
        DatabaseManager other;
        other.Open(foreign);
        // A table name that the store uses too does not make the file a squad store: `Open` must
        // refuse it without adding anything, which the comparison of bytes proves.
        other.Execute("CREATE TABLE coaches (Name TEXT, Id INTEGER)");
    }
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // An open `QFile` cannot be opened again, so the second reading below needs this close.
    file.close();
    SimpleSquadQuery other;
    EXPECT_FALSE(other.Open(foreign));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    const QString damaged = folder.filePath("damaged.bytes");
    QFile garbage(damaged);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // These bytes are no database at all. The unchanged size of 5000 shows that the refused file
    // was not replaced by a fresh store.
    garbage.write(QByteArray(5000, 'x'));
    garbage.close();
    EXPECT_FALSE(other.Open(damaged));
    EXPECT_EQ(QFileInfo(damaged).size(), 5000);
}

TEST_F(SquadStoreTest, StoredRowsThatFitNoSlotPositionOrPlaceAreSkipped)
{
    ASSERT_TRUE(store.Open(StoreFile()));
    Save(1, "Odd", {{2, AddCard(1, CB, 70)}});
    {
        DatabaseManager editor;
        editor.Open(StoreFile());
        // The first row has slot 18, one past the highest slot in use, 17. The second has a
        // position number that matches no position. The third claims slot 2, which player 1
        // already holds. All three are dropped, so one player is left.
        editor.Execute("INSERT INTO `player export` (SquadID, SquadPositionID, PlayerID, RegisteredPosition) "
                       "VALUES (1, 18, 9, 1), (1, 4, 9, 13), (1, 2, 8, 1)");
        // One missing coordinate costs the whole formation, not just its place, while the players
        // still load.
        editor.Execute("UPDATE formations SET LocationX3F1 = NULL");
    }
    const StoredSquad stored = store.LoadSquad(1);
    ASSERT_EQ(stored.players.size(), 1U) << "one per slot, the first";
    EXPECT_EQ(stored.players[0].second.PlayerID, 1);
    EXPECT_FALSE(stored.formation);
    EXPECT_TRUE(log.Contains("stands in no slot"));
    EXPECT_TRUE(log.Contains("has no position"));
}

} // namespace
} // namespace tarnix
