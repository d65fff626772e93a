/*
 * Offers the later edition's table builder as named operations and reports its counts. The
 * operations are bound to the tool's own editor, which Configure fills from the options. Starting
 * clears the player total for the step to come; Progress shows the players walked, and Summary the
 * outcome of a comparison.
 */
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
    // Of these entries only EditDatabasePartTwo is marked as writing nothing, as it just reads the
    // working list; an entry that writes must not carry that mark.
    std::vector<Operation> operations {
        {"EditFullDatabase", {"REDUCE"}, "Recompute every player; REDUCE (true or false) first lowers standard cards",
            calls(&Editor::EditFullDatabase)},
        {"EditPlayerList", {"REDUCE"}, "Recompute the players of --player-list or of AddPlayersToList",
            calls(&Editor::EditPlayerList)},
        {"EditListOfPlayers", {"IDS", "REDUCE"}, "Recompute the players of a text such as \"123 456\"",
            calls(&Editor::RecieveAndEditListOfPlayers)},
        {"RecieveAndEditListOfPlayers", {"IDS", "REDUCE"}, "The same", calls(&Editor::RecieveAndEditListOfPlayers)},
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
        {"EditDatabasePartTwo", {}, "Read the working list", calls(&Editor::EditDatabasePartTwo),
            Operation::writesNothing},
        {"NewCalculateAllOverallRatings", {}, "Write overalls, level cap, category, club and base cost",
            calls(&Editor::NewCalculateAllOverallRatings)},
    };
    std::ranges::move(CoreOperations(editor), std::back_inserter(operations));
    // Pushed before the column additions, because its help ends in a colon that introduces them;
    // that is also why ColumnOperations gets no heading below.
    operations.push_back({"JustAddNewColumns", {}, "Add every derived column but LevelCap; these add them singly:",
        Does([&database] { ColumnCopy::Later().AddNewColumnsToDB(database); })});
    const ColumnCopy& copy = ColumnCopy::Later();
    // The columns come from two lists of the later copy, and both are offered here one by one.
    std::ranges::move(ColumnOperations(copy, copy.members + copy.singly, database), std::back_inserter(operations));
    return operations;
}

} // namespace

// Members are built in the order of the header, so the editor exists when the operations are bound
// to it.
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
    // The identifier is handed on without a cast, unlike in the earlier tool. Without the option
    // the editor keeps the one it has.
    if (const std::optional<PlayerId> single = ConfigureBuilder(editor, options, identifiers64)) {
        editor.SinglePlayerSearchID = *single;
    }
}

void LaterTool::Starting()
{
    // Progress takes zero to mean no walk, so a step that handles no players does not show the
    // count of the one before.
    editor.totalPlayerCount = 0;
}

QString LaterTool::Progress() const
{
    if (editor.totalPlayerCount == 0) {
        return {};
    }
    return CountedOf(editor.playersCompleted, editor.totalPlayerCount, "player") + " in " + editor.stopwatch.Text();
}

QString LaterTool::Summary() const
{
    // Without a comparison there is nothing to sum up; otherwise the text reads, for example, 120
    // compared, 8 changed, 3 new. Starting does not clear these counts.
    if (editor.playersCompared == 0) {
        return {};
    }
    return QString("%1 compared, %2 changed, %3 new")
        .arg(editor.playersCompared)
        .arg(editor.changedPlayers)
        .arg(editor.newPlayers);
}

} // namespace tarnix
