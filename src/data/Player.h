#pragma once

#include "data/Ability.h"
#include "data/CardIdentity.h"
#include "data/Position.h"
#include "data/Skill.h"
#include "data/TrainingGroup.h"
#include "platform/RecordMap.h"

namespace tarnix {

/// The condition code of C.
inline constexpr int neutralCondition = 2;

/// One player card. Single fields bear the names of their columns; what a query does not select stays 0 or empty.
struct Player {
    /// The columns of the player database's `player export`.
    [[nodiscard]] static const RecordMap<Player>& TableColumns();
    /// Those, and the columns that only the personal stores and the data-pack history have.
    [[nodiscard]] static const RecordMap<Player>& Columns();

    [[nodiscard]] bool Has(Skill skill) const { return skills[skill] == 1; }
    bool operator==(const Player&) const = default;

    PlayerId PlayerID = 0;
    CardType PlayerType = CardType::Hidden;
    QString Name;
    QString AccentedName;
    QString JapName;

    int ShirtNameClub = 0;
    int Country = 0;
    int Country2 = 0;
    QString TeamName;
    int Club = 0;
    int IdClub = 0; ///< The game's own club identifier, from which `Club` is derived.
    int LeagueID = 0;
    QString LeagueName;
    int Continent = 0;
    int BoostID = 0;

    int Height = 0; ///< Centimetres.
    int Weight = 0; ///< Kilograms.
    int Age = 0;
    int StrongerFoot = 0; ///< 0 right, 1 left.
    int PlayingStyles = 0;
    int HiddenPlayer = 0;
    int Condition = 0; ///< 0 to 4 for E to A.
    EnumArray<Playstyle> playstyles;
    int Variation = 0;
    int Cost = 0;
    Position RegisteredPosition = Position::GK;
    PerPosition proficiencies;
    Abilities abilities;
    int WeakFootUsage = 0;
    int Form = 0;
    int InjuryResistance = 0;
    EnumArray<Skill> skills;
    int playing_attitude = 0;
    int stronger_hand = 0;

    int Overall = 0;
    int LevelCap = 0;
    int OverallPotential = 0;
    int MarketValue = 0;
    int ContractExpiryDate = 0;
    int LoanExpiryDate = 0;
    int BaseContractCost = 0;
    int MaxContractCost = 0;
    int DataPackOneChange = 0;
    int DataPackTwoChange = 0;
    PerPosition overalls;

    // At the level cap, after the automatic allocation.
    Abilities maxAbilities;
    PerPosition maxOveralls;
    Allocation maxAllocation;

    // From the personal stores.
    int SquadID = 0;
    int SquadPositionID = 0;
    PlayerId FavoritePlayerID = 0;
    int FavoritePlayerLevel = 0;
    int CurrentPlayerLevel = 0;
    Allocation allocation;

    // From the data-pack history.
    int GameYear = 0;
    int DatapackVersion = 0;
    int DatapackID = 0;
};

} // namespace tarnix
