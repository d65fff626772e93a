/*
 * Puts the later table builder's transfer pass on the command line as a single operation. The tool
 * owns an editor over the shared database, passes the logging option to it and reads progress and
 * failed players back from it.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {
namespace {

/// The tool "teams": the team and league updater, which is the later builder's own transfer pass.
class TeamsTool : public Tool {
public:
    explicit TeamsTool(DatabaseManager& database)
        : editor(database)
        , operations {{"UpdatePlayerTeamsAndLeagues", {},
              "Rewrite club, team and league of the standard cards whose club in PlayersBin differs",
              Calls(editor, &Zuz22DatabaseEditor::EditTeamAndLeagues2)}}
    {
    }

    [[nodiscard]] QString Name() const override { return "teams"; }
    [[nodiscard]] QString Description() const override { return "the team and league updater, from PlayersBin"; }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override { editor.showDebug = options.showDebug; }
    // Naming the operation twice, joined by "then", runs the pass twice on the same editor, so the
    // count has to start again from 0.
    void Starting() override { editor.totalPlayerCount = 0; }
    [[nodiscard]] int FailedPlayers() const override { return editor.failedPlayers; }
    [[nodiscard]] QString Progress() const override { return BuilderProgress(editor); }

private:
    // Must stay above `operations`, whose initializer uses the editor.
    Zuz22DatabaseEditor editor;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeTeamsTool(DatabaseManager& database)
{
    return std::make_unique<TeamsTool>(database);
}

} // namespace tarnix
