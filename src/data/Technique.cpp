/*
 * Lists the dribbling and shooting moves with what they demand of a player, and decides whether a
 * player meets it. The lists are fixed tables handed out as spans; IsOpenTo checks one entry
 * against one player, skills first and then, if the caller allows it, an ability.
 */
#include "data/Technique.h"

#include <algorithm>

namespace tarnix {

using enum Skill;

bool Technique::IsOpenTo(const Player& player, bool byAbility) const
{
    // `all_of` is true for an empty list, so without the first test a technique with no listed
    // skills would be open to everyone.
    if (!requiredSkillList.empty()
        && std::ranges::all_of(requiredSkillList, [&](Skill skill) { return player.Has(skill); })) {
        return true;
    }
    if (!byAbility || !alternative) {
        return false;
    }
    const int value = player.abilities[alternative->requiredAbility];
    // With bounds 84 and 1000, a value of 84 fails and 85 passes.
    return value > alternative->minRequiredAbilityValue && value < alternative->maxRequiredAbilityValue;
}

std::span<const Technique> DribblingTechniques()
{
    // An exclusive upper bound far above the lower ones used here; values up to 999 pass.
    constexpr int noLimit = 1000;
    // Static because the returned span only points at the entries; a local array would be gone on
    // return. It is built once, at the first call.
    static const Technique techniques[] = {
        {QT_TRANSLATE_NOOP("Term", "Quick step-over"), {ScissorsFeint}, {{Ability::Dribbling, 84, noLimit}}},
        {QT_TRANSLATE_NOOP("Term", "Sharp double touch"), {DoubleTouch, FlipFlap, StepOnSkillControl}},
        {QT_TRANSLATE_NOOP("Term", "Side shift"), {DoubleTouch}, {{Ability::TightPossession, 79, noLimit}}},
        {QT_TRANSLATE_NOOP("Term", "Reverse flip"), {FlipFlap}},
        {QT_TRANSLATE_NOOP("Term", "Roulette"), {MarseilleTurn}, {{Ability::BallControl, 89, noLimit}}},
        {QT_TRANSLATE_NOOP("Term", "Rainbow flick"), {Sombrero}},
        {QT_TRANSLATE_NOOP("Term", "Chop and go"), {CrossOverTurn}},
        {QT_TRANSLATE_NOOP("Term", "Drag-back turn"), {CutBehindTurn}, {{Ability::Balance, 87, noLimit}}},
        {QT_TRANSLATE_NOOP("Term", "Inside bounce"), {ScotchMove}},
        {QT_TRANSLATE_NOOP("Term", "Sole roll"), {StepOnSkillControl}},
    };
    return techniques;
}

std::span<const Technique> ShootingTechniques()
{
    // No entry here has an alternative ability, so `byAbility` makes no difference to these moves.
    static const Technique techniques[] = {
        {QT_TRANSLATE_NOOP("Term", "Controlled chip"), {ChipShotControl}},
        {QT_TRANSLATE_NOOP("Term", "Knuckle free kick"), {KnuckleShot}},
        {QT_TRANSLATE_NOOP("Term", "Dipping strike"), {DippingShot}},
        {QT_TRANSLATE_NOOP("Term", "Rising strike"), {RisingShots}},
        {QT_TRANSLATE_NOOP("Term", "Curler from range"), {LongRangeDrive}},
        {QT_TRANSLATE_NOOP("Term", "Outside-foot shot"), {OutsideCurler}},
        {QT_TRANSLATE_NOOP("Term", "Overhead volley"), {AcrobaticFinishing, FirstTimeShot}},
        {QT_TRANSLATE_NOOP("Term", "Back-heel finish"), {HellTrick}},
        {QT_TRANSLATE_NOOP("Term", "Rabona shot"), {Rabona}},
    };
    return techniques;
}

} // namespace tarnix
