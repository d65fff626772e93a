/*
 * Runs `DatabaseManager` against a real SQLite file. The fixture gives every test a fresh folder
 * holding one table with one row, and the tests read it back as `Row` records, generic rows,
 * single columns or through a cursor. The failure cases then query the same object again, because
 * an error has to leave it usable.
 */
#include "platform/DatabaseManager.h"
#include "support/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

// The defaults show when a column found no field, since such a field keeps its zero.
struct Row {
    std::int64_t id = 0;
    int rating = 0;
    float depth = 0;
    QString name;

    static const RecordMap<Row>& Columns()
    {
        static const auto columns = RecordMap<Row>()
                                        .Add("ID", &Row::id)
                                        .Add("Rating", &Row::rating)
                                        .Add("Depth", &Row::depth)
                                        .Add("Name", &Row::name);
        return columns;
    }
};

class DatabaseManagerTest : public testing::Test {
protected:
    DatabaseManagerTest()
    {
        database.Open(folder.filePath("cards.bytes"));
        database.Execute("CREATE TABLE cards (ID INTEGER UNIQUE, Rating, depth REAL, Name TEXT)");
        // `Rating` has no declared type, so SQLite keeps "88" as text, and reading it into an
        // `int` field has to convert it.
        database.Execute("INSERT INTO cards VALUES (?, ?, ?, ?)", {bigId, "88", 0.1, "O'Neil 翼"});
    }

    void Insert(int id) { database.Execute("INSERT INTO cards (ID) VALUES (?)", {id}); }
    std::vector<std::int64_t> Ids() { return database.QueryColumn<std::int64_t>("SELECT ID FROM cards ORDER BY ID"); }

    // Too large for 32 bits, so an id cut short on its way in or out would not match.
    static constexpr std::int64_t bigId = 105'999'999'999'999;
    // Declared before the database, so that the database is destroyed first and the folder can
    // then be removed.
    QTemporaryDir folder;
    DatabaseManager database;
};

TEST_F(DatabaseManagerTest, MapsColumnsByTheirExactDeclaredName)
{
    const Row row = database.QueryFirst<Row>("SELECT id, rating, Depth, name FROM cards WHERE ID = ?", {bigId}).value();
    EXPECT_EQ(row.id, bigId);
    EXPECT_EQ(row.rating, 88);
    EXPECT_EQ(row.name, "O'Neil 翼");
    EXPECT_EQ(row.depth, 0) << "the table declares it in lower case";

    // `*` already yields ID and Name, so both occur twice in the result. The later one counts: 5
    // replaces the big id, and the null replaces the name with an empty one.
    const Row aliased = database.Query<Row>("SELECT *, depth AS Depth, 5 AS ID, NULL AS Name FROM cards").at(0);
    EXPECT_EQ(aliased.depth, 0.1F);
    EXPECT_EQ(aliased.id, 5);
    EXPECT_EQ(aliased.name, "");
}

TEST_F(DatabaseManagerTest, GenericQueriesNameTheirColumnsAndFollowTheSchema)
{
    // No row has id 0, yet the columns are named. The same text runs again after the table has
    // grown, and must then give a fifth value, null for the old row.
    const QString sql = "SELECT * FROM cards WHERE ID = ?";
    EXPECT_EQ(database.QueryGeneric(sql, {0}).columns, (QStringList {"ID", "Rating", "depth", "Name"}));
    database.Execute("ALTER TABLE cards ADD COLUMN Cost INTEGER");
    EXPECT_EQ(database.QueryGeneric(sql, {bigId}).rows.at(0), (SqlValues {bigId, "88", 0.1, "O'Neil 翼", {}}));
}

TEST_F(DatabaseManagerTest, AFailureRollsBackItsOwnTransactionAndLeavesNoneOpen)
{
    // The second insert breaks the UNIQUE rule after the first has succeeded, so there is
    // something to roll back.
    const auto insertTwice = [&] {
        Insert(2);
        Insert(2);
    };
    EXPECT_THROW(database.Transaction(insertTwice), DatabaseError);
    // The inner failure is caught inside the outer transaction, which goes on to commit: 1 stays
    // and 2 goes.
    database.Transaction([&] {
        Insert(1);
        EXPECT_THROW(database.Transaction(insertTwice), DatabaseError);
    });
    // Opening the file anew shows only what was committed; an insert left in an open transaction
    // would be missing.
    database.Open(database.File());
    EXPECT_EQ(Ids(), (std::vector<std::int64_t> {1, bigId}));
}

TEST_F(DatabaseManagerTest, RefusesWhatItCannotRunAndKeepsWorking)
{
    QFile page(folder.filePath("page.bytes"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QByteArray("<html>Not found</html>").repeated(100));
    page.close();

    EXPECT_THROW(database.Open(page.fileName()), DatabaseError);
    EXPECT_THROW(database.Open(folder.filePath("absent"), DatabaseManager::Access::ReadWrite), DatabaseError);
    EXPECT_THROW(database.Execute("DELETE FROM nowhere"), DatabaseError);
    // SQLite itself would take the unbound parameter as null and delete nothing, without an error.
    EXPECT_THROW(database.Execute("DELETE FROM cards WHERE ID <> ?"), DatabaseError);
    EXPECT_THROW(DatabaseManager().Execute("SELECT 1"), DatabaseError);
    // The row is still found after two failed calls to `Open`, so these leave the earlier database
    // in use.
    EXPECT_EQ(Ids().size(), 1U);
}

TEST_F(DatabaseManagerTest, ACursorSurvivesItsOwnStatementBeingRunAgainAndAClose)
{
    Insert(1);
    SqlCursor cursor = database.Read("SELECT ID FROM cards ORDER BY ID");
    ASSERT_TRUE(cursor.Next());
    // `Ids` runs the very text the cursor is reading. If both shared one statement, the cursor
    // would lose its place.
    EXPECT_EQ(Ids().size(), 2U);
    database.Close();
    ASSERT_TRUE(cursor.Next());
    EXPECT_EQ(cursor.Value(0), SqlValue(bigId));
    EXPECT_FALSE(cursor.Next());
    // SQLite starts a finished statement over when it is stepped again, so the end is asked for
    // twice.
    EXPECT_FALSE(cursor.Next());
}

} // namespace
} // namespace tarnix
