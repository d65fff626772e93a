/*
 * Calls each `PlayerDisplay` look-up with values on both sides of its band edges and compares the
 * results, written one after another as a string of digits.
 */
#include "ui/PlayerDisplay.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(PlayerDisplayTest, BandsChangeAtTheirEdges)
{
    const auto over = [](auto lookUp, const QList<int>& values) {
        std::string digits;
        for (const int value : values) {
            digits += std::to_string(lookUp(value));
        }
        return digits;
    };
    // Digits follow the values in order: 69 still gives 0, 70 and 79 give 2.
    EXPECT_EQ(over(PlayerDisplay::StatColor, {-1, 69, 70, 79, 80, 89, 90, 150}), "00223344");
    EXPECT_EQ(over(PlayerDisplay::FootStatColor, {-1, 1, 2, 3, 4, 5}), "001340");
    EXPECT_EQ(over(PlayerDisplay::FormStatColor, {4, 5, 6, 7, 8, 20}), "023344");
    EXPECT_EQ(over(PlayerDisplay::PlayerThemeColor, {0, 5, 6, 7, -1}), "05211");
    EXPECT_EQ(
        over([](int cost) { return PlayerDisplay::StarCount(84, cost); }, {-1, 0, 4299, 4300, 95999, 96000}), "141245");
}

} // namespace
} // namespace tarnix
