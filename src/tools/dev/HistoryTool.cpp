/*
 * Runs the data-pack history editor between the given player database, which it reads, and a
 * history database that the tool owns. Configure must open the history before an operation runs;
 * for a writing run it also lends an index, which Finish takes back. The editor keeps the counts
 * that Progress shows.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/DatapackHistoryEditor.h"
#include "tools/dev/OperationCalls.h"
#include "tools/table_builder/BulkWriting.h"

namespace tarnix {
namespace {

/// The tool "history": the data-pack history editor.
class HistoryTool : public Tool {
public:
    // The editor takes the history by reference before it is opened; Configure opens it later.
    explicit HistoryTool(DatabaseManager& database)
        : editor(database, history)
        , operations {
              {"ChangedPlayerCount", {}, "Count the players flagged DataPackOneChange and reset the written count",
                  Calls(editor, &DatapackHistoryEditor::ChangedPlayerCount), Operation::writesNothing},
              {"StartDPStuff", {"GAMEYEAR", "VERSION", "ID"},
                  "Append to --history the previous card of each flagged player, labelled; a repeated run appends "
                  "again",
                  Calls(editor, &DatapackHistoryEditor::StartDPStuff), {"--history"}},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "history"; }
    [[nodiscard]] QString Description() const override
    {
        return "the data-pack history editor, from the table previousDP of --history";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }

    void Configure(const ToolOptions& options) override
    {
        if (options.history.isEmpty()) {
            throw std::invalid_argument("the tool history needs --history, the data-pack history database");
        }
        OpenExisting(history, options.history, options, "--history");
        // A run that only counts never looks into previousDP, so it needs no index and gets none.
        if (options.written.contains("--history")) {
            bulk.emplace(history);
            // Each previous card is looked up by identifier; the index goes again when the run ends.
            bulk->Lend("previousDP", "PlayerID");
        }
    }

    // The argument makes no difference: a lent index is taken back either way.
    void Finish(bool) override
    {
        if (bulk) {
            bulk->Finish();
        }
    }

    [[nodiscard]] QString Progress() const override
    {
        return Counted(editor.completed, "history row") + " written of " + Counted(editor.total, "changed player");
    }

private:
    // Declared before the bulk writing and the editor, which are built on it, so it is there
    // before them and destroyed after them.
    DatabaseManager history;
    std::optional<BulkWriting> bulk;
    DatapackHistoryEditor editor;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeHistoryTool(DatabaseManager& database)
{
    return std::make_unique<HistoryTool>(database);
}

} // namespace tarnix
