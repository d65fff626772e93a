/*
 * Exposes the new-player finder as command-line operations. The finder works with three objects:
 * the working database, the previous pack's database, which Configure opens when --previous is
 * given, and the editor that recomputes cards. Most operations are bound straight to the finder;
 * the comparison with the previous pack and the identifier conversion go through methods of the
 * tool. The finder keeps the list of new cards in memory, so a search and the steps that use its
 * cards have to share one tool object.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/dev/Zuz22NewPlayerFinder.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <iostream>

namespace tarnix {
namespace {

using Finder = Zuz22NewPlayerFinder;

/// The tool "newplayers": the new-player finder on the working pack.
class NewPlayersTool : public Tool {
public:
    // `previous` and `editor` must be declared before `finder`, which is built from both, and
    // `finder` before `operations`, whose entries keep its address. FindAndInsertNewPlayers and
    // TestCompareTwoLists are two names for one method. ConvertPlayerIDToBaseID is the one entry
    // marked as writing nothing; the others keep the default, which names --database as written.
    explicit NewPlayersTool(DatabaseManager& database)
        : editor(database)
        , finder(database, previous, editor)
        , operations {
              {"FindNewPlayersFromNewDataPack", {}, "Mark the cards that --previous lacks (not categories 2, 3, 6)",
                  Calls(*this, &NewPlayersTool::FindNewPlayersFromNewDataPack)},
              {"FindAndInsertNewPlayers", {}, "Copy the cards of PlayersBin that the player table lacks, and mark them",
                  Calls(finder, &Finder::FindAndInsertNewPlayers)},
              {"TestCompareTwoLists", {}, "The same", Calls(finder, &Finder::FindAndInsertNewPlayers)},
              {"SetPlayerAsNew", {"ID", "NEW"}, "Mark one card when NEW is true",
                  Calls(finder, &Finder::SetPlayerAsNew)},
              {"InsertPlayerFromDifferentDB", {"ID", "NEW"}, "Copy one card from PlayersBin, marked when NEW is true",
                  Calls(finder, &Finder::InsertPlayerFromDifferentDB)},
              {"AddNewColumnToPlayerExport", {}, "Add the column New to the player table",
                  Calls(finder, &Finder::AddNewColumnToPlayerExport)},
              {"ResetNewColumn", {}, "Clear every New mark, earlier packs' too",
                  Calls(finder, &Finder::ResetNewColumn)},
              {"AddNewColumnsToDB", {}, "Add the derived columns to PlayersBin",
                  Calls(finder, &Finder::AddNewColumnsToDB)},
              {"CalculatePlayerOveralls", {},
                  "Recompute the new cards of the search before; it lowers standard cards, again on every run",
                  Calls(finder, &Finder::CalculatePlayerOveralls)},
              {"SetPlayerConditionRatings", {}, "Give the new cards their condition from PlayerWeekly, or C",
                  Calls(finder, &Finder::SetPlayerConditionRatings)},
              {"ConvertPlayerIDToBaseID", {"ID"}, "Print the base identifier of a card",
                  Calls(*this, &NewPlayersTool::ConvertPlayerIDToBaseID), Operation::writesNothing},
              {"DeleteUnwantedTables", {}, "Drop PlayersBin and PlayerWeekly",
                  Calls(finder, &Finder::DeleteUnwantedTables)},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "newplayers"; }
    [[nodiscard]] QString Description() const override
    {
        return "the new-player finder; its searches and the recomputation of their cards belong to one run";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override
    {
        editor.showDebug = options.showDebug;
        editor.gameMode = options.gameMode;
        // Opening is optional here, since operations such as ResetNewColumn can be asked for
        // without a previous pack; the operation that depends on it checks for itself.
        OpenIfGiven(previous, options.previous, options, "--previous");
    }
    // Keeps the total of an earlier recomputation from carrying over into the next operation.
    void Starting() override { editor.totalPlayerCount = 0; }
    [[nodiscard]] int FailedPlayers() const override { return editor.failedPlayers; }
    [[nodiscard]] QString Progress() const override
    {
        // A recomputation comes after a search, when the finder's list is already set, so the
        // builder's progress has to be asked for before the finder's.
        if (QString builder = BuilderProgress(editor); !builder.isEmpty()) {
            return builder;
        }
        if (!finder.newPlayerList) {
            return {};
        }
        // With 3 new cards after 20 searches the text begins "3 new of", then gives the candidate
        // total, then "20 searched" and the number of condition ratings updated.
        return QString("%1 new of %2, %3 searched, %4")
            .arg(finder.newPlayersCount)
            .arg(Counted(finder.totalPlayers, "candidate"))
            .arg(finder.playersSearched)
            .arg(Counted(finder.updatedConditionRatings, "condition"));
    }

private:
    Task<> FindNewPlayersFromNewDataPack()
    {
        // Checked during the call, before the finder is asked for a task, so a forgotten option
        // ends with this message and no search begins.
        RequireOpen(previous, "FindNewPlayersFromNewDataPack needs --previous, the previous data pack's database");
        return finder.FindNewPlayersFromNewDataPack();
    }

    // Works on the number alone and reads no database. The identifier has been parsed by then:
    // text that is not a whole number, or does not fit PlayerId, is refused with
    // std::invalid_argument.
    void ConvertPlayerIDToBaseID(PlayerId id) { std::cout << BasePlayerId(id) << '\n'; }

    DatabaseManager previous;
    Zuz22DatabaseEditor editor;
    Finder finder;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeNewPlayersTool(DatabaseManager& database)
{
    return std::make_unique<NewPlayersTool>(database);
}

} // namespace tarnix
