#pragma once

#include "progression/PlayerExperienceCalculator.h"
#include "progression/ProgressPointsController.h"
#include "ratings/ContractCostCalculator.h"
#include "ratings/PlayerFormCalculator.h"

namespace tarnix {

/// One card with everything that has been chosen for it. Each screen side and the table builder has its own, and every
/// figure is computed afresh from the choices.
class CardTraining {
public:
    /// Starts untrained at level 1, in condition C, with the boost off and the points of the card's level cap.
    explicit CardTraining(Player card = {}, const Abilities& boost = {});

    [[nodiscard]] const Player& Card() const { return card; }

    /// Spends the remaining points for `position`.
    void MaxOut();
    /// A new budget for a cap of the user's choice, 2 to 150.
    void SetCustomLevelCap(int cap);
    void SetLevel(int chosen);
    [[nodiscard]] int Level() const { return level; }
    [[nodiscard]] int HighestLevel() const { return std::max(card.LevelCap, 1); }

    [[nodiscard]] PlayerForm Form() const;
    /// The team playstyle proficiencies, which each increment of their groups raises by ten.
    [[nodiscard]] EnumArray<Playstyle> Playstyles() const;
    [[nodiscard]] int ContractCost(GameMode mode) const;
    [[nodiscard]] Experience ExperienceAtLevel() const;

    ProgressPointsController points;
    Position position;
    ConditionChoice condition = ConditionChoice::C;
    int tps = neutralTps;
    bool boosted = false;
    bool useFamiliarity = true;

private:
    Player card;
    Abilities boost;
    int level = 1;
};

} // namespace tarnix
