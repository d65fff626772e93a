#pragma once

#include "data/EnumArray.h"

#include <QString>

namespace tarnix {

/// The 26 abilities in column order, then weak-foot accuracy, which ratings and boosts treat like one.
enum class Ability {
    OffensiveAwareness,
    BallControl,
    Dribbling,
    TightPossession,
    LowPass,
    LoftedPass,
    Finishing,
    PlaceKicking,
    Curl,
    Heading,
    DefensiveAwareness,
    DefensiveEngagement,
    BallWinning,
    Aggression,
    KickingPower,
    Speed,
    Acceleration,
    Balance,
    PhysicalContact,
    Jump,
    GKAwareness,
    GKCatching,
    GKClearing,
    GKReflexes,
    GKReach,
    Stamina,
    WeakFootAccuracy,
    Count
};

using Abilities = EnumArray<Ability>;

inline constexpr auto allAbilities = FirstValues<Ability, static_cast<int>(Ability::WeakFootAccuracy)>();

/// The order of the screens, which list Tight Possession before Dribbling.
inline constexpr auto displayedAbilities = [] {
    auto order = allAbilities;
    std::swap(order[static_cast<int>(Ability::Dribbling)], order[static_cast<int>(Ability::TightPossession)]);
    return order;
}();

[[nodiscard]] QString ColumnName(Ability ability);
/// The column of the ability's value at the level cap.
[[nodiscard]] QString MaxColumnName(Ability ability);
[[nodiscard]] QString AbilityName(Ability ability);

} // namespace tarnix
