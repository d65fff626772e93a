/*
 * Recomputes each card's ratings and the columns that depend on them. The two calculating passes
 * share NewOverallStep and differ in the runner that drives it, TwoPhaseRun or StepPass.
 */
#include "ratings/PlayerFormCalculator.h"
#include "tools/table_builder/LevelCapTable.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {

Task<> Zuz22DatabaseEditor::EditDatabase()
{
    return TwoPhaseRun([this](const Player& player) { NewOverallStep(player); },
        "Started Overall Rating and level cap Calculations",
        {"Overall Rating and level cap Calculations and finished"});
}

// Loads the working list without applying a rating step itself.
Task<> Zuz22DatabaseEditor::EditDatabasePartTwo()
{
    return LoadWorkingList();
}

Task<> Zuz22DatabaseEditor::NewCalculateAllOverallRatings()
{
    return StepPass([this](const Player& player) { NewOverallStep(player); },
        "Started Overall Rating and level cap Calculations",
        {"Overall Rating and level cap Calculations and finished"});
}

// The level cap and contract cost follow from the overall just computed, not the one stored in the
// row. The freshly calculated type also goes to the league lookup, so type and league agree within
// the row. Everything is collected into one update.
void Zuz22DatabaseEditor::NewOverallStep(const Player& player)
{
    const PlayerForm form = PlayerFormDropdown(player);
    const CardType type = CalculatePlayerType(player.PlayerID);
    RowUpdate update;
    update.Set("Overall", form.overall)
        .Set("LevelCap", SetLevelCapToTwo(form.overall, player.Age))
        .Set("PlayerType", type)
        .Set("BaseContractCost", CalculateContractCost(form.overall, 1, gameMode));
    SetClubAndLeague(update, player.IdClub, player.HiddenPlayer, type);
    for (const Position position : allPositions) {
        update.Set(OverallColumnName(position), form.overalls[position]);
    }
    update.SetContinent().Run(dbManager, player.PlayerID, showDebug);
    Debug("Overall Value Changed");
}

} // namespace tarnix
