#include "tools/dev/EarlierTool.h"

#include "tools/dev/BuilderOptions.h"
#include "tools/dev/OperationCalls.h"
#include "tools/table_builder/ColumnCatalogue.h"

namespace tarnix {
namespace {

using Editor = DataBaseEditor;

std::vector<Operation> EarlierOperations(Editor& editor, DatabaseManager& database)
{
    const auto calls = [&editor](auto method) { return Calls(editor, method); };
    std::vector<Operation> operations {
        {"EditFullDatabase", {}, "Add the 64 derived columns to a raw table and compute every player",
            calls(&Editor::EditFullDatabase)},
        {"EditDatabase", {}, "Phase one: add the columns but PlayerType, then every player's overall step",
            calls(&Editor::EditDatabase)},
        {"EditDatabasePartTwo", {}, "Phase two: every player's maximum step", calls(&Editor::EditDatabasePartTwo)},
        {"SinglePlayerEdit", {}, "Compute the player of --single-player, a step a second",
            calls(&Editor::SinglePlayerEdit)},
        {"EditSinglePlayer", {"ID"}, "Compute one player", calls(&Editor::EditSinglePlayer)},
        {"AddPlayersToList", {}, "Read --player-ids into the list of EditPlayerList", calls(&Editor::AddPlayersToList)},
        {"EditPlayerList", {}, "Compute the players of AddPlayersToList or --player-list",
            calls(&Editor::EditPlayerList)},
        {"GetListOfAllPlayers", {}, "Read the working list, which the passes below walk",
            calls(&Editor::GetListOfAllPlayers)},
        {"NewCalculateAllOverallRatings", {}, "Overall, level cap, category, club, league, base cost, 13 overalls",
            calls(&Editor::NewCalculateAllOverallRatings)},
        {"NewCalculateAllMaximumOverallRatings", {}, "Potential, maximum cost, MAX abilities and overalls",
            calls(&Editor::NewCalculateAllMaximumOverallRatings)},
        {"CalculateAllOverallRatings", {}, "Write Overall", calls(&Editor::CalculateAllOverallRatings)},
        {"CalculateAllMaximumOverallRatings", {}, "Write OverallPotential",
            calls(&Editor::CalculateAllMaximumOverallRatings)},
        {"CalculateLevelCap", {}, "Write LevelCap from the built-in table by the stored overall",
            calls(&Editor::CalculateLevelCap)},
        {"AddBaseContractCostToDB", {}, "Write BaseContractCost", calls(&Editor::AddBaseContractCostToDB)},
        {"CalculateMaxContractCost", {}, "Write MaxContractCost", calls(&Editor::CalculateMaxContractCost)},
        {"CompareDatapacksButton", {}, "Log the standard players changed or new since --datapack-one",
            calls(&Editor::CompareDatapacksButton)},
        {"CompareDataPacks", {}, "The same", calls(&Editor::CompareDataPacks)},
        {"CompareDataPacks2", {}, "Flag the changes since --datapack-two", calls(&Editor::CompareDataPacks2)},
        {"DropTableFromSqliteFile", {}, "Drop playerAssignments from --datapack-one",
            calls(&Editor::DropTableFromSqliteFile)},
        {"AddOverallValue", {}, "Set the overall of test player 811 to 87", calls(&Editor::AddOverallValue)},
        {"TESTCheckUpdatedDatabase", {}, "Make test player 811 the working list and print his overall",
            calls(&Editor::TESTCheckUpdatedDatabase)},
    };
    const ColumnCopy& copy = ColumnCopy::Earlier();
    for (const QString& member : copy.members) {
        operations.push_back({member, {}, member == copy.members.first() ? "Each adds its columns:" : QString(),
            Does([&database, &copy, member] { copy.Add(database, member); })});
    }
    return operations;
}

} // namespace

EarlierTool::EarlierTool(DatabaseManager& database)
    : editor(database)
    , operations(EarlierOperations(editor, database))
{
}

QString EarlierTool::Description() const
{
    return "the table builder of the earlier edition";
}

void EarlierTool::Configure(const ToolOptions& options)
{
    if (const std::optional<PlayerId> single = ConfigureBuilder(editor, options, identifiers32)) {
        editor.SinglePlayerSearchID = static_cast<int>(*single);
    }
}

QString EarlierTool::Progress() const
{
    QString line = QString("%1 of %2 players").arg(editor.playersCompleted).arg(editor.totalPlayerCount);
    if (const QString timer = editor.stopwatch.Text(); !timer.isEmpty()) {
        line += " in " + timer;
    }
    return line
        + QString("; %1 of %2 compared, %3 changed, %4 new")
              .arg(editor.playersCompared)
              .arg(editor.TotalPlayers)
              .arg(editor.changedPlayers)
              .arg(editor.newPlayers);
}

} // namespace tarnix
