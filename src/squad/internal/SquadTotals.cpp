/*
 * Turns ratings into the squad's figures by table lookups and rank weights. The functions keep no
 * state; a rating past the end of a table takes its last entry. Eleven players rated 80 give 11 x
 * 144 = 1584, which is one star.
 */
#include "squad/internal/SquadTotals.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

namespace tarnix {
namespace {

constexpr int lowestValuedRating = 40;
constexpr std::array<float, 71> consolePlayerValueArray {72, 74, 76, 78, 79, 80, 82, 84, 86, 88, 90, 91, 93, 95, 97, 99,
    100, 102, 104, 106, 108, 109, 111, 113, 115, 117, 118, 120, 122, 124, 126, 127, 129, 131, 133, 135, 136, 138, 140,
    142, 144, 145, 147, 149, 151, 153, 154, 156, 158, 160, 162, 163, 165, 167, 169, 171, 172, 174, 176, 178, 180, 182,
    184, 186, 188, 190, 192, 194, 196, 198, 200};

constexpr int lowestCostedOverall = 65;
constexpr std::array<int, 45> playerCostArray {2, 2, 2, 2, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29,
    32, 35, 38, 41, 44, 47, 50, 53, 56, 59, 61, 63, 65, 67, 69, 71, 73, 75, 77, 79, 81, 83, 85, 87};

float RankWeight(std::size_t rank)
{
    // Ranks count from 0, so the eleven best weigh fully wherever they play.
    if (rank <= 10) {
        return 1.0F;
    }
    if (rank <= 13) {
        return 0.79F;
    }
    return rank <= 17 ? 0.555F : 0.37F;
}

} // namespace

float PlayerValue(int playerOARating)
{
    if (playerOARating < lowestValuedRating) {
        return 0;
    }
    // A rating of 80 reads entry 40, which is 144.
    const auto index = std::min<std::size_t>(playerOARating - lowestValuedRating, consolePlayerValueArray.size() - 1);
    return consolePlayerValueArray[index];
}

float TeamStrength(std::vector<int> ratings)
{
    std::ranges::sort(ratings, std::greater());
    float strength = 0;
    for (std::size_t rank = 0; rank < ratings.size(); ++rank) {
        strength += PlayerValue(ratings[rank]) * RankWeight(rank);
    }
    return strength;
}

int TeamStrengthStars(int strength)
{
    constexpr std::array thresholds {2801, 2301, 1901, 1701, 1};
    const auto reached = std::ranges::find_if(thresholds, [strength](int least) { return strength >= least; });
    // The distance from the end is the star count: 2300 first reaches 1901, two from the front, so
    // 5 - 2 = 3. Nothing reached gives 0.
    return static_cast<int>(thresholds.end() - reached);
}

int PlayerCostCalculator(int playerOverall)
{
    if (playerOverall >= lowestCostedOverall) {
        return playerCostArray[std::min<std::size_t>(playerOverall - lowestCostedOverall, playerCostArray.size() - 1)];
    }
    return playerOverall >= 62 ? 1 : 0;
}

int CalculateTeamPlaystyle(int manager, std::span<const int> starters)
{
    constexpr int starterCount = 11;
    const int average = std::accumulate(starters.begin(), starters.end(), 0) / starterCount;
    // Whole-number division at both steps: manager 99 and starters averaging 70 give 787 / 10 =
    // 78, and so 88. The sum is divided by eleven even if fewer values come in.
    const int value = std::clamp((3 * manager + 7 * average) / 10, -10, 90);
    return value + 10;
}

} // namespace tarnix
