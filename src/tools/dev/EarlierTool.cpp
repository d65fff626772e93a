/*
 * Offers the earlier edition's table builder as a list of named operations and reports how far it
 * has come. EarlierOperations binds the commands to the tool's own editor, and Configure passes
 * that editor the options. Starting clears its player total and Progress reads its counters, so
 * the editor is the state they all share.
 */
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
        {"EditDatabase", {},
            "Phase one: the columns but PlayerType (on a raw table run AddPlayerTypeToDatabase first), then the "
            "overall step",
            calls(&Editor::EditDatabase)},
        {"EditDatabasePartTwo", {}, "Phase two: every player's maximum step", calls(&Editor::EditDatabasePartTwo)},
        {"SinglePlayerEdit", {}, "Compute the player of --single-player", calls(&Editor::SinglePlayerEdit)},
        {"EditSinglePlayer", {"ID"}, "Compute one player", calls(&Editor::EditSinglePlayer)},
        {"EditPlayerList", {}, "Compute the players of AddPlayersToList or --player-list",
            calls(&Editor::EditPlayerList)},
        {"NewCalculateAllOverallRatings", {}, "Overall, level cap, category, club, league, base cost, 13 overalls",
            calls(&Editor::NewCalculateAllOverallRatings)},
        {"NewCalculateAllMaximumOverallRatings", {}, "Potential, maximum cost, MAX abilities and overalls",
            calls(&Editor::NewCalculateAllMaximumOverallRatings)},
    };
    // The lists are joined in order: the edition's own operations, the shared ones, then the
    // column additions. The heading lands on the first column addition, so nothing may come
    // between it and the rest.
    std::ranges::move(CoreOperations(editor), std::back_inserter(operations));
    const ColumnCopy& copy = ColumnCopy::Earlier();
    std::ranges::move(
        ColumnOperations(copy, copy.members, database, "Each adds its columns:"), std::back_inserter(operations));
    return operations;
}

} // namespace

// The operations are bound to the editor and need it built first, which the order of the members
// ensures.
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
        // The values of identifiers32 have to fit an int for this cast to keep them. Without the
        // option the editor's identifier stays as it was.
        editor.SinglePlayerSearchID = static_cast<int>(*single);
    }
}

void EarlierTool::Starting()
{
    editor.totalPlayerCount = 0;
}

QString EarlierTool::Progress() const
{
    QStringList parts;
    if (editor.totalPlayerCount > 0) {
        parts.append(CountedOf(editor.playersCompleted, editor.totalPlayerCount, "player"));
        if (const QString timer = editor.stopwatch.Text(); !timer.isEmpty()) {
            parts.last() += " in " + timer;
        }
    }
    // Either count is enough, so a comparison shows as soon as its total is known: 0 of 200
    // compared, 0 changed, 0 new.
    if (editor.playersCompared > 0 || editor.TotalPlayers > 0) {
        parts.append(QString("%1 of %2 compared, %3 changed, %4 new")
                         .arg(editor.playersCompared)
                         .arg(editor.TotalPlayers)
                         .arg(editor.changedPlayers)
                         .arg(editor.newPlayers));
    }
    return parts.join("; ");
}

} // namespace tarnix
