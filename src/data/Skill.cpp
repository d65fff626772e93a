/*
 * Holds the two texts that belong to a skill: its database column and its display term. Both
 * look-ups index one constant table by the enum value; ColumnName returns the column text as it
 * stands, while SkillName passes the term through translation.
 */
#include "data/Skill.h"

#include "platform/Terms.h"

namespace tarnix {
namespace {

// `column` is an identifier for SQL and must stay the same in all languages. `term` is the English
// source text, which serves as the key for translation.
struct Names {
    const char* column;
    const char* term;
};

// Rows are matched to Skill by position alone: EarlyCross is 0 and takes the first row,
// PinpointCrossing is 7 and takes the eighth. A skill that is added, removed or moved in the enum
// needs the same change here, or the skills after it get their neighbours' texts. Column and term
// may be spelled differently, as with `HellTrick` and "Heel Trick" or `sHeading` and "Heading
// Specialist", so neither can be derived from the other. QT_TRANSLATE_NOOP only marks a text for
// Qt's translation tools and leaves it unchanged, which lets the table be a compile-time constant.
constexpr EnumArray<Skill, Names> names {{{
    {"EarlyCross", QT_TRANSLATE_NOOP("Term", "Early Cross")},
    {"SpeedingBullet", QT_TRANSLATE_NOOP("Term", "Speeding Bullet")},
    {"IncisiveRun", QT_TRANSLATE_NOOP("Term", "Incisive Run")},
    {"LongRanger", QT_TRANSLATE_NOOP("Term", "Long Ranger")},
    {"Trickster", QT_TRANSLATE_NOOP("Term", "Trickster")},
    {"MazingRun", QT_TRANSLATE_NOOP("Term", "Mazing Run")},
    {"LongBallExpert", QT_TRANSLATE_NOOP("Term", "Long Ball Expert")},
    {"PinpointCrossing", QT_TRANSLATE_NOOP("Term", "Pinpoint Crossing")},
    {"Sombrero", QT_TRANSLATE_NOOP("Term", "Sombrero")},
    {"ScotchMove", QT_TRANSLATE_NOOP("Term", "Scotch Move")},
    {"GKLongThrow", QT_TRANSLATE_NOOP("Term", "GK Long Throw")},
    {"LongThrow", QT_TRANSLATE_NOOP("Term", "Long Throw")},
    {"ScissorsFeint", QT_TRANSLATE_NOOP("Term", "Scissors Feint")},
    {"TrackBack", QT_TRANSLATE_NOOP("Term", "Track Back")},
    {"SuperSub", QT_TRANSLATE_NOOP("Term", "Super-sub")},
    {"Rabona", QT_TRANSLATE_NOOP("Term", "Rabona")},
    {"AcrobaticFinishing", QT_TRANSLATE_NOOP("Term", "Acrobatic Finishing")},
    {"KnuckleShot", QT_TRANSLATE_NOOP("Term", "Knuckle Shot")},
    {"FirstTimeShot", QT_TRANSLATE_NOOP("Term", "First-time Shot")},
    {"OneTouchPass", QT_TRANSLATE_NOOP("Term", "One-touch Pass")},
    {"HellTrick", QT_TRANSLATE_NOOP("Term", "Heel Trick")},
    {"ManMarking", QT_TRANSLATE_NOOP("Term", "Man Marking")},
    {"MarseilleTurn", QT_TRANSLATE_NOOP("Term", "Marseille Turn")},
    {"sHeading", QT_TRANSLATE_NOOP("Term", "Heading Specialist")},
    {"OutsideCurler", QT_TRANSLATE_NOOP("Term", "Outside Curler")},
    {"Captaincy", QT_TRANSLATE_NOOP("Term", "Captaincy")},
    {"Gamesmanship", QT_TRANSLATE_NOOP("Term", "Gamesmanship")},
    {"GKLowPunt", QT_TRANSLATE_NOOP("Term", "GK Low Punt")},
    {"LowLoftedPass", QT_TRANSLATE_NOOP("Term", "Low Lofted Pass")},
    {"FightingSpirit", QT_TRANSLATE_NOOP("Term", "Fighting Spirit")},
    {"FlipFlap", QT_TRANSLATE_NOOP("Term", "Flip Flap")},
    {"WeightedPass", QT_TRANSLATE_NOOP("Term", "Weighted Pass")},
    {"AcrobaticClear", QT_TRANSLATE_NOOP("Term", "Acrobatic Clear")},
    {"CutBehindTurn", QT_TRANSLATE_NOOP("Term", "Cut Behind & Turn")},
    {"LongRangeDrive", QT_TRANSLATE_NOOP("Term", "Long Range Drive")},
    {"CrossOverTurn", QT_TRANSLATE_NOOP("Term", "Cross Over Turn")},
    {"ChipShotControl", QT_TRANSLATE_NOOP("Term", "Chip Shot Control")},
    {"DoubleTouch", QT_TRANSLATE_NOOP("Term", "Double Touch")},
    {"StepOnSkillControl", QT_TRANSLATE_NOOP("Term", "Step On Skill Control")},
    {"DippingShot", QT_TRANSLATE_NOOP("Term", "Dipping Shot")},
    {"GKHighPunt", QT_TRANSLATE_NOOP("Term", "GK High Punt")},
    {"RisingShots", QT_TRANSLATE_NOOP("Term", "Rising Shots")},
    {"PenaltySpecialist", QT_TRANSLATE_NOOP("Term", "Penalty Specialist")},
    {"GKPenaltySaver", QT_TRANSLATE_NOOP("Term", "GK Penalty Saver")},
    {"Interception", QT_TRANSLATE_NOOP("Term", "Interception")},
    {"NoLookPass", QT_TRANSLATE_NOOP("Term", "No Look Pass")},
    {"LongRangeShooting", QT_TRANSLATE_NOOP("Term", "Long Range Shooting")},
    {"ThroughPassing", QT_TRANSLATE_NOOP("Term", "Through Passing")},
    {"AerialSuperiority", QT_TRANSLATE_NOOP("Term", "Aerial Superiority")},
    {"Blocker", QT_TRANSLATE_NOOP("Term", "Blocker")},
    {"SlidingTackle", QT_TRANSLATE_NOOP("Term", "Sliding Tackle")},
}}};

} // namespace

// For building statements, not for display. `skill` must be a real skill: Skill::Count is one past
// the last row.
QString ColumnName(Skill skill)
{
    return names[skill].column;
}

QString SkillName(Skill skill)
{
    // Translation happens here, at the call, because the table is built before any translation
    // could be loaded.
    return Term(names[skill].term);
}

} // namespace tarnix
