/*
 * Fills derived columns of `player export` for every player in the working list, one column per
 * pass. The list must have been read beforehand, but each pass reads the full row again, so it
 * works with what earlier passes stored. Overall ratings therefore come before level caps and base
 * costs, and level caps before maximum contract costs.
 */
#include "ratings/PlayerFormCalculator.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/LevelCapTable.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder/TableBuilder.h"

namespace tarnix {

Task<> TableBuilder::CalculateLevelCap()
{
    Report(QString::number(WorkingList().size()));
    Report("Started Level Cap Calculations");
    co_await Walk(WorkingList(), [this](const Listed& listed) {
        // The cap follows from the row as it is now; `listed.Overall` in the line below dates from
        // when the list was read.
        const Player player = ExistingPlayer(listed.PlayerID);
        const int cap = edition.levelCap(player.Overall, player.Age);
        RowUpdate().Set("LevelCap", cap).Run(dbManager, listed.PlayerID);
        // The value is stored either way. With a function such as `SetLevelCapToTwo`, which puts 2
        // in this cell's place, the line does not appear.
        if (cap == noLevelCap) {
            Report("check level cap in game " + listed.Name
                + QString(" %1 - Overall:%2").arg(listed.PlayerID).arg(listed.Overall));
        }
        Report("LevelCap Value Changed");
    });
    Report("LevelCap Calculation Finished");
}

// `value` is taken by copy, so it stays in the coroutine's frame after the calling method has
// returned. The three texts are only pointers and must outlive the pass, as string literals do.
Task<> TableBuilder::ColumnPass(
    const char* opening, const char* column, const char* written, std::function<int(const Player&)> value)
{
    Report(opening);
    co_await Walk(WorkingList(), [&](const Listed& listed) {
        std::optional<Player> player = FindPlayer(listed.PlayerID);
        if (!player && edition.missingPlayerEnds) {
            // Reads once more only to throw the usual error for a missing player; in other
            // editions the player gets no update.
            player = ExistingPlayer(listed.PlayerID);
        }
        if (player) {
            RowUpdate().Set(column, value(*player)).Run(dbManager, listed.PlayerID);
        }
        Report(written);
    });
}

Task<> TableBuilder::CalculateAllOverallRatings()
{
    return ColumnPass("Started Overall Rating Calculations", "Overall", "Overall Value Changed",
        [](const Player& player) { return PlayerFormDropdown(player).overall; });
}

Task<> TableBuilder::CalculateAllMaximumOverallRatings()
{
    return ColumnPass(
        "Started Max Overall Rating Calculations", "OverallPotential", "Max Overall Value Changed", edition.potential);
}

Task<> TableBuilder::AddBaseContractCostToDB()
{
    return ColumnPass("Started adding contract cost to DB", "BaseContractCost", "Contract Cost Value Changed",
        [this](const Player& player) { return CalculateContractCost(player.Overall, 1, gameMode); });
}

Task<> TableBuilder::CalculateMaxContractCost()
{
    return ColumnPass("Started Max Contract Cost Calculations", "MaxContractCost", "Max Contract Cost Value Changed",
        [this](const Player& player) {
            // A stored cap below 1 counts as 1, so a player with a cap of 0 is costed with the
            // same arguments as in `AddBaseContractCostToDB`.
            return CalculateContractCost(player.Overall, std::max(player.LevelCap, 1), gameMode);
        });
}

} // namespace tarnix
