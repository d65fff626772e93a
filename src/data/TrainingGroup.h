#pragma once

#include "data/EnumArray.h"

#include <QString>

namespace tarnix {

/// A team playstyle, by its code.
enum class Playstyle { PossessionGame, LongBallCounter, QuickCounter, LongBall, OutWide, Count };

/// What progression points buy: ten groups of abilities, then the five team playstyles.
enum class TrainingGroup {
    Shooting,
    Passing,
    Dribbling,
    Dexterity,
    LowBodyStrength,
    AerialStrength,
    Defending,
    GK1,
    GK2,
    GK3,
    PossessionGame,
    LongBallCounter,
    QuickCounter,
    LongBall,
    OutWide,
    Count
};

/// The increments bought in each group.
using Allocation = EnumArray<TrainingGroup>;

inline constexpr auto abilityGroups = FirstValues<TrainingGroup, static_cast<int>(TrainingGroup::PossessionGame)>();

constexpr TrainingGroup GroupOf(Playstyle playstyle)
{
    return static_cast<TrainingGroup>(abilityGroups.size() + static_cast<std::size_t>(playstyle));
}

[[nodiscard]] QString ColumnName(Playstyle playstyle);
/// The translated name; no text for an unknown code.
[[nodiscard]] QString PlaystyleName(Playstyle playstyle);

/// The columns of the user's own increments, and of those that the automatic allocation reaches at the level cap.
[[nodiscard]] QString ColumnName(TrainingGroup group);
[[nodiscard]] QString MaxColumnName(TrainingGroup group);

} // namespace tarnix
