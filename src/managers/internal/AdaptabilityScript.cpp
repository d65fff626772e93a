/*
 * Derives a manager's skill from his adaptability by a factor, and his price from a table.
 */
#include "managers/internal/AdaptabilityScript.h"

#include <algorithm>
#include <array>

namespace tarnix {

int ManagerSkill(int adaptability)
{
    constexpr int skillPerPoint = 10;
    return adaptability * skillPerPoint;
}

ManagerPrice ManagerCost(int adaptability)
{
    constexpr int lowestPriced = 50;
    // Every adaptability up to the table's first costs the same.
    constexpr int first = 65;
    constexpr int last = 100;
    constexpr std::array<int, last - first + 1> gpCostArray {10400, 10800, 11200, 11600, 12000, 12400, 12800, 13200,
        13600, 14000, 14400, 14800, 15200, 15600, 16400, 17200, 18000, 18800, 19600, 20400, 21200, 22400, 23600, 24800,
        26000, 27600, 29200, 30800, 32400, 34000, 35600, 37200, 38800, 40400, 42000, 43600};
    constexpr int gpPerGold = 40;
    // The cap bites from 93 on, where 32400 / 40 gives 810; at 92 the quotient is exactly 770.
    constexpr int highestGold = 770;

    if (adaptability < lowestPriced) {
        return {};
    }
    // Clamping before the subtraction keeps the index inside the table: 50 to 65 read entry 0, 79
    // reads entry 14.
    const int gp = gpCostArray.at(std::clamp(adaptability, first, last) - first);
    return {gp, std::min(gp / gpPerGold, highestGold)};
}

} // namespace tarnix
