#pragma once

#include "data/Player.h"

#include <optional>
#include <span>

namespace tarnix {

/// A move of the game's controls that only some players can perform.
struct Technique {
    /// Both bounds are exclusive.
    struct AbilityRange {
        Ability requiredAbility;
        int minRequiredAbilityValue;
        int maxRequiredAbilityValue;
    };

    /// With all of its skills or, where that counts, with the ability that can stand in for them.
    [[nodiscard]] bool IsOpenTo(const Player& player, bool byAbility) const;

    const char* term;
    std::vector<Skill> requiredSkillList;
    std::optional<AbilityRange> alternative;
};

[[nodiscard]] std::span<const Technique> DribblingTechniques();
[[nodiscard]] std::span<const Technique> ShootingTechniques();

} // namespace tarnix
