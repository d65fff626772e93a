#include "progression/MaxOut.h"

#include "progression/ProgressPointsController.h"

#include <algorithm>
#include <functional>

namespace tarnix {
namespace {

using enum TrainingGroup;
using Gains = std::array<int, abilityGroups.size()>;

/// The order of the weights' columns, which also settles ties.
constexpr std::array order {
    Dribbling, Dexterity, Shooting, LowBodyStrength, Passing, AerialStrength, Defending, GK1, GK2, GK3};

// clang-format off
constexpr EnumArray<Position, Gains> positionWeights {{{
    {  13,  40,   0,  66,  67, 213,  13, 412, 399, 399}, // GK
    {  41, 164,  55, 231, 109, 368, 573,   0,   0,   0}, // CB
    { 184, 269,  72, 440, 208, 159, 294,   0,   0,   0}, // LB
    { 184, 269,  72, 440, 208, 159, 294,   0,   0,   0}, // RB
    { 183, 134,  61, 306, 244, 220, 464,   0,   0,   0}, // DMF
    { 318, 208,  97, 330, 367,  85, 233,   0,   0,   0}, // CMF
    { 354, 318, 134, 367, 331,  48, 109,   0,   0,   0}, // LMF
    { 354, 318, 134, 367, 331,  48, 109,   0,   0,   0}, // RMF
    { 391, 281, 208, 257, 355,  60,  84,   0,   0,   0}, // AMF
    { 404, 391, 183, 330, 171,  85,  60,   0,   0,   0}, // LWF
    { 404, 391, 183, 330, 171,  85,  60,   0,   0,   0}, // RWF
    { 419, 346, 308, 234, 173,  99,  36,   0,   0,   0}, // SS
    { 222, 419, 382, 259,  49, 210,  36,   0,   0,   0}, // CF
}}};
// clang-format on

std::size_t GroupAtRank(const Gains& gains, std::size_t rank)
{
    Gains sorted = gains;
    std::ranges::sort(sorted, std::greater());
    return std::ranges::find(gains, sorted[rank]) - gains.begin();
}

} // namespace

Allocation TestMaxOut(Position position, int points, Allocation current)
{
    Gains weights = positionWeights[PerPosition::Has(position) ? position : Position::CF];
    for (std::size_t i = 0; i < order.size(); ++i) {
        weights[i] /= IncrementCost(current[order[i]] + 1);
    }
    Gains gains = weights;
    // When the best group's next increment is too dear, lower ranks spend what is left.
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        while (points > 0) {
            const std::size_t chosen = GroupAtRank(gains, rank);
            int& increments = current[order[chosen]];
            if (points < IncrementCost(increments + 1) || increments >= mostIncrements) {
                break;
            }
            points -= IncrementCost(++increments);
            gains[chosen] = weights[chosen] / IncrementCost(increments + 1);
        }
    }
    return current;
}

} // namespace tarnix
