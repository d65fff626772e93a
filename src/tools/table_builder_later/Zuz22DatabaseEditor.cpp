/*
 * Describes the later edition to the shared `TableBuilder` through one `Edition` value, which is
 * built at the first call of `Later` and handed to the base class by the constructor. The value
 * combines limits, column names and flags with functions that the base can call for this edition's
 * own rules.
 */
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/LevelCapTable.h"
#include "tools/table_builder_later/DerivedColumns.h"

namespace tarnix {
namespace {

Edition::ComparedFields ComparedFields(const Player& row)
{
    // Abilities come first, then the seven other fields, in a fixed order. A field left out, such
    // as the club, cannot make two rows differ here.
    Edition::ComparedFields fields(row.abilities.values.begin(), row.abilities.values.end());
    fields.insert(fields.end(),
        {row.WeakFootUsage, row.Form, row.InjuryResistance, row.Height, row.Weight, row.StrongerFoot,
            row.PlayingStyles});
    return fields;
}

const Edition& Later()
{
    // The names in `twoPhaseMembers` are those of entries in `SchemaAdditions`. Unlike
    // `JustAddNewColumns`, they include the level cap and leave out `PlayerType`, so a raw table
    // has to bring that column itself.
    static const Edition edition {
        .identifiers = identifiers64,
        .missingPlayerEnds = false,
        .levelCap = LevelCapCell,
        .potential = [](const Player& player) { return WithDerivedRatings(player).OverallPotential; },
        .columns = ColumnCopy::Later(),
        .fullTableMembers = {},
        .twoPhaseMembers = {"AddMaxAbilityColumnsToDatabase", "AddOverallColumnToDatabase",
            "AddLevelCapColumnToDatabase", "AddOverallPotentialColumnToDatabase", "AddBaseContractCostColumnToDatabase",
            "AddMaxContractCostColumnToDatabase", "AddDataPackOneColumnToDatabase", "AddClubColumnToDatabase",
            "AddTeamNameColumnToDatabase", "AddContinentColumnToDatabase", "AddLeagueColumnToDatabase",
            "AddLeagueNameColumnToDatabase", "AddOverallAtOtherPositionsColumnsToDatabase"},
        .comparedFields = ComparedFields,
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
