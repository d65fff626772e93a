/*
 * Drives the editing steps over one player, a given list or the whole table. Runs that need new
 * columns add them first, then the required columns are checked, and only then are rows read and
 * changed. Steps hand results to each other through the database, so the player is read again
 * between them. List, single and full-table runs count failures per player, while the pass over
 * the working list calls its step directly.
 */
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/TableBuilder.h"

namespace tarnix {

using namespace std::chrono_literals;

std::optional<Player> TableBuilder::SelectPlayer(PlayerId id)
{
    Report("Single player retrieved");
    std::optional<Player> player = FindPlayer(id);
    if (!player && edition.missingPlayerEnds) {
        throw std::runtime_error("player " + std::to_string(id) + " is not in the table");
    }
    Report(player ? player->Name : QString("****** PLAYER ID %1 MISSING *********").arg(id));
    return player;
}

// Stops at the first failed step, so later steps do not build on missing results. The first step
// uses the row the caller has read; the others need a fresh one, because the step before may have
// changed it.
bool TableBuilder::AttemptSteps(Player player, const std::vector<PlayerStep>& steps)
{
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (!AttemptPlayer(
                player.PlayerID, [&] { steps[step](step == 0 ? player : ExistingPlayer(player.PlayerID)); })) {
            return false;
        }
    }
    return true;
}

Task<bool> TableBuilder::ListRun(std::vector<PlayerId> ids, std::vector<PlayerStep> steps)
{
    RequireColumns(edition.readColumns);
    // `failedPlayers` also holds failures of earlier runs, so only its growth counts: 2 before and
    // 3 after gives false.
    const int failedBefore = failedPlayers;
    co_await Walk(std::move(ids), [&](PlayerId id) {
        if (std::optional<Player> player = SelectPlayer(id)) {
            // Copied because the player is moved into `AttemptSteps` before the closing line needs
            // the name.
            const QString name = player->Name;
            if (AttemptSteps(std::move(*player), steps)) {
                Report("Finished editing " + name + " in database.");
            }
        }
    });
    Report("Finished editing list of players");
    co_return failedPlayers == failedBefore;
}

Task<> TableBuilder::SingleRun(PlayerId id, std::vector<PlayerStep> steps)
{
    RequireColumns(edition.readColumns);
    // Checks that the player exists and supplies the name for the closing line; each step reads
    // its own row after the pause.
    const std::optional<Player> player = SelectPlayer(id);
    if (!player) {
        co_return;
    }
    bool written = true;
    for (const PlayerStep& step : steps) {
        co_await Wait(1s);
        if (!AttemptPlayer(id, [&] { step(ExistingPlayer(id)); })) {
            written = false;
            break;
        }
    }
    co_await Wait(1s);
    if (written) {
        Report("Finished editing " + player->Name + " in database.");
    }
}

Task<> TableBuilder::FullTableRun(std::vector<PlayerStep> steps)
{
    // Restarted before the columns are added, so the time includes that work.
    stopwatch.Restart();
    playersCompleted = 0;
    // Must precede the check below, which may ask for columns added here. It fails at a column
    // that is there already, so the table must not yet have those of `fullTableMembers`.
    edition.columns.Add(dbManager, edition.fullTableMembers);
    RequireColumns(edition.readColumns);
    Debug("List of all player retrieved");
    std::vector<PlayerId> ids = dbManager.QueryColumn<PlayerId>("SELECT PlayerID FROM `player export`");
    co_await Walk(std::move(ids), [&](PlayerId id) {
        Player player = ExistingPlayer(id);
        Debug(player.Name);
        if (AttemptSteps(std::move(player), steps)) {
            Debug("Player Edited");
        }
    });
    Report("Finished editing list of players");
}

Task<> TableBuilder::StepPass(PlayerStep step, const char* opening, QStringList closing)
{
    RequireColumns(edition.readColumns);
    Debug(opening);
    // `WorkingList` throws if no list has been read; `TwoPhaseRun` loads it just before.
    co_await Walk(WorkingList(), [&](const Listed& listed) { step(ExistingPlayer(listed.PlayerID)); });
    for (const QString& line : closing) {
        Debug(line);
    }
}

Task<> TableBuilder::TwoPhaseRun(PlayerStep step, const char* opening, QStringList closing)
{
    edition.columns.Add(dbManager, edition.twoPhaseMembers);
    co_await Wait(3s);
    co_await LoadWorkingList();
    co_await StepPass(std::move(step), opening, std::move(closing));
}

Task<> TableBuilder::LoadWorkingList()
{
    GetListOfAllPlayers();
    co_await Wait(3s);
}

} // namespace tarnix
