#include "tools/dev/LaterTool.h"

#include "tools/dev/BuilderOptions.h"
#include "tools/dev/OperationCalls.h"
#include "tools/table_builder/ColumnCatalogue.h"

namespace tarnix {
namespace {

using Editor = Zuz22DatabaseEditor;

std::vector<Operation> LaterOperations(Editor& editor, DatabaseManager& database)
{
    const auto calls = [&editor](auto method) { return Calls(editor, method); };
    std::vector<Operation> operations {
        {"EditFullDatabase", {"REDUCE"}, "Recompute every player; REDUCE (true or false) first lowers standard cards",
            calls(&Editor::EditFullDatabase)},
        {"EditPlayerList", {"REDUCE"}, "Recompute the players of --player-list or of AddPlayersToList",
            calls(&Editor::EditPlayerList)},
        {"EditListOfPlayers", {"IDS", "REDUCE"}, "Recompute the players of a text such as \"123 456\"",
            calls(&Editor::RecieveAndEditListOfPlayers)},
        {"RecieveAndEditListOfPlayers", {"IDS", "REDUCE"}, "The same", calls(&Editor::RecieveAndEditListOfPlayers)},
        {"AddPlayersToList", {}, "Read --player-ids into the list of EditPlayerList", calls(&Editor::AddPlayersToList)},
        {"EditSinglePlayer", {"ID", "REDUCE"}, "Recompute one player", calls(&Editor::EditSinglePlayer)},
        {"SinglePlayerEdit", {"REDUCE"}, "Recompute the player of --single-player", calls(&Editor::SinglePlayerEdit)},
        {"UpdateAllPlayerTypes", {}, "Write every card's category", calls(&Editor::UpdateAllPlayerTypes)},
        {"UpdatSelectedPlayerTypes", {"FROM", "BELOW"}, "Write the categories of a range of identifiers",
            calls(&Editor::UpdatSelectedPlayerTypes)},
        {"SetTrendingPlayerType", {}, "Mark the trending range", calls(&Editor::SetTrendingPlayerType)},
        {"EditTeamAndLeagues", {}, "Refresh the club and league of standard players",
            calls(&Editor::EditTeamAndLeagues)},
        {"EditTeamAndLeagues2", {}, "Carry transfers over from the table PlayersBin",
            calls(&Editor::EditTeamAndLeagues2)},
        {"EditDatabase", {}, "Add the derived columns to a raw table and fill overalls and level caps",
            calls(&Editor::EditDatabase)},
        {"EditDatabasePartTwo", {}, "Read the working list", calls(&Editor::EditDatabasePartTwo)},
        {"GetListOfAllPlayers", {}, "Read the working list, which the next six walk",
            calls(&Editor::GetListOfAllPlayers)},
        {"NewCalculateAllOverallRatings", {}, "Write overalls, level cap, category, club and base cost",
            calls(&Editor::NewCalculateAllOverallRatings)},
        {"CalculateLevelCap", {}, "Write LevelCap from the built-in table", calls(&Editor::CalculateLevelCap)},
        {"CalculateAllOverallRatings", {}, "Write Overall", calls(&Editor::CalculateAllOverallRatings)},
        {"CalculateAllMaximumOverallRatings", {}, "Write OverallPotential",
            calls(&Editor::CalculateAllMaximumOverallRatings)},
        {"AddBaseContractCostToDB", {}, "Write BaseContractCost", calls(&Editor::AddBaseContractCostToDB)},
        {"CalculateMaxContractCost", {}, "Write MaxContractCost", calls(&Editor::CalculateMaxContractCost)},
        {"CompareDataPacks", {}, "Flag the changes since --datapack-one", calls(&Editor::CompareDataPacks)},
        {"CompareDatapacksButton", {}, "The same", calls(&Editor::CompareDataPacks)},
        {"CompareDataPacks2", {}, "Flag the changes since --datapack-two", calls(&Editor::CompareDataPacks2)},
        {"DropTableFromSqliteFile", {}, "Drop playerAssignments from --datapack-one",
            calls(&Editor::DropTableFromSqliteFile)},
        {"AddOverallValue", {}, "Set the overall of test player 811 to 87", calls(&Editor::AddOverallValue)},
        {"TESTCheckUpdatedDatabase", {}, "Make test player 811 the working list and print his overall",
            calls(&Editor::TESTCheckUpdatedDatabase)},
        {"JustAddNewColumns", {}, "Add every derived column but LevelCap; these add them singly:", Does([&database] {
             ColumnCopy::Later().AddNewColumnsToDB(database);
         })},
    };
    const ColumnCopy& copy = ColumnCopy::Later();
    for (const QString& member : copy.members + copy.singly) {
        operations.push_back({member, {}, {}, Does([&database, &copy, member] { copy.Add(database, member); })});
    }
    return operations;
}

} // namespace

LaterTool::LaterTool(DatabaseManager& database)
    : editor(database)
    , operations(LaterOperations(editor, database))
{
}

QString LaterTool::Description() const
{
    return "the table builder of the later edition";
}

void LaterTool::Configure(const ToolOptions& options)
{
    if (const std::optional<PlayerId> single = ConfigureBuilder(editor, options, identifiers64)) {
        editor.SinglePlayerSearchID = *single;
    }
}

void LaterTool::Starting()
{
    editor.totalPlayerCount = 0;
}

QString LaterTool::Progress() const
{
    if (editor.totalPlayerCount == 0) {
        return {};
    }
    return QString("%1 of %2 players in %3")
        .arg(editor.playersCompleted)
        .arg(editor.totalPlayerCount)
        .arg(editor.stopwatch.Text());
}

QString LaterTool::Summary() const
{
    if (editor.playersCompared == 0) {
        return {};
    }
    return QString("%1 compared, %2 changed, %3 new")
        .arg(editor.playersCompared)
        .arg(editor.changedPlayers)
        .arg(editor.newPlayers);
}

} // namespace tarnix
