/*
 * Derives the earlier edition's level caps from the later table by blanking the cells that only
 * the later one fills, so the values the two share are kept in one place.
 */
#include "tools/table_builder_earlier/EarlierLevelCaps.h"

#include "tools/table_builder/LevelCapTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarnix {
namespace {

/// Every filled cell of the earlier table is the later table's; these 52 (overall, age) are filled only there.
constexpr std::array<std::pair<int, int>, 52> laterOnly {{
    {64, 15},
    {67, 42},
    {73, 17},
    {74, 42},
    {75, 39},
    {76, 17},
    {77, 40},
    {78, 18},
    {78, 40},
    {78, 43},
    {80, 41},
    {80, 42},
    {81, 38},
    {83, 39},
    {84, 17},
    {84, 19},
    {84, 37},
    {85, 18},
    {85, 39},
    {86, 37},
    {86, 38},
    {87, 18},
    {87, 36},
    {87, 37},
    {87, 39},
    {88, 18},
    {88, 39},
    {89, 18},
    {89, 39},
    {90, 18},
    {90, 19},
    {90, 39},
    {91, 21},
    {91, 36},
    {92, 34},
    {93, 25},
    {93, 35},
    {93, 38},
    {94, 19},
    {94, 22},
    {94, 29},
    {94, 30},
    {94, 35},
    {95, 21},
    {95, 22},
    {95, 29},
    {95, 35},
    {96, 23},
    {96, 28},
    {96, 33},
    {96, 35},
    {97, 33},
}};

} // namespace

int EarlierLevelCapCell(int overall, int age)
{
    // The look-up runs for listed pairs too, and a pair outside the table throws here.
    const int cell = LevelCapCell(overall, age);
    // The binary search needs `laterOnly` sorted by overall, then age; a pair added out of order
    // could be missed. (64, 15) is listed, so it yields `noLevelCap`.
    return std::ranges::binary_search(laterOnly, std::pair(overall, age)) ? noLevelCap : cell;
}

} // namespace tarnix
