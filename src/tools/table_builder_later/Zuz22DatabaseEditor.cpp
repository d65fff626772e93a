#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/LevelCapTable.h"
#include "tools/table_builder_later/DerivedColumns.h"

namespace tarnix {
namespace {

const Edition& Later()
{
    static const Edition edition {
        .identifiers = identifiers64,
        .missingPlayerEnds = false,
        .levelCap = LevelCapCell,
        .potential = [](const Player& player) { return WithDerivedRatings(player).OverallPotential; },
        .readColumns = {},
        .columns = ColumnCopy::Later(),
        .fullTableMembers = {},
        .twoPhaseMembers = {"AddMaxAbilityColumnsToDatabase", "AddOverallColumnToDatabase",
            "AddLevelCapColumnToDatabase", "AddOverallPotentialColumnToDatabase", "AddBaseContractCostColumnToDatabase",
            "AddMaxContractCostColumnToDatabase", "AddDataPackOneColumnToDatabase", "AddClubColumnToDatabase",
            "AddTeamNameColumnToDatabase", "AddContinentColumnToDatabase", "AddLeagueColumnToDatabase",
            "AddLeagueNameColumnToDatabase", "AddOverallAtOtherPositionsColumnsToDatabase"},
        .comparesDefensiveEngagement = true,
        .lastComparedId = 99'999'999,
        .lastStandardId = standardIdLimit - 1,
        .changedLine = "DataPack Change: ",
        .newLine = {},
        .firstComparisonFlag = "DataPackOneChange",
        .newPlayerFlag = "DataPackTwoChange",
    };
    return edition;
}

} // namespace

Zuz22DatabaseEditor::Zuz22DatabaseEditor(DatabaseManager& dbManager)
    : TableBuilder(dbManager, Later())
{
}

} // namespace tarnix
