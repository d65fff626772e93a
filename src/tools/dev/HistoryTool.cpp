#include "tools/dev/DataPackTools.h"

#include "tools/dev/DatapackHistoryEditor.h"
#include "tools/dev/OperationCalls.h"
#include "tools/table_builder/BulkWriting.h"

namespace tarnix {
namespace {

/// The tool "history": the data-pack history editor.
class HistoryTool : public Tool {
public:
    explicit HistoryTool(DatabaseManager& database)
        : editor(database, history)
        , operations {
              {"ChangedPlayerCount", {}, "Count the players flagged DataPackOneChange and reset the written count",
                  Calls(editor, &DatapackHistoryEditor::ChangedPlayerCount)},
              {"StartDPStuff", {"GAMEYEAR", "VERSION", "ID"},
                  "Append to --history the previous card of each flagged player, labelled; a repeated run appends "
                  "again",
                  Calls(editor, &DatapackHistoryEditor::StartDPStuff)},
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
        OpenExisting(history, options.history);
        bulk.emplace(history);
        // Each previous card is looked up by identifier; the index goes again when the run ends.
        if (history.QueryValue<int>("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'previousDP'")
            && !history.QueryValue<int>("SELECT 1 FROM pragma_index_list('previousDP')")) {
            history.Execute("CREATE INDEX `lent previousDP by PlayerID` ON previousDP (PlayerID)");
            lentIndex = true;
        }
    }

    void Finish(bool) override
    {
        if (std::exchange(lentIndex, false)) {
            history.Execute("DROP INDEX IF EXISTS `lent previousDP by PlayerID`");
        }
        if (bulk) {
            bulk->Finish();
        }
    }

    [[nodiscard]] QString Progress() const override
    {
        return QString("%1 history rows written of %2 changed players").arg(editor.completed).arg(editor.total);
    }

private:
    DatabaseManager history;
    std::optional<BulkWriting> bulk;
    bool lentIndex = false;
    DatapackHistoryEditor editor;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeHistoryTool(DatabaseManager& database)
{
    return std::make_unique<HistoryTool>(database);
}

} // namespace tarnix
