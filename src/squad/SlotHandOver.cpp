/*
 * Builds the SlotPlayer that a squad slot holds from a Player record, by three routes. HandOver
 * rates the card from its abilities as they stand, AutoHandOver takes the overalls that the row
 * already carries, and StoredHandOver completes a saved record and then goes through HandOver. The
 * level is raised to at least 1, and the figures are worked out while the record is still whole,
 * because it is moved into the result last. The shown name is left for the caller to fill.
 */
#include "squad/SlotHandOver.h"

#include "progression/PlayerExperienceCalculator.h"
#include "ratings/OverallRatingCalculator.h"

namespace tarnix {
namespace {

constexpr int benchFamiliarity = 2;

PerPosition OverallsOf(const Player& player)
{
    PerPosition overalls;
    for (const Position position : allPositions) {
        overalls[position] = Overall(player.abilities, position, player.Height);
    }
    return overalls;
}

// A level above the card's cap lifts the cap to it, so that the cap passed on is never below the
// level: level 35 with a cap of 30 is counted as 35 of 35.
int ExperienceAt(const Player& card, int level)
{
    return ExperienceNeededUntilMaxLevel(level, std::max(card.LevelCap, level), card.Age, card.Overall).gathered;
}

} // namespace

int BenchOverall(const Player& player)
{
    return CalculateOverall22(player, {.tps = neutralTps, .familiarity = benchFamiliarity});
}

int PitchOverall(const Player& player, Position role, int teamPlayStyle)
{
    return CalculateOverall22(player, {.tps = teamPlayStyle, .familiarity = player.proficiencies[RatedAs(role)]});
}

SlotPlayer HandOver(Player card, int level, bool myClubPlayer, GameMode mode)
{
    level = std::max(level, 1);
    SlotPlayer placed {
        .myClubPlayer = myClubPlayer,
        .overall = BenchOverall(card),
        .overallLvl30 = card.Overall,
        .currentLvl = level,
        .overalls = OverallsOf(card),
        .condition = card.Condition,
        .contractCost = CalculateContractCost(card.Overall, level, mode),
        .experience = ExperienceAt(card, level),
        .playstyles = card.playstyles,
        .groups = card.allocation,
    };
    card.CurrentPlayerLevel = level;
    placed.player = std::move(card);
    return placed;
}

SlotPlayer AutoHandOver(Player row, bool levelCapMode, GameMode mode)
{
    const int level = levelCapMode ? std::max(row.LevelCap, 1) : 1;
    if (levelCapMode) {
        // `maxAbilities` replaces the whole set, so the row's own weak foot accuracy is kept aside
        // and put back.
        const int weakFootAccuracy = row.abilities[Ability::WeakFootAccuracy];
        row.abilities = row.maxAbilities;
        row.abilities[Ability::WeakFootAccuracy] = weakFootAccuracy;
        row.allocation = row.maxAllocation;
    } else {
        // At level 1 no training is spent; `groups` below copies this empty allocation.
        row.allocation = {};
    }
    SlotPlayer placed {
        .overall = levelCapMode ? row.OverallPotential : row.Overall,
        .overallLvl30 = row.Overall,
        .currentLvl = level,
        .overalls = levelCapMode ? row.maxOveralls : row.overalls,
        .condition = row.Condition,
        .contractCost = mode == GameMode::Mobile ? CalculateContractCost(row.Overall, level, mode)
            : levelCapMode                       ? row.MaxContractCost
                                                 : row.BaseContractCost,
        .experience = ExperienceAt(row, level),
        .playstyles = row.playstyles,
        .groups = row.allocation,
    };
    row.CurrentPlayerLevel = level;
    placed.player = std::move(row);
    return placed;
}

SlotPlayer StoredHandOver(Player stored, const std::optional<Player>& current, GameMode mode)
{
    const int level = std::max(stored.CurrentPlayerLevel, 1);
    if (current) {
        stored.Overall = current->Overall;
        stored.LevelCap = current->LevelCap;
        stored.Age = current->Age;
        stored.JapName = current->JapName;
        stored.BoostID = current->BoostID;
        stored.Condition = current->Condition;
    } else {
        stored.Condition = neutralCondition;
    }
    // HandOver takes the contract cost and the experience from this overall, so one that is still
    // 0 is first rated from the abilities.
    if (stored.Overall == 0) {
        stored.Overall = BenchOverall(stored);
    }
    return HandOver(std::move(stored), level, false, mode);
}

} // namespace tarnix
