/*
 * Runs the column copies against an in-memory database and reads the resulting schema back from
 * SQLite. The tables start with nothing but `PlayerID`, so whatever else `Declared` returns was
 * added by the copy under test. The last test needs no database: it compares the SQL text itself.
 */
#include "tools/table_builder/ColumnCatalogue.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

class ColumnCatalogueTest : public testing::Test {
protected:
    ColumnCatalogueTest()
    {
        database.Open(":memory:");
        for (const char* table : {"player export", "PlayersBin"}) {
            database.Execute(QString("CREATE TABLE `%1` (PlayerID INTEGER)").arg(table));
        }
    }

    /// Each added column with its declared type, as "name type".
    QStringList Declared(const QString& table)
    {
        // A column without a type gives its name alone, since the blank that would precede the
        // type is trimmed; the expectations below rely on that.
        QStringList declared;
        for (const SqlValues& row :
            database.QueryGeneric("SELECT name, type FROM pragma_table_info(?) WHERE name != 'PlayerID'", {table})
                .rows) {
            declared.append((row[0].As<QString>() + ' ' + row[1].As<QString>()).trimmed());
        }
        return declared;
    }

    LogCapture log;
    DatabaseManager database;
};

TEST_F(ColumnCatalogueTest, EachCopyAddsItsColumnsWithTheirDeclaredTypes)
{
    struct Case {
        const ColumnCopy& copy;
        qsizetype columns;
        QStringList lines;
    };
    const Case cases[] {
        {ColumnCopy::NewPlayerFinder(), 82, {"New Columns Added"}},
        {ColumnCopy::LevelCapUpdater(), 81, {"New Columns Added"}},
    };
    for (const Case& each : cases) {
        // Each case starts from a table with `PlayerID` only, so its count is not mixed with
        // columns added before.
        database.Execute(QString("DROP TABLE `%1`").arg(each.copy.table));
        database.Execute(QString("CREATE TABLE `%1` (PlayerID INTEGER)").arg(each.copy.table));
        // The log is shared by the cases; the lines from this index on belong to the current one.
        const qsizetype logged = log.Lines().size();
        each.copy.AddNewColumnsToDB(database);
        const QStringList declared = Declared(each.copy.table);
        EXPECT_EQ(declared.size(), each.columns);
        EXPECT_EQ(log.Lines().mid(logged), each.lines);
        EXPECT_EQ(declared.first(), "Condition INTEGER");
        EXPECT_TRUE(declared.contains("TeamName STRING"));
        EXPECT_TRUE(declared.contains("MAXDefensiveEngagement"));
        EXPECT_FALSE(declared.contains("LevelCap INTEGER"));
        // SQLite refuses a column that is already there, so a second call fails, and the count
        // below shows that it added nothing before failing.
        EXPECT_THROW(each.copy.AddNewColumnsToDB(database), DatabaseError);
        EXPECT_EQ(Declared(each.copy.table).size(), each.columns);
    }
    EXPECT_EQ(Declared("PlayersBin").last(), "BoostID INTEGER");
}

TEST_F(ColumnCatalogueTest, TheEarlierCopyRunsMembersSinglyWithTheirLines)
{
    const ColumnCopy& copy = ColumnCopy::Earlier();
    copy.Add(database, copy.members);
    const QStringList declared = Declared("player export");
    EXPECT_EQ(declared.size(), 64);
    EXPECT_EQ(declared.mid(0, 3), (QStringList {"MAXOffensiveAwareness", "MAXBallControl", "MAXDribbling"}));
    // The 25 untyped maximum columns take the places 0 to 24, so the typed ones begin at 25.
    EXPECT_EQ(declared.mid(24, 4),
        (QStringList {"MAXStamina", "Overall INTEGER", "LevelCap INTEGER", "OverallPotential INTEGER"}));
    EXPECT_FALSE(declared.contains("MAXDefensiveEngagement"));
    EXPECT_EQ(declared.filter(" STRING").size(), 3);
    // The position columns fill the rest: 13 current ratings at 38 to 50 and 13 maximum ratings at
    // 51 to 63, which makes 64.
    EXPECT_EQ(declared.at(38), "overallGK INTEGER");
    EXPECT_EQ(declared.last(), "MAXOverallCF INTEGER");
    EXPECT_EQ(log.Lines().size(), 13); // the position columns log nothing
    EXPECT_EQ(log.Lines().first(), "Abilities Columns Added");
    // The other copy uses this member in the statement test below; a copy refuses a member that is
    // not its own.
    EXPECT_THROW(copy.Add(database, "AddBoostIDColumn"), std::invalid_argument);

    database.Execute("CREATE TABLE half (PlayerID INTEGER, MAXOverallLB INTEGER)");
    // The change of table is made on a copy, as `Earlier()` returns a shared object.
    ColumnCopy partial = copy;
    partial.table = "half";
    EXPECT_THROW(partial.Add(database, "AddOverallAtOtherPositionsColumnsToDatabase"), DatabaseError);
    // Columns added before the failure stay: 13 current ratings, the 2 maximum ratings that
    // precede `MAXOverallLB`, and `MAXOverallLB` itself, which was there from the start.
    EXPECT_EQ(Declared("half").size(), 13 + 2 + 1);
}

TEST(ColumnStatementTest, KeepsTheThreeWrittenForms)
{
    // No blank is needed before the type, because the closing quote already ends the name for
    // SQLite.
    EXPECT_EQ(ColumnCopy::Earlier().Statements("AddTeamNameColumnToDatabase"),
        QStringList {R"(ALTER TABLE "player export" ADD COLUMN "TeamName"STRING)"});
    EXPECT_EQ(ColumnCopy::NewPlayerFinder().Statements("AddConditionColumnToDatabase"),
        QStringList {R"(ALTER TABLE "PlayersBin" ADD COLUMN "Condition"INTEGER)"});
    EXPECT_EQ(ColumnCopy::Earlier().Statements("AddMaxAbilityColumnsToDatabase").at(15),
        "ALTER TABLE `player export` ADD COLUMN `MAXAcceleration`");
    EXPECT_EQ(ColumnCopy::NewPlayerFinder().Statements("AddBoostIDColumn"),
        QStringList {"ALTER TABLE `PlayersBin` ADD COLUMN `BoostID` INTEGER"});
}

} // namespace
} // namespace tarnix
