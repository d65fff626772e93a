/*
 * Pins how a formation's slots are read, as a name, as counts of strikers and midfielders and as a
 * tally per zone, and what a manager costs. Lineup() sets the positions of a whole team, while
 * With() fills a single slot so that a count can come from nowhere else. The case tables put
 * values one unit apart on both sides of a boundary, so a shifted limit shows up in the printed
 * case.
 */
#include "managers/FormationRules.h"
#include "managers/internal/AdaptabilityScript.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using enum Position;

FormationSlots Lineup(const std::array<Position, slotCount>& positions)
{
    FormationSlots formation;
    std::ranges::transform(positions, formation.begin(), [](Position position) { return FormationSlot {position}; });
    return formation;
}

/// Nobody counts but the player in slot `number`.
FormationSlots With(int number, FormationSlot slot)
{
    FormationSlots formation;
    formation.at(number - 1) = slot;
    return formation;
}

TEST(FormationRules, ANameLeavesOutEmptyLines)
{
    // DMF and CMF form one line, AMF, LMF and RMF the next: here 4 backs, 2, 3 and 1 forward. An
    // empty midfield line vanishes from the name, but missing forwards leave the trailing dash of
    // "4-4-2-". A slot at Count belongs to no line.
    EXPECT_EQ(FormationCalculator(Lineup({GK, CB, CB, LB, RB, DMF, DMF, LMF, AMF, RMF, CF})), "4-2-3-1");
    EXPECT_EQ(FormationCalculator(Lineup({GK, CB, CB, LB, RB, DMF, CMF, CMF, CMF, SS, LWF})), "4-4-2");
    EXPECT_EQ(FormationCalculator(Lineup({GK, CB, CB, LB, RB, DMF, CMF, CMF, CMF, AMF, AMF})), "4-4-2-");
    EXPECT_EQ(FormationCalculator(Lineup({GK, CB, CB, CB, Count, LMF, RMF, AMF, AMF, RWF, CF})), "3-4-2");
}

TEST(FormationRules, CountsHeedSlotBandAndDepth)
{
    // Empty braces expect three zeros. Strikers count from y 21 to 83 and in slot 9 but not 8;
    // midfielders count from x 26, not 25, and in slot 5 but not 4.
    const struct {
        int number;
        FormationSlot slot;
        std::array<int, 3> consoleStrikersMobileStrikersMids;
    } cases[] = {
        {9, {CF, 40, 83}, {1, 1, 0}},
        {11, {SS, 39, 21}, {1, 0, 0}},
        {11, {CF, 45, 84}, {}},
        {11, {CF, 45, 20}, {}},
        {8, {CF, 45, 50}, {}},
        {5, {CMF, 26, 83}, {0, 0, 1}},
        {11, {AMF, 30, 21}, {0, 0, 1}},
        {5, {AMF, 25, 50}, {}},
        {4, {AMF, 30, 50}, {}},
        {6, {DMF, 30, 50}, {}},
    };
    for (const auto& [number, slot, expected] : cases) {
        const FormationSlots formation = With(number, slot);
        const std::array counts {
            StrikerCount(formation, false), StrikerCount(formation, true), AttackingMidfielderCount(formation)};
        EXPECT_EQ(counts, expected) << number << ' ' << slot.x << ' ' << slot.y;
    }
}

TEST(FormationRules, ASlotCountsForTheZoneItStandsIn)
{
    // `mobile` repeats the console's zone unless a case names its own, as SS at x 39 does. Here y
    // 83 already belongs to the right side, though a striker there still counts above.
    const struct {
        FormationSlot slot;
        Position console;
        Position mobile = console;
    } cases[] = {
        {{CB, 10, 20}, LB},
        {{CB, 10, 21}, CB},
        {{CB, 10, 82}, CB},
        {{CB, 10, 83}, RB},
        {{CMF, 25, 50}, DMF},
        {{CMF, 26, 50}, AMF},
        {{CMF, 26, 20}, LMF},
        {{CMF, 26, 83}, RMF},
        {{SS, 39, 50}, CF, SS},
        {{SS, 40, 50}, CF},
        {{SS, 39, 20}, LWF},
        {{SS, 39, 83}, RWF},
        {{AMF, 10, 5}, AMF},
    };
    for (const auto& [slot, console, mobile] : cases) {
        for (const bool mobileMode : {false, true}) {
            PerPosition expected;
            expected[mobileMode ? mobile : console] = 1;
            EXPECT_EQ(CustomFormationSearch(With(2, slot), mobileMode).values, expected.values)
                << slot.x << ' ' << slot.y;
        }
    }
    // Slot 1 and a slot without a real position add nothing to the tally.
    EXPECT_EQ(CustomFormationSearch(With(1, {CF}), false), PerPosition());
    EXPECT_EQ(CustomFormationSearch(With(2, {Count}), false), PerPosition());
}

TEST(AdaptabilityScript, CostsFollowTheTableAndStayInsideIt)
{
    // 50 and 65 share the table's first price, 93 is the first to reach the gold cap, and 250 is
    // held at the table's end.
    const std::pair<int, ManagerPrice> cases[]
        = {{49, {0, 0}}, {50, {10400, 260}}, {65, {10400, 260}}, {66, {10800, 270}}, {79, {16400, 410}},
            {86, {22400, 560}}, {91, {29200, 730}}, {93, {32400, 770}}, {100, {43600, 770}}, {250, {43600, 770}}};
    for (const auto& [adaptability, price] : cases) {
        EXPECT_EQ(ManagerCost(adaptability), price) << adaptability;
    }
}

} // namespace
} // namespace tarnix
