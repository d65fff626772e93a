#include "data/Skill.h"

namespace tarnix {

QString ColumnName(Skill skill)
{
    static constexpr EnumArray<Skill, const char*> columns {
        {"EarlyCross", "SpeedingBullet", "IncisiveRun", "LongRanger", "Trickster", "MazingRun", "LongBallExpert",
            "PinpointCrossing", "Sombrero", "ScotchMove", "GKLongThrow", "LongThrow", "ScissorsFeint", "TrackBack",
            "SuperSub", "Rabona", "AcrobaticFinishing", "KnuckleShot", "FirstTimeShot", "OneTouchPass", "HellTrick",
            "ManMarking", "MarseilleTurn", "sHeading", "OutsideCurler", "Captaincy", "Gamesmanship", "GKLowPunt",
            "LowLoftedPass", "FightingSpirit", "FlipFlap", "WeightedPass", "AcrobaticClear", "CutBehindTurn",
            "LongRangeDrive", "CrossOverTurn", "ChipShotControl", "DoubleTouch", "StepOnSkillControl", "DippingShot",
            "GKHighPunt", "RisingShots", "PenaltySpecialist", "GKPenaltySaver", "Interception", "NoLookPass",
            "LongRangeShooting", "ThroughPassing", "AerialSuperiority", "Blocker", "SlidingTackle"}};
    return columns[skill];
}

} // namespace tarnix
