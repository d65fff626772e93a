/*
 * Maps a team playstyle value and a familiarity level to the multipliers that ratings apply.
 */
#include "ratings/Multipliers.h"

#include <algorithm>

namespace tarnix {

double TPS(int tpsValue)
{
    constexpr int lowestTps = 50;
    const int value = std::clamp(tpsValue, lowestTps, highestTps);
    // Integer steps of 0.0175 below neutral and 0.001 above: 50 gives 0.65, 70 gives 1, 100 gives
    // 1.03.
    const int tenThousandths
        = value <= neutralTps ? 6500 + 175 * (value - lowestTps) : 10000 + 10 * (value - neutralTps);
    return static_cast<float>(tenThousandths / 10000.0);
}

std::array<float, 3> FamiliarityArray(int familiarity)
{
    switch (familiarity) {
    case 0:
        return {0.80F, 0.82F, 0.84F};
    case 1:
        return {0.92F, 0.94F, 0.96F};
    case 2:
        return {1, 1, 1};
    default:
        return {};
    }
}

} // namespace tarnix
