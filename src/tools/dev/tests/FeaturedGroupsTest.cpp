/*
 * Follows featured groups from the search for new variation players, through the XML and JSON
 * files, to reading them back, and checks the level cap file in the same way. VariationUpdater
 * fills its own list and that of the TotwXmlCreator it was given, so one search feeds both the
 * database updates and the file. The files go to a temporary folder and are read with the parsers
 * from data/Feeds.h, LoadTotwGroups() or ReadFile().
 */
#include "data/Feeds.h"
#include "data/Schema.h"
#include "platform/DataFolder.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"
#include "tools/dev/PlayersJsonCreator.h"
#include "tools/dev/TotwGroupsFile.h"
#include "tools/dev/TotwXmlCreator.h"
#include "tools/dev/VariationUpdater.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

class FeaturedGroupsTest : public testing::Test {
protected:
    FeaturedGroupsTest()
    {
        database.Open(":memory:");
        CreatePlayerDatabase(database);
        database.Execute("CREATE TABLE VariationDetailNEW (PlayerID INTEGER, name TEXT, extra TEXT)");
        // Player 5 already has a variation, so the staged row for 5 below is not new.
        database.Execute("INSERT INTO VariationDetail VALUES (5, 'Old', '2020-01-01')");
        // The names differ in case, hold XML characters and go beyond ASCII. Player 1 is staged
        // twice and counts under the first name. Player 5 is already known, 6 has a CarryOver name
        // and 7 has none.
        database.Execute("INSERT INTO VariationDetailNEW (PlayerID, name) VALUES (1, 'Week & <1>'), (2, 'week & <1>'), "
                         "(3, 'Week & <1>'), (1, 'Other'), (5, 'Week & <1>'), (6, 'A CarryOver pick'), (7, NULL), "
                         "(8, '週間')");
        // Only these four have a card, and they are the four that the search counts.
        for (const PlayerId id : {1, 2, 3, 8}) {
            Insert(database, "player export", Player::TableColumns(), TestCard(80, id));
        }
    }

    static std::vector<PlayerId> Ids(const TotwSubClass& group) { return group.playerIDList; }

    LogCapture log;
    FrameLoop loop;
    QTemporaryDir folder;
    DatabaseManager database;
    TotwXmlCreator writer;
    QDate day {2026, 12, 28};
    // The lambda reads `day` whenever the updater asks for the date, so a test can move the date
    // after construction.
    VariationUpdater updater {database, writer, [this] { return day; }};
};

TEST_F(FeaturedGroupsTest, TheSearchGroupsNewPlayersByExactNameForBothLists)
{
    updater.FindNewVariationPlayers();
    EXPECT_EQ(updater.totalPlayers, 4);
    ASSERT_EQ(writer.totwList.size(), 3u);
    EXPECT_EQ(writer.totwList[0].name, "Week & <1>");
    // Names are compared exactly: 1 and 3 share a group, while 2, whose name starts with a small
    // w, gets its own.
    EXPECT_EQ(Ids(writer.totwList[0]), (std::vector<PlayerId> {1, 3}));
    EXPECT_EQ(writer.totwList[1].name, "week & <1>");
    EXPECT_EQ(writer.totwList[2].name, "週間");
    EXPECT_EQ(writer.totwList[2].backgroundImageName, "0");
    // The updater holds the same groups as the writer in reverse order, so index 0 here is the
    // writer's index 2.
    ASSERT_EQ(updater.totwList.size(), 3u);
    EXPECT_EQ(updater.totwList[0].name, "週間");
    EXPECT_EQ(updater.totwList[2].name, "Week & <1>");
    EXPECT_EQ(log.Lines().last(), "New variation search complete");

    updater.totwList[0].variation = 4;
    // This adds a group by hand, for player 2 with variation 9. No name is set, so its row in
    // VariationDetail gets NULL.
    updater.playerIdString = "2 ";
    updater.variation = 9;
    updater.AddToSpecialAgentList();
    ASSERT_TRUE(loop.Run(updater.AddAllVariationsToVariationDetailAndXmlCreator()));
    // The next step runs on a later date than the rows carry and must still find the variations to
    // write.
    day = day.addDays(1);
    // Rows follow the updater's list, with the group added by hand last: 8, then 2, then 1 and 3,
    // then 2 again. That makes the five completed players, since 2 counts once for each group.
    EXPECT_EQ(*database.QueryValue<QString>(
                  "SELECT group_concat(PlayerID || ' ' || ifnull(name, 'NULL') || ' ' || Date, '; ') FROM "
                  "VariationDetail"),
        "5 Old 2020-01-01; 8 週間 2026-12-28; 2 week & <1> 2026-12-28; 1 Week & <1> 2026-12-28; "
        "3 Week & <1> 2026-12-28; 2 NULL 2026-12-28");
    EXPECT_EQ(updater.playersCompleted, 5);
    ASSERT_TRUE(loop.Run(updater.UpdatePlayersVariationInPlayerExport()));
    // Player 2 is in two groups and ends with 9, from the later one. Player 8 gets the 4 set on
    // its group.
    EXPECT_EQ(*database.QueryValue<QString>("SELECT group_concat(PlayerID || ' ' || Variation, '; ') FROM `player "
                                            "export`"),
        "1 0; 2 9; 3 0; 8 4");
    updater.DeleteUnwantedTables();
    EXPECT_THROW(updater.FindNewVariationPlayers(), DatabaseError);
}

TEST_F(FeaturedGroupsTest, TheFileReadsBackWithTheApplicationsReaderAndIsReplacedWhole)
{
    writer.name = "Tom & Jerry's <best>";
    writer.backgroundName = "7";
    writer.playerIdString = "10 20 30 ";
    // Adding does not clear the fields, so the second call appends the same group again.
    writer.AddToSpecialAgentList();
    writer.AddToSpecialAgentList();
    // The identifiers exceed 32 bits, and the repeated one must be kept twice.
    writer.AddToSpecialAgentListFromScript("99999999999999 99999999999999", "週間", 3);
    writer.totwList.push_back({.name = "Nobody"});
    // Empty or blank text, a double space, a trailing letter and 2^63, one more than a signed
    // 64-bit integer holds, are all refused. The count of 4 below shows that no partial group was
    // left behind.
    for (const char* bad : {"", " ", "1  2 ", "12x ", "9223372036854775808 "}) {
        EXPECT_THROW(writer.AddToSpecialAgentListFromScript(bad, "Bad", 0), std::invalid_argument) << bad;
    }
    EXPECT_EQ(writer.totwList.size(), 4u);

    writer.SetDefaultSaveLocation(folder.path());
    EXPECT_EQ(writer.saveLocation, folder.filePath("TOTW.xml"));
    ASSERT_TRUE(loop.Run(writer.CreateXml()));
    EXPECT_TRUE(log.Contains("Creating new xml..."));
    FeaturedGroups read = ParseFeaturedGroups(ReadFile(writer.saveLocation));
    ASSERT_EQ(read.featured.size(), 4u);
    EXPECT_EQ(read.featured[0].name, "Tom & Jerry's <best>");
    EXPECT_EQ(read.featured[0].backgroundImageName, "7");
    EXPECT_EQ(read.featured[1].playerIDList, (std::vector<PlayerId> {10, 20, 30}));
    EXPECT_EQ(read.featured[2].name, "週間");
    EXPECT_EQ(read.featured[2].playerIDList, (std::vector<PlayerId> {99999999999999, 99999999999999}));
    EXPECT_TRUE(read.featured[3].playerIDList.empty());

    // Replacing: the old file stays whole until the new one takes its place.
    writer.totwList.resize(1);
    // A second loop, on a frozen clock, drives the replacement of the file that already exists.
    FrameLoop frozen(FrameLoop::FrozenClock());
    bool done = false;
    // The coroutine uses the captures of a temporary lambda, which lives only until this statement
    // ends. The task therefore has to finish inside Run(), which `done` confirms.
    frozen.Run([&]() -> Task<> {
        co_await writer.CreateXml();
        done = true;
    }());
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains("TOTW.xml File exists, deleting..."));
    EXPECT_TRUE(log.Contains("Creating new xml......"));
    EXPECT_EQ(ParseFeaturedGroups(ReadFile(writer.saveLocation)).featured.size(), 1u);
    // No temporary or backup file may remain beside the new one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {"TOTW.xml"});
}

TEST_F(FeaturedGroupsTest, GroupsFilesKeepEveryValueAndADamagedOneStaysAsItWas)
{
    const QString file = folder.filePath("groups.json");
    // A file that does not exist reads as an empty list and is no error.
    EXPECT_TRUE(LoadTotwGroups(file).empty());
    // The first identifier is the largest signed 64-bit value. A detour through a double would
    // round it to 9223372036854775808. The empty second group has to survive as well.
    const std::vector<TotwSubClass> groups {{.name = "O'Brien & <co> 週",
                                                .backgroundImageName = "3",
                                                .playerIDList = {9223372036854775807, 1},
                                                .variation = 4},
        {}};
    SaveTotwGroups(file, groups);
    const std::vector<TotwSubClass> read = LoadTotwGroups(file);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, groups[0].name);
    EXPECT_EQ(read[0].playerIDList, groups[0].playerIDList);
    EXPECT_EQ(read[0].variation, 4);
    EXPECT_TRUE(ReadFile(file).contains("9223372036854775807"));

    // A name of the wrong type, an object in place of the array and a cut-off array. Loading
    // throws for each and must leave the bytes on disk untouched.
    for (const char* damaged : {"[{\"name\": 3}]", "{\"name\": \"x\"}", "[{\"name\": \"x\""}) {
        WriteFile(file, damaged);
        EXPECT_THROW(static_cast<void>(LoadTotwGroups(file)), std::runtime_error) << damaged;
        EXPECT_EQ(ReadFile(file), QByteArray(damaged));
    }
}

TEST_F(FeaturedGroupsTest, TheLevelCapFileReadsBackAsTheFeedWithoutBoosts)
{
    database.Execute("CREATE TABLE levelCapDB (PlayerID INTEGER, Name TEXT, LevelCap INTEGER, BoostID INTEGER)");
    playersJsonCreator creator(database);
    // With no rows the creator still makes the json folder and writes a file that parses to an
    // empty list.
    creator.TestFetchPlayers(folder.path());
    EXPECT_TRUE(log.Contains("total players 0"));
    const QString file = folder.filePath("json/test.json");
    EXPECT_TRUE(ParseLevelCaps(ReadFile(file)).empty());

    // A 64-bit identifier and a NULL name, both with a boost. The second run replaces the file,
    // the boosts read back as 0 and the missing name is written as null.
    database.Execute("INSERT INTO levelCapDB VALUES (99999999999999, 'Named', 40, 7), (3, NULL, 31, 2)");
    creator.TestFetchPlayers(folder.path());
    const std::vector<JsonPlayer> read = ParseLevelCaps(ReadFile(file));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].PlayerID, 99999999999999);
    EXPECT_EQ(read[0].LevelCap, 40);
    EXPECT_EQ(read[0].BoostID, 0);
    EXPECT_TRUE(ReadFile(file).contains("\"Name\": null"));
    EXPECT_EQ(log.Lines().last(), "json file saved in " + folder.filePath("json"));
}

} // namespace
} // namespace tarnix
