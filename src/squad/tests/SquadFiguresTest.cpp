/*
 * Checks the plain calculations behind a squad: its strength, stars, costs and team playstyle, and
 * the rules that tie a spot on the pitch to a zone, to the roles offered there and to the bounds
 * of a dragged token. The functions are called directly with numbers, without a builder, a
 * database or an event loop, so the tests share no state. Places are given as across and then
 * along the pitch, and many inputs sit at a bound, where a table or a zone changes.
 */
#include "squad/PositionZones.h"
#include "squad/internal/SquadTotals.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

using enum Position;

TEST(SquadFiguresTest, TheStrengthRanksTheWholeSquadAndWeighsTheBestElevenFully)
{
    EXPECT_EQ(TeamStrength({}), 0);
    EXPECT_EQ(TeamStrength({85}), 153);
    EXPECT_EQ(TeamStrength({39}), 0);
    // Eleven at 80 and a 90 on the bench: the 90 counts fully, one 80 drops to the next weight.
    std::vector<int> squad(11, 80);
    squad.push_back(90);
    // An 80 is worth 144 and a 90 is worth 162, so the first eleven ranks give 1602 and the
    // twelfth adds 113.76.
    EXPECT_FLOAT_EQ(TeamStrength(squad), 162 + 10 * 144 + 144 * 0.79F);
    // A 39 takes a rank and adds nothing.
    EXPECT_EQ(TeamStrength({39, 85}), 153);
    // Ranks 1 to 11 count fully, 12 to 14 at 0.79 and 15 to 18 at 0.555: 2200 + 474 + 444 = 3118.
    EXPECT_FLOAT_EQ(TeamStrength(std::vector<int>(18, 110)), 11 * 200 + 3 * 200 * 0.79F + 4 * 200 * 0.555F);
    EXPECT_EQ(PlayerValue(130), 200) << "past the table's end, its last entry";
}

TEST(SquadFiguresTest, StarsCostPointsAndTheTeamPlaystyleFollowTheirTables)
{
    // A bound belongs to the lower count: 1700 still gives one star and 1701 gives two. Only a
    // strength of zero has no star.
    for (const auto& [strength, stars] : std::vector<std::pair<int, int>> {
             {0, 0}, {1, 1}, {1700, 1}, {1701, 2}, {1901, 3}, {2300, 3}, {2301, 4}, {2800, 4}, {2801, 5}}) {
        EXPECT_EQ(TeamStrengthStars(strength), stars) << strength;
    }
    for (const auto& [overall, points] :
        std::vector<std::pair<int, int>> {{0, 0}, {61, 0}, {62, 1}, {64, 1}, {65, 2}, {85, 29}, {109, 87}, {120, 87}}) {
        EXPECT_EQ(PlayerCostCalculator(overall), points) << overall;
    }
    const std::vector<int> seventies(11, 70);
    EXPECT_EQ(CalculateTeamPlaystyle(80, seventies), 83);
    EXPECT_EQ(CalculateTeamPlaystyle(99, std::vector<int>(11, 99)), 100);
    std::vector<int> tenAt80(10, 80);
    tenAt80.push_back(0);
    EXPECT_EQ(CalculateTeamPlaystyle(75, tenAt80), 82);
    // All zeros still give 10, and it takes a manager value far below zero to reach 0.
    EXPECT_EQ(CalculateTeamPlaystyle(0, std::vector<int>(11, 0)), 10);
    EXPECT_EQ(CalculateTeamPlaystyle(-200, std::vector<int>(11, 0)), 0);
}

TEST(SquadFiguresTest, ZonesHaveGapsOnTheirBoundsAndKeepSecondStrikersAndCentralMidfielders)
{
    EXPECT_EQ(ZoneAt({50, 80}), CF);
    EXPECT_EQ(ZoneAt({90, 80}), RWF);
    EXPECT_EQ(ZoneAt({10, 40}), LMF);
    EXPECT_EQ(ZoneAt({50, 40}), DMF);
    EXPECT_EQ(ZoneAt({50, 20}), CB);
    // A place on a bound or between two zones has no zone, so a caller of ZoneAt must handle the
    // empty result.
    for (const PitchPlace gap : {PitchPlace(28, 80), PitchPlace(50, 68), PitchPlace(50, 50.5), PitchPlace(50, 10),
             PitchPlace(0.5, 40), PitchPlace(90, 30.5)}) {
        EXPECT_EQ(ZoneAt(gap), std::nullopt) << gap.x() << ',' << gap.y();
    }
    EXPECT_EQ(RoleInZone(CF, SS), SS);
    EXPECT_EQ(RoleInZone(AMF, SS), AMF);
    EXPECT_EQ(RoleInZone(RMF, CMF), CMF);
    EXPECT_EQ(RoleInZone(CB, CMF), CB);
}

TEST(SquadFiguresTest, MenusOfferRolesByZoneStrikersAndModeAndTheBenchByItsOwnPosition)
{
    using Roles = std::vector<Position>;
    EXPECT_EQ(PitchRoleOptions({.truePosition = CB}), Roles {});
    EXPECT_EQ(PitchRoleOptions({.truePosition = CMF, .across = 50, .along = 30}), (Roles {CMF, AMF}));
    EXPECT_EQ(PitchRoleOptions({.truePosition = CMF, .across = 50, .along = 20}), (Roles {CMF, DMF}));
    EXPECT_EQ(PitchRoleOptions({.truePosition = CMF, .across = 90}), (Roles {CMF, RMF}));
    // Here the list leaves out the player's own role, unlike the midfielder's lists above.
    EXPECT_EQ(PitchRoleOptions({.truePosition = CF, .strikers = 2}), Roles {SS});
    EXPECT_EQ(PitchRoleOptions({.truePosition = SS, .across = 50, .along = 41, .strikers = 1}), (Roles {SS, CF}));
    EXPECT_EQ(PitchRoleOptions({.truePosition = SS, .across = 50, .along = 30, .mobileVersion = true}), Roles {});
    EXPECT_EQ(PitchRoleOptions({.truePosition = SS, .across = 10}), (Roles {SS, LWF}));
    EXPECT_EQ(BenchRoleOptions(LB, 10, 10), (Roles {CB, LB}));
    EXPECT_EQ(BenchRoleOptions(CB, 50, 10), Roles {CB});
    EXPECT_EQ(BenchRoleOptions(GK, 50, 0), Roles {});
    EXPECT_EQ(BenchRoleOptions(CMF, 50, 20), (Roles {CMF, DMF}));
}

TEST(SquadFiguresTest, ASlotsSpotIsCentralAbove20AndBelow84)
{
    using Roles = std::vector<Position>;
    const struct {
        double across;
        Roles midfielder;
        Roles substituteStriker;
        double clampedStrikerAcross;
    } cases[] = {
        {20, {CMF, LMF}, {SS, LWF}, 27},
        {21, {CMF, AMF}, {SS, CF}, 50},
        {82, {CMF, AMF}, {SS, CF}, 50},
        {83, {CMF, AMF}, {SS, CF}, 50},
        {83.5, {CMF, AMF}, {SS, CF}, 50},
        {84, {CMF, RMF}, {SS, RWF}, 77},
    };
    for (const auto& [across, midfielder, substituteStriker, clampedStrikerAcross] : cases) {
        EXPECT_EQ(PitchRoleOptions({.truePosition = CMF, .across = across, .along = 30}), midfielder) << across;
        EXPECT_EQ(BenchRoleOptions(SS, across, 40), substituteStriker) << across;
        // The slot's spot picks the side, not the token's place: the token is at 50 across each
        // time, yet a slot at 20 pulls it to 27 and one at 84 pushes it to 77.
        EXPECT_EQ(ClampPlayerPosition({50, 80}, SS, SS, across, 40).x(), clampedStrikerAcross) << across;
    }
}

TEST(SquadFiguresTest, TheClampKeepsATokenInItsPositionsZone)
{
    EXPECT_EQ(ClampPlayerPosition({10, 70}, CF, CF, 52, 44), PitchPlace(28, 75));
    // The label widens the zone towards the own goal: 70 along is raised to 75 for a plain CF, but
    // stands for one labelled SS.
    EXPECT_EQ(ClampPlayerPosition({10, 70}, CF, SS, 52, 44), PitchPlace(28, 70)) << "a CF labelled SS";
    EXPECT_EQ(ClampPlayerPosition({50, 90}, CMF, CMF, 90, 27), PitchPlace(77, 67));
    EXPECT_EQ(ClampPlayerPosition({50, 90}, CMF, CMF, 50, 20), PitchPlace(50, 50));
    EXPECT_EQ(ClampPlayerPosition({0, 0}, SS, SS, 10, 41), PitchPlace(1, 68));
    EXPECT_EQ(ClampPlayerPosition({3, 90}, GK, GK, 52, 3), PitchPlace(3, 90)) << "a goalkeeper stays";
}

} // namespace
} // namespace tarnix
