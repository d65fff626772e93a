/*
 * Chooses opposing managers through OppositionManager and checks the name, formation, portrait and
 * opponent markers that result. Managers come from in-memory databases and portraits from a local
 * server. A choice writes the manager's formation into the simulation held by GameplanManager,
 * where the tests read it back. The delay of the first choice is passed by skipping the frozen
 * clock, while portraits need the loop to run until they have settled.
 */
#include "data/Schema.h"
#include "data/UrlHelper.h"
#include "game_plan/GameplanManager.h"
#include "game_plan/OppositionManager.h"
#include "platform/FrameLoop.h"
#include "platform/PictureLoader.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "shell/navigation/Controller.h"
#include "shell/settings/LocalizationController.h"
#include "support/LoopbackServer.h"
#include "support/Printers.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

using namespace std::chrono_literals;
using Transfer = LoopbackServer::Answer::Transfer;

// A real encoded picture, so that a scripted portrait can be decoded; any other body counts as no
// picture.
QByteArray Png()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// Managers 1 to 12 in the player database, whose adaptability is their identifier, each with a 4-2-2-2 whose slot n
/// stands at x = n; manager 50 is only in My Team.
class GamePlanOppositionTest : public testing::Test {
protected:
    GamePlanOppositionTest()
    {
        for (DatabaseManager* database : {&databases.player, &databases.myTeam}) {
            database->Open(":memory:");
            CreatePlayerDatabase(*database);
        }
        for (int id = 1; id <= 12; ++id) {
            AddManager(databases.player, id);
        }
        AddManager(databases.myTeam, 50);
        // Portrait addresses are built from this endpoint, which sends their requests to the local
        // server.
        endpoints.Set("content", server.Address());
    }

    // One identifier serves as coach, team and formation, which is how the three rows belong
    // together.
    static void AddManager(DatabaseManager& database, int id)
    {
        database.Execute(
            "INSERT INTO coaches (Id, Adaptability, coachesName, JapName) VALUES (?1, ?1, 'Coach ' || ?1, 'J' || ?1)",
            {id});
        database.Execute("INSERT INTO teams (TeamId, Coach, Name) VALUES (?1, ?1, 'Club ' || ?1)", {id});
        database.Execute("INSERT INTO formations (formationid) VALUES (?)", {id});
        // Position codes by slot. After the leading 0 they fall into groups of four, two, two and
        // two, the 4-2-2-2 that the labels show.
        constexpr int lineup[] = {0, 1, 1, 2, 3, 5, 5, 6, 7, 12, 12};
        for (int n = 1; n <= 11; ++n) {
            // Column names cannot be bound as values, so the slot number is written into the
            // statement: n = 3 fills Position3F1, LocationX3F1 and LocationY3F1.
            database.Execute(QString("UPDATE formations SET Position%1F1 = ?, LocationX%1F1 = ?, LocationY%1F1 = 50 "
                                     "WHERE formationid = ?")
                                 .arg(n),
                {lineup[n - 1], n, id});
        }
    }
    QString PortraitPath(int id) const { return urls.GetManagerImageUrl(id).path(); }
    // Reads the neutral marker back in the opponent's own frame, so the result compares directly
    // with the LocationX of his slot.
    int OpponentMarkerX(int index)
    {
        const GamePlanSimulation& simulation = *gameplan.Simulation();
        return static_cast<int>(
            simulation.field.Pitch()
                .GetOpponentCoordinates(simulation.field.Team(Side::Opponent)[index].neutral.position)
                .x());
    }
    void Settle()
    {
        // The portrait comes over a connection, so the loop has to run for it; ten seconds is the
        // limit.
        loop.RunUntil([this] { return opposition.PortraitSettled(); }, 10s);
    }

    LoopbackServer server;
    QTemporaryDir folder;
    FrameLoop loop {FrameLoop::FrozenClock()};
    WebClient web;
    PictureLoader pictures {loop, web, folder.path()};
    Endpoints endpoints;
    UrlHelper urls {endpoints};
    Databases databases;
    const SimpleManagerQuery managers {databases};
    StoredSettings settings {folder.filePath("settings.ini")};
    Terms terms {settings};
    LocalizationController localization {settings, terms};
    const OppositionQuery query {managers, localization};
    Controller controller;
    GameplanManager gameplan {loop};
    // Built last from the members above and so destroyed first, while they still exist.
    OppositionManager opposition {loop, query, gameplan, pictures, urls, controller};
};

TEST_F(GamePlanOppositionTest, TheFirstOpeningPicksOneOfTheTenMostAdaptableASecondKeepsHim)
{
    server.Script(PortraitPath(0), {});
    opposition.SelectRandomManagerAtStartup();
    // The choice is made a full second after the call: one millisecond earlier there is still no
    // manager, which reads as 0.
    loop.Skip(999ms);
    EXPECT_EQ(opposition.Id(), 0);
    loop.Skip(1ms);
    const int first = opposition.Id();
    // Adaptability equals the identifier, so the ten highest of 1 to 12 are 3 to 12. Which one is
    // drawn is random, hence the range.
    EXPECT_GE(first, 3);
    EXPECT_LE(first, 12);
    EXPECT_EQ(opposition.Label(), QString("Coach %1\n4-2-2-2").arg(first));
    // Figure i plays slot 11 − i, whose x is its number.
    EXPECT_EQ(OpponentMarkerX(0), 11);
    EXPECT_EQ(OpponentMarkerX(10), 1);
    EXPECT_EQ(gameplan.Simulation()->field.Team(Side::Opponent)[10].tree->Variables().Get<int>("positionInt"), 0);
    // Slot 1 at x = 1 is the keeper and does not count, so the line starts at slot 2.
    EXPECT_EQ(gameplan.Simulation()->field.Globals().Get<int>("opponentDefenseLineXPos"), 2);

    opposition.SelectRandomManagerAtStartup();
    loop.Skip(2s);
    EXPECT_EQ(opposition.Id(), first);
}

TEST_F(GamePlanOppositionTest, AnEmptyDatabaseLeavesTheGamePlanWithoutOpponent)
{
    // Teams and formations stay; without a coach there is nobody to choose from.
    databases.player.Execute("DELETE FROM coaches");
    opposition.SelectRandomManagerAtStartup();
    loop.Skip(1s);
    EXPECT_EQ(opposition.Id(), 0);
    EXPECT_TRUE(opposition.Label().isEmpty());
}

TEST_F(GamePlanOppositionTest, TheNewerChoicesPortraitWinsAndAMissingOneShowsTheGenericFace)
{
    // The first portrait stalls, so its request is still open when manager 5 is chosen. Settling
    // must then depend on the newer request alone.
    server.Script(PortraitPath(4), {.body = Png(), .transfer = Transfer::Stalled});
    server.Script(PortraitPath(5), {.body = Png()});
    opposition.SelectManager(4, false);
    opposition.SelectManager(5, false);
    Settle();
    EXPECT_EQ(opposition.Portrait(), urls.GetManagerImageUrl(5));

    // Not on the server, or not a picture.
    server.Script(PortraitPath(7), {.body = "<html>"});
    // Manager 6 has no scripted answer and 7 gets text. Both must also clear the portrait left by
    // the choice before, while the name is still shown.
    for (const int id : {6, 7}) {
        opposition.SelectManager(id, false);
        Settle();
        EXPECT_TRUE(opposition.Portrait().isEmpty()) << id;
        EXPECT_EQ(opposition.Label().section('\n', 0, 0), QString("Coach %1").arg(id));
    }
}

TEST_F(GamePlanOppositionTest, AMyTeamManagerTakesHisFormationFromThePlayerDatabaseOrKeepsThePreviousShape)
{
    opposition.SelectManager(3, false);
    // Changed after manager 3 was placed. The marker of 1 below, and not 9, shows that the shape
    // on the pitch is kept and formation 3 is not read again for manager 50.
    databases.player.Execute("UPDATE formations SET LocationX1F1 = 9 WHERE formationid = 3");
    localization.EnableJapNames();
    opposition.SelectManager(50, true);
    EXPECT_EQ(opposition.Id(), 50);
    EXPECT_EQ(opposition.Label(), "J50\n4-2-2-2");
    EXPECT_EQ(OpponentMarkerX(10), 1);

    // Manager 99 is in neither database, so the choice before him stands.
    opposition.SelectManager(99, false);
    EXPECT_EQ(opposition.Id(), 50);
}

} // namespace
} // namespace tarnix
