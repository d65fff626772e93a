/*
 * Exposes the level-cap updater as command-line operations on the working database. Each entry of
 * `operations` binds a name and its parameters to an updater method. The updater shares the tool's
 * editor, which Configure sets up and which does the recomputation. Progress and FailedPlayers
 * read their figures from these two objects.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/LevelCapUpdater.h"
#include "tools/dev/OperationCalls.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {
namespace {

using Updater = LevelCapUpdater;

/// The tool "levelcaps": the level-cap updater on the working pack.
class LevelCapsTool : public Tool {
public:
    // The members are initialised in the order of their declaration, which must stay editor,
    // updater, operations: the updater keeps a reference to the editor, and each operation a
    // pointer to the updater. Parameter names have to match the method's parameters in number and
    // order. VARIATION and BOOST are both read as true or false, so swapping them would still
    // compile but copy the wrong column.
    explicit LevelCapsTool(DatabaseManager& database)
        : editor(database)
        , updater(database, editor)
        , operations {
              {"UpdateItalianPlayersCost", {}, "Copy the cost of each player of the table random from levelCapDB",
                  Calls(updater, &Updater::UpdateItalianPlayersCost)},
              {"AddInitialLevelCapAndCostForAllPlayers", {}, "Every card: level cap and cost, or 5 and 0",
                  Calls(updater, &Updater::AddInitialLevelCapAndCostForAllPlayers)},
              {"UpdateLevelCapAndCostForNewPlayers", {}, "The new standard cards",
                  Calls(updater, &Updater::UpdateLevelCapAndCostForNewPlayers)},
              {"UpdateLevelCapAndCostForBasePlayers", {}, "The standard cards",
                  Calls(updater, &Updater::UpdateLevelCapAndCostForBasePlayers)},
              {"UpdateLevelCapAndCostForFeaturedPlayers", {}, "Categories 2, 3 and 6, with their variation",
                  Calls(updater, &Updater::UpdateLevelCapAndCostForFeaturedPlayers)},
              {"UpdateLevelCapAndCostForLegendsPlayers", {}, "Categories 4, 5, 7 and 8, with their variation",
                  Calls(updater, &Updater::UpdateLevelCapAndCostForLegendsPlayers)},
              {"UpdateLevelCapAndCostForAllPlayersInLevelcapdb", {"VARIATION", "BOOST"},
                  "Every row of levelCapDB in turn, with its variation and boost when asked",
                  Calls(updater, &Updater::UpdateLevelCapAndCostForAllPlayersInLevelcapdb)},
              {"CalculatePlayerOveralls", {"REDUCE"},
                  "Recompute the cards of the run before; REDUCE lowers standard cards, again on every run",
                  Calls(updater, &Updater::CalculatePlayerOveralls)},
              {"DeleteUnwantedTables", {}, "Drop levelCapDB", Calls(updater, &Updater::DeleteUnwantedTables)},
              {"AddNewColumnsToDB", {}, "Add the derived columns to the player table",
                  Calls(updater, &Updater::AddNewColumnsToDB)},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "levelcaps"; }
    // The list of touched cards lives only in this object's updater. In a later command the
    // updater starts without one, and CalculatePlayerOveralls throws.
    [[nodiscard]] QString Description() const override
    {
        return "the level-cap updater, from the table levelCapDB; a run and the recomputation of its cards belong "
               "to one command";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override
    {
        editor.showDebug = options.showDebug;
        editor.gameMode = options.gameMode;
    }
    // Clears the total left in the editor by an earlier recomputation.
    void Starting() override { editor.totalPlayerCount = 0; }
    // Counts the builder's failures only. A card without a staged row takes the defaults and does
    // not count as failed.
    [[nodiscard]] int FailedPlayers() const override { return editor.failedPlayers; }
    [[nodiscard]] QString Progress() const override
    {
        // The builder is asked first because `newPlayerList` stays set after a run; the updater's
        // finished counts would otherwise hide the recomputation that follows.
        if (QString builder = BuilderProgress(editor); !builder.isEmpty()) {
            return builder;
        }
        if (!updater.newPlayerList) {
            return {};
        }
        return CountedOf(updater.playersCompleted, updater.totalPlayers, "player");
    }

private:
    Zuz22DatabaseEditor editor;
    Updater updater;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeLevelCapsTool(DatabaseManager& database)
{
    return std::make_unique<LevelCapsTool>(database);
}

} // namespace tarnix
