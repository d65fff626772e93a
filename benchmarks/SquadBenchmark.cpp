#include "Application.h"
#include "Finger.h"

#include "squad/SlotHandOver.h"
#include "support/WindowDriver.h"
#include "tools/sample_content/Season.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace tarnix {
namespace {

constexpr int settleMs = 1500;

/// Shows the squad screen with a manager and eighteen players, so that the figures include its bindings.
SquadWiring& FullSquad(Application& application)
{
    Scene& scene = *application.scene;
    SquadWiring& squad = scene.squad;
    squad.Button().CategoryButtonClicked();
    QTest::qWait(settleMs);
    const int manager = scene.data.Databases().player.QueryValue<int>("SELECT Id FROM coaches LIMIT 1").value();
    squad.Builder().AddManagerToSquad(scene.managers.Query().Find(manager, ManagerSource::Main).value(), false);
    const std::vector<PlayerId> ids = scene.data.Databases().player.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM `player export` WHERE PlayerType = 1 LIMIT 18");
    for (int slot = 0; slot < squadSlotCount; ++slot) {
        squad.Builder().SelectSlot(slot);
        const Player card = scene.data.Players().SearchPlayerId(ids.at(slot)).value();
        squad.Builder().AddPlayerToSquad(HandOver(card, 10, false, GameMode::Console));
    }
    QTest::qWait(settleMs);
    return squad;
}

/// A finger holds a starter and carries him back and forth between two zones, one move a step, so that each step
/// changes his role and the figures; the tokens keep their size while he is held. Goal: at most 0.30 ms.
void DragATokenAcrossZones(benchmark::State& state)
{
    Application application;
    SquadBuilder& builder = FullSquad(application).Builder();
    QQuickWindow& window = application.scene->Window();
    WindowDriver driver;
    driver.Drive(window);
    const QQuickItem& token = driver.Reveal("pitchSlot5");
    const QQuickItem& field = *token.parentItem();
    // A pitch wider than tall lies on its side, the own goal at the left.
    const bool lying = field.parentItem()->property("lying").toBool();
    const auto at = [&](double across, double up) {
        return (lying ? field.mapToScene({up / 100 * field.width(), across / 100 * field.height()})
                      : field.mapToScene({across / 100 * field.width(), (100 - up) / 100 * field.height()}))
            .toPoint();
    };
    const std::array<QPoint, 2> zones {at(50, 40), at(50, 20)};
    Finger finger(window);
    finger.Press(token.mapToScene({token.width() / 2, token.height() / 3}).toPoint());
    finger.MoveTo(zones[0]);
    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        finger.MoveTo(zones.at(++step % 2));
    }
    const Position role = builder.AllSlots()[5].positionInt;
    const QPoint last = zones.at(++step % 2);
    finger.MoveTo(last);
    if (builder.AllSlots()[5].positionInt == role) {
        state.SkipWithError("the finger did not carry the token across the zones");
    }
    finger.Lift(last);
}
BENCHMARK(DragATokenAcrossZones)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// The same moves called with no token held, as a program could: the tokens size themselves anew on each place, as
/// they do after a drop.
void MoveATokenAcrossZonesUnheld(benchmark::State& state)
{
    Application application;
    SquadBuilder& builder = FullSquad(application).Builder();
    int step = 0;
    for ([[maybe_unused]] auto round : state) {
        builder.DragTo(5, 50, ++step % 2 == 0 ? 20 : 40);
    }
}
BENCHMARK(MoveATokenAcrossZonesUnheld)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// Two taps: a pick and a swap. Goal: at most 2 ms.
void SwapAStarterAndASubstitute(benchmark::State& state)
{
    Application application;
    SquadBuilder& builder = FullSquad(application).Builder();
    for ([[maybe_unused]] auto round : state) {
        builder.Click(10);
        builder.Click(11);
    }
}
BENCHMARK(SwapAStarterAndASubstitute)->Iterations(500)->Unit(benchmark::kMillisecond);

/// A removal and an add into the emptied slot. Goal: at most 2 ms each.
void RemoveAndAddAPlayer(benchmark::State& state)
{
    Application application;
    SquadBuilder& builder = FullSquad(application).Builder();
    const SlotPlayer placed = *builder.AllSlots()[7].occupant;
    for ([[maybe_unused]] auto round : state) {
        builder.SelectSlot(7);
        builder.RemovePlayerFromSquad();
        builder.SelectSlot(7);
        builder.AddPlayerToSquad(placed);
    }
}
BENCHMARK(RemoveAndAddAPlayer)->Iterations(500)->Unit(benchmark::kMillisecond);

/// Goal: at most 20 ms, and at most twice the bare statements in one transaction.
void SaveASquad(benchmark::State& state)
{
    Application application;
    SquadWiring& squad = FullSquad(application);
    for ([[maybe_unused]] auto round : state) {
        squad.Saver().SaveSquad();
    }
}
BENCHMARK(SaveASquad)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The same rows written by hand, for comparison with `SaveASquad`.
void SaveASquadBare(benchmark::State& state)
{
    QTemporaryDir folder;
    DatabaseManager database;
    database.Open(folder.filePath("bare.bytes"));
    const QString columns = SimpleSquadQuery::PlayerColumns().join("`, `");
    database.Execute("CREATE TABLE squads (SquadID, SquadName, Tactic, Tps, Cost, TeamStrength, Date)");
    database.Execute(QString("CREATE TABLE `player export` (`%1`)").arg(columns));
    database.Execute("CREATE TABLE coaches (SquadID, Id, coachesName, a, b, c, d, e, Affinity)");
    database.Execute("CREATE TABLE formations (formationid, " + [] {
        QStringList names;
        for (int i = 0; i < 33; ++i) {
            names.append("c" + QString::number(i));
        }
        return names.join(", ");
    }() + ")");
    for (const char* table : {"squads", "player export", "coaches"}) {
        database.Execute(QString("CREATE INDEX `%1 i` ON `%1` (SquadID)").arg(table));
    }
    database.Execute("CREATE INDEX fi ON formations (formationid)");
    const SqlValues player(SimpleSquadQuery::PlayerColumns().size(), SqlValue(7));
    const QString insertPlayer = QString("INSERT INTO `player export` VALUES (?%1)")
                                     .arg(QString(", ?").repeated(SimpleSquadQuery::PlayerColumns().size() - 1));
    for ([[maybe_unused]] auto round : state) {
        database.Transaction([&] {
            database.Execute("DELETE FROM squads WHERE SquadID = ?", {1});
            database.Execute("DELETE FROM formations WHERE formationid = ?", {1});
            database.Execute("DELETE FROM coaches WHERE SquadID = ?", {1});
            database.Execute("DELETE FROM `player export` WHERE SquadID = ?", {1});
            database.Execute("INSERT INTO squads VALUES (?, ?, ?, ?, ?, ?, ?)", {1, "Squad", 0, 0, 0, 0, "now"});
            for (int slot = 0; slot < squadSlotCount; ++slot) {
                database.Execute(insertPlayer, player);
            }
            database.Execute(
                "INSERT INTO formations VALUES (?" + QString(", ?").repeated(33) + ")", SqlValues(34, SqlValue(1.5)));
            database.Execute("INSERT INTO coaches VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", SqlValues(9, SqlValue(1)));
        });
    }
}
BENCHMARK(SaveASquadBare)->Iterations(100)->Unit(benchmark::kMillisecond);

/// A saved squad of eighteen put back, once the first-open wait is over. Goal: at most 30 ms.
void LoadASquad(benchmark::State& state)
{
    Application application;
    SquadWiring& squad = FullSquad(application);
    squad.Saver().SaveSquad();
    const int id = squad.Saver().SelectedSquad();
    for ([[maybe_unused]] auto round : state) {
        squad.Saver().LoadSQLSquad(id, "Squad");
    }
}
BENCHMARK(LoadASquad)->Iterations(50)->Unit(benchmark::kMillisecond);

/// Goal: at most 100 ms.
void ListTwoHundredSquads(benchmark::State& state)
{
    Application application;
    SquadWiring& squad = FullSquad(application);
    for (int i = 0; i < 200; ++i) {
        squad.Store().AddNewSquad();
    }
    squad.Saver().ShowSquadListPanelScreen();
    QTest::qWait(settleMs);
    for ([[maybe_unused]] auto round : state) {
        squad.Saver().LoadSquadListSql();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ListTwoHundredSquads)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The longest step of a build: one search of a position that the cards only play, at the level cap. Goal: at most
/// 16 ms.
void SearchForASlot(benchmark::State& state)
{
    Application application;
    const SquadPlayerSearch& search = application.scene->squad.PlayerSearch();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(search.Search(
            {.position = Position::SS, .minOverall = 99, .maxOverall = 109, .maxContractCost = 1, .levelCap = true},
            false));
    }
}
BENCHMARK(SearchForASlot)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnix
