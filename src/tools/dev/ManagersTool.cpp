/*
 * Puts the manager comparison on the command line, together with the operation that prepares its
 * column. The working database comes in from outside, while the previous pack's database belongs
 * to the tool and is opened by Configure when --previous is given. The comparison goes through a
 * method of the tool itself, so that a database that was not opened is caught before the editor
 * queries it.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/ManagerDataBaseEditor.h"
#include "tools/dev/OperationCalls.h"

namespace tarnix {
namespace {

/// The tool "managers": the manager change marker of either edition.
class ManagersTool : public Tool {
public:
    // `previous` is declared before `editor`, which keeps a reference to it. It is not open yet at
    // this point, only constructed.
    explicit ManagersTool(DatabaseManager& database)
        : editor(database, previous)
        , operations {
              {"AddNewColumnToDb", {}, "Add the column New to coaches",
                  Calls(editor, &ManagerDataBaseEditor::AddNewColumnToDb)},
              {"StartManagerComparion", {},
                  "Mark each manager new or changed since --previous with 1, the others with 0; an interrupt stops it",
                  Calls(*this, &ManagersTool::StartManagerComparion)},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "managers"; }
    [[nodiscard]] QString Description() const override { return "the manager change marker"; }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override
    {
        OpenIfGiven(previous, options.previous, options, "--previous");
    }
    [[nodiscard]] QString Progress() const override
    {
        // The total is 0 until a run has loaded its rows, and stays 0 if the join finds none, so
        // nothing is shown in either case.
        if (editor.totalManagers == 0) {
            return {};
        }
        return CountedOf(editor.managersCompared, editor.totalManagers, "manager")
            + QString(" compared, %1 new or changed").arg(editor.newManagers);
    }

private:
    Task<> StartManagerComparion()
    {
        RequireOpen(previous, "StartManagerComparion needs --previous, the previous data pack's database");
        return editor.StartManagerComparion();
    }

    DatabaseManager previous;
    ManagerDataBaseEditor editor;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeManagersTool(DatabaseManager& database)
{
    return std::make_unique<ManagersTool>(database);
}

} // namespace tarnix
