#include "data/Feeds.h"
#include "platform/DataFolder.h"
#include "platform/DatabaseManager.h"
#include "support/DataPackSteps.h"
#include "support/LogCapture.h"
#include "support/ToolsLine.h"
#include "tools/sample_content/DeveloperSample.h"
#include "tools/sample_content/LaterDeveloperSample.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace developer;

class DataPackPreparationTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sample = new QTemporaryDir;
        WriteDeveloperSample(sample->path());
    }
    static void TearDownTestSuite() { delete sample; }

    DataPackPreparationTest()
    {
        for (const char* name : {previous, working, history}) {
            QFile::copy(QDir(sample->path()).filePath(name), folder.filePath(name));
        }
        QDir::setCurrent(folder.path());
        database.Open(folder.filePath(working), DatabaseManager::Access::ReadOnly);
    }

    static int Run(const QStringList& words) { return RunToolsLine(words); }

    QString Rows(const QString& sql, const SqlValues& values = {})
    {
        return database.QueryValue<QString>("SELECT group_concat(row, '; ') FROM (" + sql + ")", values).value_or("");
    }

    /// Every row of every table, so that a changed value shows whatever the file's layout.
    static QString Content(const QString& file)
    {
        DatabaseManager read;
        read.Open(file, DatabaseManager::Access::ReadOnly);
        QString content;
        for (const QString& table : read.QueryColumn<QString>("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "ORDER BY name")) {
            content += table + '\n';
            for (const SqlValues& row : read.QueryGeneric(QString("SELECT * FROM `%1`").arg(table)).rows) {
                for (const SqlValue& value : row) {
                    content += value.As<QString>() + (value.IsNull() ? "\x01" : "\x02");
                }
                content += '\n';
            }
        }
        return content;
    }

    static inline QTemporaryDir* sample = nullptr;
    LogCapture log;
    QTemporaryDir folder;
    DatabaseManager database;
};

TEST_F(DataPackPreparationTest, TheToolsPrepareTheNextPackInTheirOrder)
{
    const PlayerId raised = FeedRaisedCard(folder.filePath(working));
    const int oldCap = *database.QueryValue<int>("SELECT LevelCap FROM `player export` WHERE PlayerID = ?", {raised});
    const int flagged
        = *database.QueryValue<int>("SELECT count(*) FROM `player export` WHERE DataPackOneChange = 1 AND PlayerID IN "
                                    "(SELECT PlayerID FROM `player export`)");
    for (const QStringList& step : DataPackSteps()) {
        ASSERT_EQ(Run(step), 0) << step.join(' ').toStdString();
    }

    // The new cards: copied once, marked in their ranges, with their weekly condition and computed columns.
    EXPECT_EQ(Rows("SELECT PlayerID || ' ' || ifnull(New, '-') || ' ' || Condition || ' ' || (Overall > 40) || ' ' "
                   "|| LevelCap AS row FROM `player export` WHERE PlayerID >= ? AND PlayerID < ? ORDER BY PlayerID",
                  {firstNewCard, firstNewCard + newStandardCards}),
        "990001 1 4 1 34; 990002 1 3 1 40; 990003 1 2 1 5");
    EXPECT_EQ(Rows("SELECT count(*) AS row FROM `player export` WHERE PlayerID = ?", {firstNewCard}), "1");
    EXPECT_EQ(Rows("SELECT (PlayerID < 50000000000000 OR (PlayerID > 80000000000000 AND PlayerID < 100000000000000)) "
                   "|| ' ' || ifnull(New, 0) AS row FROM `player export` WHERE PlayerID > 1000000 AND Overall = 0 OR "
                   "PlayerID IN (SELECT PlayerID FROM `player export` WHERE PlayerID > 1000000 AND New IS NOT NULL) "
                   "ORDER BY PlayerID"),
        "1 1; 1 1");
    // The transfer to a club whose league has no Regulation row keeps that league, unnamed.
    EXPECT_EQ(Rows("SELECT Club || ' ' || TeamName || ' ' || LeagueID || ' [' || LeagueName || ']' AS row "
                   "FROM `player export` WHERE IdClub = ?",
                  {unnamedLeagueClub}),
        QString("%1 Ridge Rovers %2 []").arg(unnamedLeagueClub).arg(unnamedLeagueNumber));

    // The level-cap file as the application reads the feed.
    const std::vector<JsonPlayer> caps = ParseLevelCaps(ReadFile(folder.filePath("json/test.json")));
    const auto feed = std::ranges::find(caps, raised, &JsonPlayer::PlayerID);
    ASSERT_NE(feed, caps.end());
    EXPECT_EQ(feed->LevelCap, oldCap + feedCapRaise);
    EXPECT_EQ(caps.size(), 5u);

    // Formations and managers.
    EXPECT_EQ(Rows("SELECT count(*) AS row FROM formations WHERE formationid IN (?, ?, ?)",
                  {fewTacticsTeam, manyTacticsTeam, unevenTacticsTeam}),
        "2");
    EXPECT_EQ(Rows("SELECT Id || ' ' || New AS row FROM coaches INNER JOIN teams ON Coach = Id WHERE New = 1 "
                   "ORDER BY Id"),
        Rows("SELECT Coach || ' 1' AS row FROM teams WHERE TeamId = ? UNION ALL SELECT ? || ' 1' AS row",
            {movedFormationTeam, newManager}));

    // The history holds the previous card of every flagged player who had one.
    DatabaseManager written;
    written.Open(folder.filePath(history), DatabaseManager::Access::ReadOnly);
    EXPECT_EQ(*written.QueryValue<int>("SELECT count(*) FROM `player export` WHERE GameYear = 22 AND "
                                       "DatapackVersion = 3 AND DatapackID = 7"),
        *written.QueryValue<int>("SELECT count(*) FROM previousDP WHERE PlayerID IN (SELECT PlayerID FROM "
                                 "`player export`)"));
    EXPECT_GT(flagged, 0);

    // The featured groups, read back by the application's reader, and the special-agent rows of today.
    const FeaturedGroups groups = ParseFeaturedGroups(ReadFile(folder.filePath("TOTW.xml")));
    ASSERT_EQ(groups.featured.size(), 2u);
    EXPECT_EQ(groups.featured[0].name, newGroup);
    EXPECT_EQ(groups.featured[1].name, newGroupOtherCase);
    EXPECT_EQ(Rows("SELECT DISTINCT name AS row FROM VariationDetail WHERE Date = ? ORDER BY name",
                  {QDate::currentDate().toString("yyyy-MM-dd")}),
        QString("%1; %2").arg(newGroup, newGroupOtherCase));
    for (const char* staging :
        {"PlayersBin", "PlayerWeekly", "levelCapDB", "Tactics", "TacticsFormation", "VariationDetailNEW"}) {
        EXPECT_EQ(Rows("SELECT name AS row FROM sqlite_master WHERE name = ?", {staging}), "") << staging;
    }
}

TEST_F(DataPackPreparationTest, BadInputIsRefusedBeforeAnythingChanges)
{
    const QString before = Content(folder.filePath(working));
    WriteFile(folder.filePath("groups.json"), "[{\"name\": ");
    const char* lines[] = {
        "newplayers FindAndInsertNewPlayers",
        "--database TOTW.xml newplayers FindAndInsertNewPlayers",
        "--database working.db --history groups.json history StartDPStuff 22 3 7",
        "--database working.db --player 99999999999 scout CalculateScouts",
        "--database absent.db newplayers FindAndInsertNewPlayers",
        "--database history.db newplayers FindAndInsertNewPlayers",
        "--database working.db history StartDPStuff 22 3 7",
        "--database working.db --history previous.db history StartDPStuff 22 3 7",
        "--database working.db newplayers FindNewPlayersFromNewDataPack",
        "--database working.db managers StartManagerComparion",
        "--database working.db --groups groups.json variations FindNewVariationPlayers",
        "--database working.db --variation 1x variations AddToSpecialAgentList",
        "--database working.db --player-ids 1__2 variations AddToSpecialAgentList",
        "--database working.db newplayers SetPlayerAsNew 99999999999999999999 true",
        "--database working.db newplayers CalculatePlayerOveralls",
        "--database working.db levelcaps UpdateLevelCapAndCostForAllPlayersInLevelcapdb yes false",
        "--save-location TOTW.xml --player-ids 5 totw AddToSpecialAgentList then CreateXml then Nothing",
        "--totw-groups absent.json --save-location TOTW.xml totw CreateXml",
    };
    for (const char* line : lines) {
        QStringList words = QString(line).split(' ');
        words.replaceInStrings("__", "  ");
        EXPECT_NE(Run(words), 0) << line;
    }
    EXPECT_TRUE(Content(folder.filePath(working)) == before);
    EXPECT_EQ(ReadFile(folder.filePath("groups.json")), "[{\"name\": ");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("TOTW.xml")));
}

} // namespace
} // namespace tarnix
