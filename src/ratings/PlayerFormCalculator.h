#pragma once

#include "ratings/ConditionTable.h"
#include "ratings/OverallRatingCalculator.h"

namespace tarnix {

/// What the user has chosen for one display of a card.
struct FormChoices {
    Allocation allocation;
    ConditionChoice condition = ConditionChoice::C;
    int tps = neutralTps;
    Abilities boost;
    /// The player screen rates each position by the card's proficiency there; a comparison side does not.
    bool useFamiliarity = true;
};

/// The figures of one display.
struct PlayerForm {
    Abilities stats;
    /// At the registered position, at full familiarity.
    int overall = 0;
    PerPosition overalls;
};

/// Per ability in column order, a percentage that some displays add to a value they read elsewhere. None is set, so
/// each is 0 and leaves its ability as it is.
inline constexpr std::array<float, allAbilities.size()> abilityList {};

[[nodiscard]] bool Raises(TrainingGroup group, Ability ability);
/// The abilities with their groups' increments added, not capped.
[[nodiscard]] Abilities Trained(Abilities base, const Allocation& allocation);
/// Applies, in this order, training, team playstyle, condition and boost, and rates the result.
[[nodiscard]] PlayerForm PlayerFormDropdown(const Player& player, const FormChoices& choices = {});

} // namespace tarnix
