/*
 * Scales a table entry for the base overall by one percent per level above the first, with a table
 * for each game mode.
 */
#include "ratings/ContractCostCalculator.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tarnix {

int CalculateContractCost(int baseOverall, int currentLvl, GameMode mode)
{
    // A tenth of the cost at level 1, for the overalls 70 to 98.
    static constexpr std::array console {50, 65, 80, 95, 110, 125, 140, 155, 170, 185, 198, 211, 224, 237, 250, 261,
        274, 283, 294, 305, 316, 327, 338, 349, 360, 371, 382, 393, 404};
    static constexpr std::array mobile {17, 23, 28, 33, 39, 44, 49, 55, 60, 65, 70, 74, 79, 84, 88, 92, 96, 100, 104,
        108, 112, 116, 119, 123, 127, 131, 135, 139, 143};
    const std::int64_t entry = (mode == GameMode::Mobile ? mobile : console)[std::clamp(baseOverall, 70, 98) - 70];
    // Dividing before the final × 10 keeps costs at multiples of ten: console overall 80 costs
    // 1980 at level 1 and 1990 at level 2.
    return static_cast<int>((currentLvl + std::int64_t {99}) * entry / 100 * 10);
}

} // namespace tarnix
