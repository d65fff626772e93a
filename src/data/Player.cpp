/*
 * Builds the two maps that tie database columns to the fields of Player. Columns starts from the
 * map of TableColumns and adds to it, so a column added to the first appears in both. Single
 * columns are given by name, while array fields are added as families, with a function that names
 * the column for each key. Each map is built on first use and then shared by reference.
 */
#include "data/Player.h"

#include "data/ColumnFamily.h"

namespace tarnix {

const RecordMap<Player>& Player::TableColumns()
{
    static const RecordMap<Player> table = [] {
        RecordMap<Player> columns;
        columns.Add("PlayerID", &Player::PlayerID)
            .Add("PlayerType", &Player::PlayerType)
            .Add("Name", &Player::Name)
            .Add("AccentedName", &Player::AccentedName)
            .Add("JapName", &Player::JapName)
            .Add("ShirtNameClub", &Player::ShirtNameClub)
            .Add("Country", &Player::Country)
            .Add("Country2", &Player::Country2)
            .Add("TeamName", &Player::TeamName, "STRING")
            .Add("Club", &Player::Club)
            .Add("IdClub", &Player::IdClub)
            .Add("LeagueID", &Player::LeagueID)
            .Add("LeagueName", &Player::LeagueName, "STRING")
            .Add("Continent", &Player::Continent, "STRING")
            .Add("BoostID", &Player::BoostID)
            .Add("Height", &Player::Height)
            .Add("Weight", &Player::Weight)
            .Add("Age", &Player::Age)
            .Add("StrongerFoot", &Player::StrongerFoot)
            .Add("PlayingStyles", &Player::PlayingStyles)
            .Add("HiddenPlayer", &Player::HiddenPlayer)
            .Add("Condition", &Player::Condition)
            .Add("Variation", &Player::Variation)
            .Add("Cost", &Player::Cost)
            .Add("RegisteredPosition", &Player::RegisteredPosition)
            .Add("WeakFootUsage", &Player::WeakFootUsage)
            .Add("Form", &Player::Form)
            .Add("InjuryResistance", &Player::InjuryResistance)
            .Add("playing_attitude", &Player::playing_attitude)
            .Add("stronger_hand", &Player::stronger_hand)
            .Add("Overall", &Player::Overall)
            .Add("LevelCap", &Player::LevelCap)
            .Add("OverallPotential", &Player::OverallPotential)
            .Add("MarketValue", &Player::MarketValue)
            .Add("ContractExpiryDate", &Player::ContractExpiryDate)
            .Add("LoanExpiryDate", &Player::LoanExpiryDate)
            .Add("BaseContractCost", &Player::BaseContractCost)
            .Add("MaxContractCost", &Player::MaxContractCost)
            .Add("DataPackOneChange", &Player::DataPackOneChange)
            .Add("DataPackTwoChange", &Player::DataPackTwoChange);
        // Each family needs names that no other one produces, because all of them end up in the
        // same map.
        AddFamily(columns, &Player::playstyles, EnumArray<Playstyle>::Keys(), ColumnName);
        // The position's abbreviation alone names its proficiency column, such as CB.
        AddFamily(columns, &Player::proficiencies, allPositions, ColumnName);
        AddFamily(columns, &Player::abilities, Abilities::Keys(), ColumnName);
        AddFamily(columns, &Player::skills, EnumArray<Skill>::Keys(), ColumnName);
        // The same positions as for the proficiencies, told apart by the name function: for CB
        // this one gives overallCB, and the level-cap family below gives MAXOverallCB.
        AddFamily(columns, &Player::overalls, allPositions, OverallColumnName);
        // The empty last argument leaves these columns without a type. A query that sorts by one
        // must cast it, since as text "9" would rank above "85".
        AddFamily(columns, &Player::maxAbilities, allAbilities, MaxColumnName, "");
        AddFamily(columns, &Player::maxOveralls, allPositions, MaxColumnName);
        AddFamily(columns, &Player::maxAllocation, Allocation::Keys(), MaxColumnName);
        return columns;
    }();
    return table;
}

const RecordMap<Player>& Player::Columns()
{
    static const RecordMap<Player> all = [] {
        // This is a copy, so the additions below do not reach TableColumns, which has to describe
        // `player export` alone.
        RecordMap<Player> columns = TableColumns();
        columns.Add("SquadID", &Player::SquadID)
            .Add("SquadPositionID", &Player::SquadPositionID)
            .Add("FavoritePlayerID", &Player::FavoritePlayerID)
            .Add("FavoritePlayerLevel", &Player::FavoritePlayerLevel)
            .Add("CurrentPlayerLevel", &Player::CurrentPlayerLevel)
            .Add("GameYear", &Player::GameYear)
            .Add("DatapackVersion", &Player::DatapackVersion)
            .Add("DatapackID", &Player::DatapackID);
        // Has the same keys as maxAllocation but goes through ColumnName, which keeps a stored
        // allocation apart from the automatic one at the level cap.
        AddFamily(columns, &Player::allocation, Allocation::Keys(), ColumnName);
        return columns;
    }();
    return all;
}

} // namespace tarnix
