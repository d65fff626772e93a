/*
 * Offers the scout gathering as two command-line operations, one that prints a player's profile to
 * standard output and one that only counts the visible standard players. `Configure` hands the
 * identifier to the manager before any operation runs, and both operations share that one manager.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/dev/ScoutManager.h"
#include "tools/table_builder/IdentifierText.h"

#include <iostream>

namespace tarnix {
namespace {

/// The tool "scout": the scout tool's gathering, which prints the profile that a calculation would start from.
class ScoutTool : public Tool {
public:
    // `CalculateScouts` is bound to the tool's own method, which prints after gathering, while the
    // count goes straight to the manager.
    explicit ScoutTool(DatabaseManager& database)
        : scout(database)
        , operations {
              {"CalculateScouts", {}, "Print the profile of --player and count the standard players",
                  Calls(*this, &ScoutTool::CalculateScouts), Operation::writesNothing},
              {"GetListOfAllPlayers", {}, "Count the visible standard players",
                  Calls(scout, &ScoutManager::GetListOfAllPlayers), Operation::writesNothing},
          }
    {
    }

    [[nodiscard]] QString Name() const override { return "scout"; }
    [[nodiscard]] QString Description() const override
    {
        return "the scout tool; it gathers a player's profile and calculates nothing";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override
    {
        // Without --player the identifier stays 0 and `CalculateScouts` looks up card 0; the count
        // needs no identifier.
        if (!options.player.isEmpty()) {
            scout.playerID = static_cast<std::int32_t>(ParseIdentifier(options.player, identifiers32));
        }
    }
    [[nodiscard]] QString Progress() const override { return {}; }

private:
    Task<> CalculateScouts()
    {
        // A missing card throws out of this await, so nothing is printed for it.
        co_await scout.CalculateScouts();
        for (const QString& line : scout.Profile()) {
            std::cout << line.toStdString() << '\n';
        }
    }

    // Declared before `operations`, whose initializer uses it: members are built in the order of
    // declaration.
    ScoutManager scout;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeScoutTool(DatabaseManager& database)
{
    return std::make_unique<ScoutTool>(database);
}

} // namespace tarnix
