/*
 * Rates three kinds of play by adding skill bonuses to displayed abilities and counting how many
 * of two thresholds the sum reaches. The passing ratings share their thresholds, while dribbling
 * sums three abilities and so has higher ones.
 */
#include "ratings/InspireScript.h"

namespace tarnix {
namespace {

using enum Skill;

int SkillBonus(const Player& player, std::initializer_list<std::pair<Skill, int>> bonuses)
{
    int sum = 0;
    for (const auto& [skill, bonus] : bonuses) {
        sum += player.Has(skill) ? bonus : 0;
    }
    return sum;
}

int Marks(int sum, int firstFrom, int secondFrom)
{
    // Thresholds are inclusive: a dribbling sum of 254 earns one mark, 263 earns two.
    return (sum >= firstFrom ? 1 : 0) + (sum >= secondFrom ? 1 : 0);
}

int PassMarks(int sum)
{
    return Marks(sum, 82, 88);
}

} // namespace

int DribbleThroughInspire(const Player& player, const Abilities& displayed)
{
    const int skills = SkillBonus(player,
        {{ScissorsFeint, 3}, {DoubleTouch, 3}, {FlipFlap, 3}, {MarseilleTurn, 3}, {CrossOverTurn, 3},
            {StepOnSkillControl, 3}});
    return Marks(displayed[Ability::Dribbling] + displayed[Ability::Speed] + displayed[Ability::Acceleration] + skills,
        254, 263);
}

int LowPassInspire(const Player& player, const Abilities& displayed)
{
    // Low pass 80 with `OneTouchPass` reaches 82 and one mark; all three skills make 86, still
    // one.
    return PassMarks(
        displayed[Ability::LowPass] + SkillBonus(player, {{OneTouchPass, 2}, {ThroughPassing, 3}, {NoLookPass, 1}}));
}

int LoftedPassInspire(const Player& player, const Abilities& displayed)
{
    return PassMarks(displayed[Ability::LoftedPass]
        + SkillBonus(player, {{WeightedPass, 2}, {LowLoftedPass, 1}, {PinpointCrossing, 2}}));
}

} // namespace tarnix
