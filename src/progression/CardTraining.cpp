/*
 * Holds the choices made for one card and works out each figure from them when asked, so a changed
 * choice needs no update elsewhere.
 */
#include "progression/CardTraining.h"

#include "progression/MaxOut.h"

namespace tarnix {

CardTraining::CardTraining(Player player, const Abilities& boost)
    : position(player.RegisteredPosition)
    , card(std::move(player))
    , boost(boost)
{
    points.CalculateMaxProgressPoints(card.LevelCap);
}

void CardTraining::MaxOut()
{
    points.SetAllPotentialButtons(
        TestMaxOut(position, points.GetRemainingPoints(), points.GetAllPotentialButtonValues()));
}

void CardTraining::SetCustomLevelCap(int cap)
{
    points.CalculateMaxProgressPoints(std::clamp(cap, 2, 150));
}

void CardTraining::SetLevel(int chosen)
{
    level = std::clamp(chosen, 1, HighestLevel());
}

PlayerForm CardTraining::Form() const
{
    return PlayerFormDropdown(
        card, {points.GetAllPotentialButtonValues(), condition, tps, boosted ? boost : Abilities(), useFamiliarity});
}

EnumArray<Playstyle> CardTraining::Playstyles() const
{
    EnumArray<Playstyle> figures;
    for (const Playstyle playstyle : figures.Keys()) {
        const int increments = points.GetAllPotentialButtonValues()[GroupOf(playstyle)];
        // A stored 85 with two increments makes 105 and is cut to 99. Capping the stored value
        // first keeps the sum small whatever the card holds.
        figures[playstyle] = std::clamp(std::min(card.playstyles[playstyle], 99) + 10 * increments, 0, 99);
    }
    return figures;
}

int CardTraining::ContractCost(GameMode mode) const
{
    return CalculateContractCost(card.Overall, level, mode);
}

Experience CardTraining::ExperienceAtLevel() const
{
    return ExperienceNeededUntilMaxLevel(level, card.LevelCap, card.Age, card.Overall);
}

} // namespace tarnix
