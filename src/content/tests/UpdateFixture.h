/*
 * Sets up the content update for tests: a loopback server with scripted answers, a temporary data
 * folder, and `AppRun`, which wires one update to its services. `Publish` scripts a full set of
 * answers, `Begin` starts an update on a folder, and `Start` also waits for it to settle; a test
 * then reads `Card`, `texts` or the server's requests. Runs follow one another on the same folder,
 * and `TearDown` closes the last one before it compares the user's files.
 */
#pragma once

#include "content/update/DirectoryCleaner.h"
#include "content/update/LiveUpdate.h"
#include "data/Schema.h"
#include "platform/Bundle.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TestCard.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tarnix {

/// One start of the application, as far as the content update goes.
struct AppRun {
    AppRun(const QString& path, const Endpoints& endpoints)
        : folder(path)
        , update(context, endpoints, PlatformKind::Desktop, databases, panel)
    {
        update.updatePlayerConditionRatings = [this] { ++myTeamRefreshes; };
        // The signal may come again with the same text, so a text is noted only when it differs
        // from the last one.
        QObject::connect(&panel, &UpdatePanel::changed, [this] {
            if (!panel.progressText.isEmpty() && !texts.endsWith(panel.progressText)) {
                texts.append(panel.progressText);
            }
        });
    }

    /// Until the update is over or waits for the user.
    void Settle()
    {
        // Either the panel is gone or it shows a failure and waits for a button; in both cases the
        // update must be idle too.
        ASSERT_TRUE(loop.RunUntil([this] { return (!panel.shown || panel.failed) && !update.IsBusy(); }));
    }

    void Answer(void (UpdatePanel::*button)())
    {
        ASSERT_TRUE(panel.failed) << panel.progressText.toStdString();
        (panel.*button)();
        Settle();
    }

    /// The test card's name, which is its database's version, with its level cap and its potential.
    QString Card()
    {
        return databases.player
            .QueryValue<QString>("SELECT printf('%s %d %d', Name, LevelCap, OverallPotential) FROM `player export`")
            .value_or("empty");
    }

    // Members are built from the top down and destroyed from the bottom up. `context` and `update`
    // are handed members above them, so this order must stay.
    FrameLoop loop;
    DataFolder folder;
    StoredSettings settings {folder.SettingsFile("tarnix.ini")};
    WebClient web;
    DirectoryCleaner cleaner {folder};
    UpdateContext context {loop, folder, settings, web, cleaner};
    Databases databases;
    UpdatePanel panel;
    LiveUpdate update;
    QStringList texts;
    int myTeamRefreshes = 0;
};

/// A content server with version "v1", and a data folder with the user's own files, which no test may change.
class UpdateFixture : public testing::Test {
protected:
    // One server plays both hosts, so the path alone tells a main request from a backup one.
    static constexpr auto controlPath = "/quorvel22/database/TESTdatabase.xml";
    static constexpr auto backupControlPath = "/database/TESTdatabase.xml";
    static constexpr auto levelCapPath = "/quorvel22/database/jsonupdate/players.json";
    static constexpr auto boostPath = "/quorvel22/database/jsonupdate/playerboost.json";

    UpdateFixture()
    {
        for (const char* name : {"content", "backup", "older-content"}) {
            endpoints.Set(name, server.Address());
        }
        // Each file holds its own name, so a changed or missing one shows.
        for (const QString& name : OwnFiles()) {
            WriteFile(data.filePath(name), name.toUtf8());
        }
        Publish("v1");
    }

    void TearDown() override
    {
        run.reset();
        ExpectOwnFilesUntouched(data.path());
    }

    static QStringList OwnFiles()
    {
        return QStringList(stores::all.begin(), stores::all.end()) << "club5.bytes-journal"
                                                                   << "videoAssetBundle"
                                                                   << "TOTW.xml";
    }

    static void ExpectOwnFilesUntouched(const QString& folder)
    {
        for (const QString& name : OwnFiles()) {
            EXPECT_EQ(ReadFile(folder + '/' + name), name.toUtf8());
        }
    }

    QByteArray Database(const QString& version)
    {
        // A new number for each call, so that the tables are created in an empty file.
        const QString file = scratch.filePath(QString::number(++scratchFiles));
        DatabaseManager database;
        database.Open(file);
        CreatePlayerDatabase(database);
        Player card = TestCard();
        card.Name = version;
        // Differs from the feed's 30, so a test can see whether the feed was applied.
        card.LevelCap = 1;
        Insert(database, "player export", Player::TableColumns(), card);
        return ReadFile(file);
    }

    QByteArray Zip(const QString& version, const QByteArray& database)
    {
        Bundle::Write(scratch.filePath("zip"), {{version + ".bytes", database}, {"TOTW.xml", "<root/>"}});
        return ReadFile(scratch.filePath("zip"));
    }

    QByteArray Control(const QString& version, const QString& previous = "p1", int feedVersion = 1)
    {
        const QString pack = "<%1><Version>%2</Version><url>%3</url><NewVersionName/><OldVersionName/></%1>";
        // Three arguments at once fill all the placeholders; the chained calls fill the lowest one
        // left each time, so the number becomes the version and the empty text the url.
        return ("<r>" + pack.arg("Database", version, server.Address("/main"))
            + pack.arg("MaxLevelUpdate").arg(feedVersion).arg("")
            + pack.arg("PlayerBoostUpdate").arg(feedVersion).arg("")
            + pack.arg("PreviousDP", previous, server.Address("/previous"))
            + pack.arg("DPHistory", "h1", server.Address("/history")) + "</r>")
            .toUtf8();
    }

    void Publish(const QString& version, const QString& previous = "p1")
    {
        // Drops the former answers and requests, so a test's own script must come after this call.
        server.Reset();
        server.Script(controlPath, {Control(version, previous)});
        server.Script("/main", {Zip(version, Database(version))});
        server.Script("/previous", {Zip(previous, Database(previous))});
        server.Script("/history", {Zip("h1", Database("h1"))});
        // Card 7 is the test card; the second entry has no cap and no card in the database.
        server.Script(levelCapPath, {R"({"players": [{"PlayerID": 7, "LevelCap": 30}, {"PlayerID": 404}]})"});
        server.Script(boostPath, {R"({"playerboosts": [{"BoostID": 9, "Dribbling": 3}, {"BoostID": 9, "Speed": 1}]})"});
    }

    AppRun& Begin(const QString& path)
    {
        // Assigning alone would build the new run while the old one still has the folder's
        // databases open.
        run.reset();
        run = std::make_unique<AppRun>(path, endpoints);
        run->update.Start();
        return *run;
    }

    AppRun& Start()
    {
        Begin(data.path()).Settle();
        return *run;
    }

    LogCapture log;
    LoopbackServer server;
    Endpoints endpoints;
    QTemporaryDir data;
    QTemporaryDir scratch;
    int scratchFiles = 0;
    std::unique_ptr<AppRun> run;
};

} // namespace tarnix
