/*
 * Computes the experience a card has behind it and still needs by looking up cumulative level
 * totals and scaling their difference by an age and an overall multiplier. Level, age and overall
 * pass through the same clamped lookup, so out-of-range input uses an end entry instead of
 * failing.
 */
#include "progression/PlayerExperienceCalculator.h"

#include <algorithm>
#include <array>

namespace tarnix {
namespace {

/// From level 1 to the levels 1 to 99.
constexpr std::array expArray {0, 100, 210, 330, 460, 600, 760, 940, 1140, 1380, 1660, 1980, 2360, 2800, 3300, 3880,
    4540, 5280, 6120, 7060, 8100, 9260, 10540, 11940, 13480, 15160, 16980, 18960, 21100, 23400, 25880, 28540, 31380,
    34420, 37660, 41100, 44760, 48640, 52740, 57080, 61660, 66480, 71560, 76900, 82500, 88380, 94540, 100980, 107720,
    114760, 122100, 129760, 137740, 146040, 154660, 163600, 172860, 182440, 192340, 202560, 213100, 223960, 235140,
    246640, 258460, 270600, 283060, 295840, 308940, 322360, 336100, 350160, 364540, 379240, 394260, 409600, 425260,
    441240, 457540, 474160, 491100, 508360, 525940, 543840, 562060, 580600, 599460, 618640, 638140, 657960, 678100,
    698560, 719340, 740440, 761860, 783600, 805660, 828040, 850740};
/// For the ages 20 to 40.
constexpr std::array ageMultiplierArray {1.0F, 1.1F, 1.2F, 1.3F, 1.4F, 1.5F, 1.6F, 1.7F, 1.8F, 1.9F, 2.0F, 2.1F, 2.2F,
    2.3F, 2.4F, 2.6F, 2.8F, 3.0F, 3.2F, 3.4F, 3.6F};
/// For the overalls 79 to 97.
constexpr std::array overallMultiplierArray {
    1.0F, 1.1F, 1.2F, 1.4F, 1.6F, 1.9F, 2.2F, 2.6F, 3.0F, 3.5F, 4.0F, 4.6F, 5.2F, 5.9F, 6.7F, 7.5F, 8.3F, 9.1F, 10.0F};

// `firstKey` is the key of entry 0. With ages from 20, age 25 reads index 5 (1.5), and age 44 is
// clamped to 40 and reads index 20 (3.6).
template<class Table>
constexpr auto Nearest(const Table& table, int firstKey, int key)
{
    return table[std::clamp(key, firstKey, firstKey + static_cast<int>(table.size()) - 1) - firstKey];
}

} // namespace

Experience ExperienceNeededUntilMaxLevel(int currentLevel, int targetLevel, int age, int overall)
{
    const int target = Nearest(expArray, 1, targetLevel);
    const int difference = target - Nearest(expArray, 1, currentLevel);
    const float byAge = Nearest(ageMultiplierArray, 20, age);
    // For levels 10 to 30, age 25 and overall 85, the difference is 23400 − 1380 = 22020, and 1.5
    // × 22020 × 2.2 gives 72666 needed.
    const float byOverall = Nearest(overallMultiplierArray, 79, overall);
    // Every operation rounds to single precision, so their order is part of the result.
    const float needed = byAge * static_cast<float>(difference) * byOverall;
    // The whole way to the target less the needed part: 77220 − 72666 = 4554 in the same example.
    const float gathered = byAge * static_cast<float>(target) * byOverall - needed;
    // The casts drop the fraction, toward zero.
    return {static_cast<int>(gathered), static_cast<int>(needed)};
}

} // namespace tarnix
