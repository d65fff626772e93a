/*
 * Numbers the style flags and skills in one enum, which serves as the index for tables such as the
 * one behind ColumnName and SkillName.
 */
#pragma once

#include "data/EnumArray.h"

#include <QString>

namespace tarnix {

/// The seven style flags, then the 44 skills, in column order.
enum class Skill {
    // Values run from 0 without gaps, and the table in Skill.cpp relies on this order.
    EarlyCross,
    SpeedingBullet,
    IncisiveRun,
    LongRanger,
    Trickster,
    MazingRun,
    LongBallExpert,
    PinpointCrossing,
    Sombrero,
    ScotchMove,
    GKLongThrow,
    LongThrow,
    ScissorsFeint,
    TrackBack,
    SuperSub,
    Rabona,
    AcrobaticFinishing,
    KnuckleShot,
    FirstTimeShot,
    OneTouchPass,
    HellTrick,
    ManMarking,
    MarseilleTurn,
    sHeading,
    OutsideCurler,
    Captaincy,
    Gamesmanship,
    GKLowPunt,
    LowLoftedPass,
    FightingSpirit,
    FlipFlap,
    WeightedPass,
    AcrobaticClear,
    CutBehindTurn,
    LongRangeDrive,
    CrossOverTurn,
    ChipShotControl,
    DoubleTouch,
    StepOnSkillControl,
    DippingShot,
    GKHighPunt,
    RisingShots,
    PenaltySpecialist,
    GKPenaltySaver,
    Interception,
    NoLookPass,
    LongRangeShooting,
    ThroughPassing,
    AerialSuperiority,
    Blocker,
    SlidingTackle,
    // Not a skill but the number of them, 51, so it must stay last.
    Count
};

// Works by order: LongBallExpert (6) is the last style and PinpointCrossing (7) the first skill. A
// new style must be placed before LongBallExpert, or this bound moved.
constexpr bool IsStyle(Skill skill)
{
    return skill <= Skill::LongBallExpert;
}

[[nodiscard]] QString ColumnName(Skill skill);
[[nodiscard]] QString SkillName(Skill skill);

} // namespace tarnix
