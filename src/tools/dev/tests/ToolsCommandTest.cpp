/*
 * Runs the command line of the tools in-process against a small SQLite database and checks exit
 * status, stored values and the files left behind. The fixture writes one test card into a
 * temporary folder; each test then passes a line of words to the tool and reads the result through
 * a connection of its own. Several lines may run on the same file within one test, so later ones
 * see what earlier ones stored.
 */
#include "data/Schema.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"
#include "support/ToolsLine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

class ToolsCommandTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's changes. The
    // members below are initialised before this body runs, which is why `file` can be used here.
    ToolsCommandTest()
    {
        DatabaseManager database;
        database.Open(file);
        CreatePlayerDatabase(database);
        Insert(database, "player export", Player::TableColumns(), TestCard());
    }

    // Splits at each single space, so an argument cannot itself contain one; `7,8` stays one
    // argument.
    int Run(const QString& words) { return RunToolsLine(QStringList {"--database", file} + words.split(' ')); }

    SqlValues Row(const QString& sql)
    {
        DatabaseManager database;
        database.Open(file);
        return database.QueryGeneric(sql).rows.at(0);
    }

    LogCapture log;
    QTemporaryDir folder;
    // Must stay below `folder`, since members are initialised in the order of their declaration.
    const QString file = folder.filePath("players.db");
};

TEST_F(ToolsCommandTest, RunsSeveralOperationsAndLeavesOneSelfContainedFile)
{
    EXPECT_EQ(Run("--game-mode mobile --player-list 7,8 later EditPlayerList false then GetListOfAllPlayers then "
                  "AddBaseContractCostToDB"),
        0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {"players.db"});
    EXPECT_EQ(Row("SELECT Overall, OverallPotential, overallSS, overallAMF, BaseContractCost FROM `player export`"),
        (SqlValues {91, 103, 84, 70, 1160}));
    EXPECT_EQ(Row("SELECT count(*) FROM sqlite_master WHERE type = 'index'"), SqlValues {0});
    // SQLite stores write-ahead mode in the file itself, so a new connection would still report it
    // here.
    EXPECT_EQ(Row("PRAGMA journal_mode"), SqlValues {"delete"});
}

TEST_F(ToolsCommandTest, ASlipAnywhereOnTheLineChangesNothing)
{
    const QByteArray before = ReadFile(file);
    for (const char* words : {"earlier EditFullDatabase false", "later", "later EditFullDatabase",
             "later EditFullDatabase maybe", "later EditFullDatabase false then",
             "later EditFullDatabase false then Nothing", "--datapack-one absent.db later CompareDataPacks"}) {
        EXPECT_NE(Run(words), 0) << words;
    }
    // One comparison after the loop is enough, because a change by any of the lines would remain
    // in the file.
    EXPECT_TRUE(ReadFile(file) == before);
}

TEST_F(ToolsCommandTest, AnyFailureShowsInTheExitStatus)
{
    DatabaseManager database;
    database.Open(file);
    database.Execute("DROP TABLE Regulation");
    database.Execute("UPDATE `player export` SET IdClub = 1");
    database.Close();
    for (const char* words : {"later EditFullDatabase false", "later CalculateLevelCap", "later CompareDataPacks",
             "later JustAddNewColumns"}) {
        EXPECT_NE(Run(words), 0) << words;
        EXPECT_EQ(Row("PRAGMA journal_mode"), SqlValues {"delete"});
    }
}

TEST_F(ToolsCommandTest, HelpListsTheOperationsOfEveryTool)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("--help"), 0);
    const QString help = QString::fromStdString(testing::internal::GetCapturedStdout());
    for (const char* text : {"Operations of the tool \"later\"", "EditListOfPlayers IDS REDUCE", "--player-ids",
             "AddLevelCapColumnToDatabase", "Operations of the tool \"earlier\"", "EditSinglePlayer ID",
             "NewCalculateAllMaximumOverallRatings"}) {
        EXPECT_TRUE(help.contains(text)) << text;
    }
}

TEST_F(ToolsCommandTest, TheGlobeToolListsTheCountriesInTheWorkingFolder)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const int status = Run("globe CreateListOfCountriesText then DebugCountryNames");
    // The working folder belongs to the whole process, so it is restored before an assertion can
    // leave the test.
    QDir::setCurrent(previous);
    EXPECT_EQ(status, 0);
    QFile list(folder.filePath("country_index.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = list.readAll().split('\n');
    EXPECT_EQ(lines.at(31), "31,United Kingdom");
    EXPECT_TRUE(log.Contains("Norway "));
    EXPECT_NE(Run("globe CreateListOfCountriesText now"), 0);
}

} // namespace
} // namespace tarnix
