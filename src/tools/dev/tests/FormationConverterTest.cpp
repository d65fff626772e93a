/*
 * Checks the conversion of tactic rows, one for each player's place, into one wide `formations`
 * row per team. Team() writes the source rows, Row() reads a converted row as text, and
 * Formation() with Rows() builds the text expected from the same numbering. A change to the values
 * Team() inserts therefore needs the same change in Formation().
 */
#include "data/Schema.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "tools/dev/Zuz22FormationConverterEditor.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

class FormationConverterTest : public testing::Test {
protected:
    FormationConverterTest()
    {
        database.Open(":memory:");
        CreatePlayerDatabase(database);
        database.Execute("CREATE TABLE Tactics (Id INTEGER, IdTeam INTEGER)");
        database.Execute("CREATE TABLE TacticsFormation (IdTactic INTEGER, NumFormation INTEGER, NumPlayer INTEGER, "
                         "Position INTEGER, LocationX INTEGER, LocationY INTEGER, NumStrategy INTEGER, "
                         "TacticType INTEGER)");
    }

    /// A team whose strategies have these numbers of rows; row r of strategy s sits at (10 s + r, r).
    void Team(int id, const QString& name, const std::vector<int>& strategies)
    {
        // The tactic's Id is ten times the team's, so using one in place of the other would find
        // the wrong rows.
        database.Execute("INSERT INTO teams (TeamId, Name) VALUES (?, ?)", {id, name});
        database.Execute("INSERT INTO Tactics VALUES (?, ?)", {id * 10, id});
        for (std::size_t strategy = 0; strategy < strategies.size(); ++strategy) {
            // Inserted backwards, so that only the ordering puts them right.
            for (int row = strategies[strategy] - 1; row >= 0; --row) {
                // Each value tells where it came from: row 3 of strategy 1 has Position 4,
                // LocationX 13, LocationY 3 and TacticType 3.
                database.Execute("INSERT INTO TacticsFormation VALUES (?, 0, ?, ?, ?, ?, ?, ?)",
                    {id * 10, row, row + 1, static_cast<int>(10 * strategy) + row, row, static_cast<int>(strategy),
                        static_cast<int>(strategy) + 2});
            }
        }
    }

    // Joins the team's columns with blanks in the order of FormationColumns(). The team must have
    // been converted, since the result is dereferenced unchecked, and one NULL column would make
    // the whole text NULL.
    QString Row(int team)
    {
        QStringList columns = Zuz22FormationConverterEditor::FormationColumns();
        return *database.QueryValue<QString>(
            "SELECT " + columns.join(" || ' ' || ") + " FROM formations WHERE formationid = ?", {team});
    }

    // The expected half of a row: the positions, then the x and y pairs, then one tactic type,
    // taken from the first place. For (1, 0) first, that is position 1, the pair 10 0 and type 3.
    // `places` must not be empty.
    static QString Formation(std::vector<std::pair<int, int>> places)
    {
        QStringList values;
        for (const auto& [strategy, row] : places) {
            values.append(QString::number(row + 1));
        }
        for (const auto& [strategy, row] : places) {
            values.append(QString::number(10 * strategy + row));
            values.append(QString::number(row));
        }
        values.append(QString::number(places.front().first + 2));
        return values.join(' ');
    }

    // `count` places of one strategy, starting at row `from`.
    static std::vector<std::pair<int, int>> Rows(int strategy, int from, int count)
    {
        std::vector<std::pair<int, int>> rows;
        for (int row = from; row < from + count; ++row) {
            rows.emplace_back(strategy, row);
        }
        return rows;
    }

    LogCapture log;
    FrameLoop loop;
    DatabaseManager database;
    Zuz22FormationConverterEditor converter {database};
};

TEST_F(FormationConverterTest, SplitsEachTeamsFirstTwentyTwoRowsIntoTwoFormations)
{
    // 33 rows: the first 22 fill both formations and the third strategy is left out.
    Team(3, "Three", {11, 11, 11});
    Team(1, "Uneven", {10, 12});
    // These have 11, 20, 21 and 0 rows, all below the 22 needed. The first element spells out its
    // type so that the braced ones can take it, and `std::vector {11}` is one strategy of eleven
    // rows.
    for (const auto& [id, counts] : {std::pair(5, std::vector {11}), {6, {11, 9}}, {7, {11, 10}}, {8, {}}}) {
        Team(id, "Short & sweet " + QString::number(id), counts);
    }
    ASSERT_TRUE(loop.Run(converter.StartFormationConversion()));
    EXPECT_EQ(converter.totalTeams, 6);
    EXPECT_EQ(converter.totalConverted, 2);
    EXPECT_EQ(*database.QueryValue<int>("SELECT count(*) FROM formations"), 2);

    // The split goes by row count and not by strategy: team 1's first formation takes all 10 rows
    // of strategy 0 and the first of strategy 1. The other 11 make the second.
    auto f1 = Rows(0, 0, 10);
    f1.emplace_back(1, 0);
    EXPECT_EQ(Row(1), "1 " + Formation(f1) + ' ' + Formation(Rows(1, 1, 11)));
    EXPECT_EQ(Row(3), "3 " + Formation(Rows(0, 0, 11)) + ' ' + Formation(Rows(1, 0, 11)));
    for (const int id : {5, 6, 7, 8}) {
        EXPECT_TRUE(log.Contains(QString("Short & sweet %1 PROBLEM %2").arg(id).arg(QString(37, '!'))));
    }
    // One entry spanning several lines: 30 is the tactic's Id, 33 the rows found, and the last 1
    // the LocationX of the second row.
    EXPECT_TRUE(log.Contains("Three\n30\n30\nList Count: 33\nLocation X2F1: 1"));

    converter.DeleteTacticsAndTacticsFormationTables();
    // The first call dropped the tables, so a second one has nothing to drop and throws.
    EXPECT_THROW(converter.DeleteTacticsAndTacticsFormationTables(), DatabaseError);
    converter.DeleteAllRowsFromFormation();
    EXPECT_EQ(*database.QueryValue<int>("SELECT count(*) FROM formations"), 0);
}

} // namespace
} // namespace tarnix
