/*
 * Runs the earlier tools against a freshly written sample database and checks the table, the log
 * and the error output that they leave behind. The constructor writes the sample into a temporary
 * folder and opens it read-only, so a test looks at the file while the tools change it by its
 * path. Run passes a command line to the tools and keeps their error output in progress, while the
 * log goes on growing over all runs of a test. Tests of the later commands run EditFullDatabase
 * first, because they rely on columns that it adds.
 */
#include "data/Player.h"
#include "platform/DatabaseManager.h"
#include "support/LogCapture.h"
#include "support/ToolsLine.h"
#include "tools/sample_content/DeveloperSample.h"
#include "tools/table_builder_earlier/EarlierLevelCaps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace developer;

/// Runs `tarnix-tools earlier` on the developer sample, as a developer would.
class EarlierToolsTour : public testing::Test {
protected:
    EarlierToolsTour()
    {
        WriteDeveloperSample(folder.path());
        database.Open(file, DatabaseManager::Access::ReadOnly);
        // Taken last, so that whatever writing and opening the sample logs falls before the mark
        // from which Logged starts.
        sampleLines = static_cast<int>(log.Lines().size());
    }

    /// What the tools logged, without what writing the sample did.
    [[nodiscard]] QStringList Logged() const { return log.Lines().mid(sampleLines); }

    // Puts the sample's path before the given words, so a test names a database of its own only by
    // calling RunTools directly. Each call replaces progress, so check it before the next run.
    int Run(const QStringList& words)
    {
        testing::internal::CaptureStderr();
        const int status = RunToolsLine(QStringList {"--database", file} + words);
        progress = QString::fromStdString(testing::internal::GetCapturedStderr());
        return status;
    }

    // Splits at every single blank, so an argument that itself holds blanks has to go through Run
    // as a list.
    int RunEarlier(const QString& words) { return Run(("earlier " + words).split(' ')); }

    // Gives "none" where the query yields no value, so a missing row shows up as a failed
    // comparison instead of an exception.
    QString Value(const QString& sql, const SqlValues& values = {})
    {
        return database.QueryValue<QString>(sql, values).value_or("none");
    }

    /// Every column of every row, in a fixed order.
    QString Everything()
    {
        // Builds one quote(`column`) term per column. In SQL a NULL joined with || makes the whole
        // text NULL, while quote turns it into the word NULL and keeps the row in the result.
        // Sorting by name makes the text independent of the order in which columns were added.
        const auto names = database.QueryColumn<QString>(
            "SELECT 'quote(`' || name || '`)' FROM pragma_table_info('player export') ORDER BY name");
        return Value("SELECT group_concat(" + QStringList(names.begin(), names.end()).join(" || ' ' || ")
            + ", '; ') FROM `player export`");
    }

    // Callers split the result at blanks, so the folder's path must hold none.
    [[nodiscard]] QString Packs() const
    {
        const QDir dir(folder.path());
        return "--datapack-one " + dir.filePath(datapackOne) + " --datapack-two " + dir.filePath(datapackTwo);
    }

    LogCapture log;
    QTemporaryDir folder;
    // Initialised from folder, which therefore has to stay declared above it.
    const QString file = QDir(folder.path()).filePath(developer::database);
    DatabaseManager database;
    QString progress;
    int sampleLines = 0;
};

TEST_F(EarlierToolsTour, TheFullTableRunAddsItsColumnsOnceAndFillsThem)
{
    const int rows = Value("SELECT count(*) FROM `player export`").toInt();
    ASSERT_EQ(RunEarlier("EditFullDatabase"), 0) << progress.toStdString();
    // Counts the added columns by declared type, with the empty type sorted first: 25 columns
    // without a type, 36 INTEGER and 3 STRING. LIKE ignores case in SQLite, so 'MAX%' matches
    // MaxContractCost too, but a column that meets several conditions still counts once.
    EXPECT_EQ(Value("SELECT group_concat(type || ':' || n) FROM (SELECT type, count(*) n FROM "
                    "pragma_table_info('player export') WHERE name LIKE 'MAX%' OR name LIKE 'overall%' OR name IN "
                    "('Overall', 'LevelCap', 'OverallPotential', 'BaseContractCost', 'MaxContractCost', "
                    "'DataPackOneChange', 'DataPackTwoChange', 'Club', 'TeamName', 'Continent', 'LeagueID', "
                    "'LeagueName', 'PlayerType') GROUP BY type ORDER BY type)"),
        ":25,INTEGER:36,STRING:3");
    EXPECT_EQ(log.Lines().last(), "Finished editing list of players");
    // arg replaces both %1 marks, so the line must report that all rows were handled. The time is
    // matched down to the minutes, as the seconds vary.
    EXPECT_TRUE(progress.contains(QString("EditFullDatabase: %1 of %1 players in 00:00:").arg(rows)));
    EXPECT_EQ(Value("SELECT count(*) FROM `player export` WHERE OverallPotential IS NULL OR MAXSpeed IS NULL"), "0");

    const QString before = Everything();
    // A second run on a finished table has to fail and leave every cell as it was.
    EXPECT_NE(RunEarlier("EditFullDatabase"), 0);
    EXPECT_EQ(Everything(), before);
}

TEST_F(EarlierToolsTour, CategoriesClubsAndLeaguesFollowTheirRules)
{
    ASSERT_EQ(RunEarlier("EditFullDatabase"), 0);
    const auto row = [this](PlayerId id) {
        // One NULL among the joined columns would make the whole row NULL. The league name goes
        // through quote, so that an empty name ('') can be told from the placeholder ('-').
        return Value("SELECT PlayerType || ' ' || Club || ' ' || TeamName || ' ' || LeagueID || ' ' || "
                     "quote(LeagueName) FROM `player export` WHERE PlayerID = ?",
            {id});
    };
    EXPECT_EQ(row(iconOnly).section(' ', 0, 0), "4");
    // A card that is both takes the icon's category, 4, and not the legend's 3.
    EXPECT_EQ(row(iconAndLegend).section(' ', 0, 0), "4");
    EXPECT_EQ(row(legendOnly).section(' ', 0, 0), "3");
    // A hidden player gets club 0, while one without a club team gets -1; both show '-' as team
    // and league.
    EXPECT_EQ(row(hidden), "0 0 - 0 '-'");
    EXPECT_EQ(row(nationalTeamOnly), "1 -1 - 0 '-'");
    EXPECT_EQ(row(withoutTeam), "1 -1 - 0 '-'");
    EXPECT_EQ(row(unnamedLeague), "1 12 Ridge Rovers 2 ''");
    EXPECT_EQ(row(featured), "2 11 St. Anne's \"Saints\" 1 'Coastal League'");
    EXPECT_EQ(Value("SELECT quote(Continent) FROM `player export` WHERE PlayerID = ?", {withoutCountry}), "NULL");
    // Names with an apostrophe, double quotes and characters outside ASCII must come through the
    // rewriting unchanged.
    EXPECT_EQ(Value("SELECT group_concat(Name, '|') FROM `player export` WHERE PlayerID BETWEEN 206 AND 208"),
        "O'Neil|Kai \"Jet\" Mori|佐藤 翔");
}

TEST_F(EarlierToolsTour, TheLevelCapPassTakesTheStoredOverallAndNamesTheCellsOfOne)
{
    ASSERT_EQ(RunEarlier("EditFullDatabase"), 0);
    {
        // Lives in a block of its own, so this writing connection is gone before the tools open
        // the file.
        DatabaseManager writable;
        writable.Open(file);
        writable.Execute("UPDATE `player export` SET Overall = 48, Age = 20 WHERE PlayerID = ?", {testPlayer});
    }
    // The list has to be fetched first in the same run; CalculateLevelCap alone is refused, as the
    // test of bad input shows.
    ASSERT_EQ(RunEarlier("GetListOfAllPlayers then CalculateLevelCap"), 0);
    int ones = 0;
    for (const auto& row :
        database.QueryGeneric("SELECT Overall, Age, LevelCap, PlayerID, Name FROM `player export`").rows) {
        const int cap = EarlierLevelCapCell(row[0].As<int>(), row[1].As<int>());
        EXPECT_EQ(row[2].As<int>(), cap) << row[3].As<PlayerId>();
        const QString line = QString("check level cap in game %1 %2 - Overall:%3")
                                 .arg(row[4].As<QString>(), row[3].As<QString>(), row[0].As<QString>());
        // The line must be there exactly when the cap is 1, so a missing line and a surplus one
        // both fail.
        EXPECT_EQ(log.Contains(line), cap == 1) << line.toStdString();
        ones += cap == 1 ? 1 : 0;
    }
    // Without enough cells of one, the check of the log lines above would prove little.
    EXPECT_GT(ones, 10);
    // The row changed above, with Overall 48 and Age 20, has to end at 84, which shows that the
    // pass read the stored values.
    EXPECT_EQ(Value("SELECT LevelCap FROM `player export` WHERE PlayerID = ?", {testPlayer}), "84");
}

TEST_F(EarlierToolsTour, TheComparisonsLogThenFlagTheChangedStandardPlayers)
{
    ASSERT_EQ(RunEarlier("EditFullDatabase"), 0);
    const QString built = Everything();
    ASSERT_EQ(Run((Packs() + " earlier CompareDatapacksButton").split(' ')), 0);
    // This command reports differences in the log and leaves the table alone; CompareDataPacks2
    // below is the one that sets flags.
    EXPECT_EQ(Everything(), built);
    const QStringList changed = Logged().filter("DataPack 2 Change: ");
    const QStringList added = Logged().filter("New Player: ");
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_FALSE(added.isEmpty());
    for (const QString& line : changed + added) {
        // The line's last word is the player's identifier, and cards at or above the limit must
        // not be reported.
        EXPECT_LT(line.section(' ', -1).toLongLong(), standardIdLimit) << line.toStdString();
    }
    EXPECT_TRUE(progress.contains(QString("compared, %1 changed, %2 new").arg(changed.size()).arg(added.size())));

    ASSERT_EQ(Run((Packs() + " earlier CompareDataPacks2").split(' ')), 0);
    const QString flagged = Value("SELECT count(*) FROM `player export` WHERE DataPackTwoChange = 1");
    // Logged still holds the first comparison's lines, so the different wording, "DataPack 3
    // Change ", is what singles out this run.
    EXPECT_EQ(flagged, QString::number(Logged().filter("DataPack 3 Change ").size()));
    EXPECT_NE(flagged, "0");
    // Counts whole lines equal to this text, one for each player whose identifier has seven digits
    // or more.
    EXPECT_EQ(Logged().count("Adding 0 to featured players"),
        Value("SELECT count(*) FROM `player export` WHERE PlayerID > 999999").toInt());
}

TEST_F(EarlierToolsTour, TypedIdentifiersAndASinglePlayerRunInOrder)
{
    ASSERT_EQ(RunEarlier("EditFullDatabase"), 0);
    // Descending identifiers give 107, 105, 103, the same order as typed below, so the names can
    // be compared in sequence.
    const QString names = Value("SELECT group_concat(Name, '|') FROM (SELECT Name FROM `player export` WHERE "
                                "PlayerID IN (105, 103, 107) ORDER BY PlayerID DESC)");
    const qsizetype logged = log.Lines().size();
    // The blank after the last identifier is accepted, whereas the doubled blank in the test of
    // bad input is not.
    ASSERT_EQ(Run({"--player-ids", "107 105 103 ", "earlier", "AddPlayersToList", "then", "EditPlayerList"}), 0);
    const QStringList lines = log.Lines().mid(logged);
    EXPECT_EQ(lines.filter("Single player retrieved").size(), 3);
    QStringList finished;
    for (const QString& line : lines.filter("Finished editing ")) {
        // Leaves the name between the two phrases. The closing line has no " in database.", so
        // section gives all of "list of players".
        finished.append(line.section("Finished editing ", 1).section(" in database.", 0, 0));
    }
    EXPECT_EQ(finished, names.split('|') + QStringList {"list of players"});

    const qsizetype before = log.Lines().size();
    ASSERT_EQ(Run({"--single-player", QString::number(testPlayer), "earlier", "SinglePlayerEdit"}), 0);
    const QString name = Value("SELECT Name FROM `player export` WHERE PlayerID = ?", {testPlayer});
    EXPECT_EQ(log.Lines().mid(before),
        (QStringList {"Single player retrieved", name, "Finished editing " + name + " in database."}));
}

TEST_F(EarlierToolsTour, BadInputIsOneClearLineAndChangesNothing)
{
    const QString before = Everything();
    const QString missing = QDir(folder.path()).filePath("absent.db");
    // The cases cover options left out, a pack that does not exist, a number one above the largest
    // 32-bit integer, a word among identifiers, a doubled blank and a command without the list it
    // needs.
    for (const QStringList& words :
        {QStringList {"earlier", "CompareDataPacks"}, {"--datapack-one", missing, "earlier", "CompareDataPacks"},
            {"earlier", "EditPlayerList"}, {"--single-player", "2147483648", "earlier", "SinglePlayerEdit"},
            {"--player-list", "101,x", "earlier", "EditPlayerList"},
            {"--player-ids", "101  102 ", "earlier", "AddPlayersToList"}, {"earlier", "CalculateLevelCap"}}) {
        EXPECT_NE(Run(words), 0) << words.join(' ').toStdString();
        EXPECT_TRUE(progress.contains("tarnix-tools: ")) << progress.toStdString();
    }
    EXPECT_EQ(Everything(), before);

    // Clears away anything an earlier run may have left at this path, so that the check at the end
    // speaks for the runs below.
    QFile::remove(missing);
    const QStringList onMissing {"tarnix-tools", "--database", missing, "earlier", "EditFullDatabase"};
    QFile text(QDir(folder.path()).filePath("notes.db"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no database at all");
    text.close();
    for (const QString& target : {missing, text.fileName()}) {
        QByteArrayList texts {"tarnix-tools", "--database", target.toUtf8(), "earlier", "EditFullDatabase"};
        std::vector<const char*> argv;
        // The pointers lead into the byte arrays of texts, which must stay unchanged until
        // RunTools returns.
        std::ranges::transform(texts, std::back_inserter(argv), &QByteArray::constData);
        testing::internal::CaptureStderr();
        EXPECT_NE(RunTools(static_cast<int>(argv.size()), argv.data()), 0);
        const QString error = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    }
    // Opening a database that is not there must not create it, and the 18 bytes of the text file
    // must stay as written.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QFileInfo(text.fileName()).size(), 18);
}

} // namespace
} // namespace tarnix
