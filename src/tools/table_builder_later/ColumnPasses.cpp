#include "ratings/PlayerFormCalculator.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/LevelCapTable.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_later/DerivedColumns.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {

using namespace std::chrono_literals;

Task<> Zuz22DatabaseEditor::EditDatabase()
{
    ColumnCopy::Later().Add(dbManager,
        {"AddMaxAbilityColumnsToDatabase", "AddOverallColumnToDatabase", "AddLevelCapColumnToDatabase",
            "AddOverallPotentialColumnToDatabase", "AddBaseContractCostColumnToDatabase",
            "AddMaxContractCostColumnToDatabase", "AddDataPackOneColumnToDatabase", "AddClubColumnToDatabase",
            "AddTeamNameColumnToDatabase", "AddContinentColumnToDatabase", "AddLeagueColumnToDatabase",
            "AddLeagueNameColumnToDatabase", "AddOverallAtOtherPositionsColumnsToDatabase"});
    co_await Wait(3s);
    co_await EditDatabasePartTwo();
    co_await NewCalculateAllOverallRatings();
}

Task<> Zuz22DatabaseEditor::EditDatabasePartTwo()
{
    GetListOfAllPlayers();
    co_await Wait(3s);
}

Task<> Zuz22DatabaseEditor::NewCalculateAllOverallRatings()
{
    Debug("Started Overall Rating and level cap Calculations");
    co_await Walk(WorkingList(), [this](const Listed& listed) {
        const Player player = ExistingPlayer(listed.PlayerID);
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
    });
    Debug("Overall Rating and level cap Calculations and finished");
}

Task<> Zuz22DatabaseEditor::CalculateLevelCap()
{
    Report(QString::number(WorkingList().size()));
    Report("Started Level Cap Calculations");
    co_await Walk(WorkingList(), [this](const Listed& listed) {
        const Player player = ExistingPlayer(listed.PlayerID);
        const int cap = LevelCapCell(player.Overall, player.Age);
        RowUpdate().Set("LevelCap", cap).Run(dbManager, listed.PlayerID);
        if (cap == noLevelCap) {
            Report("check level cap in game " + listed.Name
                + QString(" %1 - Overall:%2").arg(listed.PlayerID).arg(listed.Overall));
        }
        Report("LevelCap Value Changed");
    });
    Report("LevelCap Calculation Finished");
}

Task<> Zuz22DatabaseEditor::ColumnPass(
    const char* opening, const char* column, const char* written, std::function<int(const Player&)> value)
{
    Report(opening);
    co_await Walk(WorkingList(), [&](const Listed& listed) {
        if (const std::optional<Player> player = FindPlayer(listed.PlayerID)) {
            RowUpdate().Set(column, value(*player)).Run(dbManager, listed.PlayerID);
        }
        Report(written);
    });
}

Task<> Zuz22DatabaseEditor::CalculateAllOverallRatings()
{
    return ColumnPass("Started Overall Rating Calculations", "Overall", "Overall Value Changed",
        [](const Player& player) { return PlayerFormDropdown(player).overall; });
}

Task<> Zuz22DatabaseEditor::CalculateAllMaximumOverallRatings()
{
    return ColumnPass("Started Max Overall Rating Calculations", "OverallPotential", "Max Overall Value Changed",
        [](const Player& player) { return WithDerivedRatings(player).OverallPotential; });
}

Task<> Zuz22DatabaseEditor::AddBaseContractCostToDB()
{
    return ColumnPass("Started adding contract cost to DB", "BaseContractCost", "Contract Cost Value Changed",
        [this](const Player& player) { return CalculateContractCost(player.Overall, 1, gameMode); });
}

Task<> Zuz22DatabaseEditor::CalculateMaxContractCost()
{
    return ColumnPass("Started Max Contract Cost Calculations", "MaxContractCost", "Max Contract Cost Value Changed",
        [this](const Player& player) {
            return CalculateContractCost(player.Overall, std::max(player.LevelCap, 1), gameMode);
        });
}

void Zuz22DatabaseEditor::AddOverallValue()
{
    dbManager.Execute("UPDATE `player export` SET Overall = '87' WHERE PlayerID = '811'");
    Report("Overall Value Changed");
}

void Zuz22DatabaseEditor::TESTCheckUpdatedDatabase()
{
    dbEditorplayers
        = dbManager.Query<Listed>("SELECT PlayerID, Name, Overall FROM 'Player export' WHERE PlayerID = '811'");
    if (!dbEditorplayers->empty()) {
        Report(QString::number(dbEditorplayers->front().Overall));
    }
}

} // namespace tarnix
