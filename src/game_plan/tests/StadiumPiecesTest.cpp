#include "game_plan/internal/StadiumPieces.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace tarnix {
namespace {

constexpr float length = 105;
constexpr float breadth = 68;

/// The extent of a piece along x and z, in metres, from the built-in models' 100 units.
QVector2D Extent(const Placement& piece)
{
    return {piece.scale.x() * 100, piece.scale.z() * 100};
}

// The lines stand where a pitch has them: its frame, the halfway line, both penalty areas open towards the middle,
// and the centre circle of pieces turned along it.
TEST(PitchMarkings, DrawTheLinesOfAPitch)
{
    PitchMarkings markings;
    markings.setProperty("length", length);
    markings.setProperty("breadth", breadth);
    const std::vector<Placement> pieces = markings.Placements();
    ASSERT_EQ(pieces.size(), 5 + 6 + PitchMarkings::centreCirclePieces);
    for (const Placement& piece : pieces) {
        EXPECT_FLOAT_EQ(piece.position.y(), 0.02F);
        EXPECT_LE(std::abs(piece.position.x()) + Extent(piece).x() / 2, length / 2 + 0.06F);
        EXPECT_LE(std::abs(piece.position.z()) + Extent(piece).y() / 2, breadth / 2 + 0.06F);
    }
    const auto has = [&](float x, float z, float along, float across) {
        return std::ranges::any_of(pieces, [&](const Placement& piece) {
            return std::abs(piece.position.x() - x) < 1e-3 && std::abs(piece.position.z() - z) < 1e-3
                && std::abs(Extent(piece).x() - along) < 1e-3 && std::abs(Extent(piece).y() - across) < 1e-3;
        });
    };
    for (const float side : {-1.0F, 1.0F}) {
        EXPECT_TRUE(has(0, side * breadth / 2, length, 0.12F)) << "touchline";
        EXPECT_TRUE(has(side * length / 2, 0, 0.12F, breadth)) << "goal line";
        EXPECT_TRUE(has(side * (length / 2 - 16.5F), 0, 0.12F, 40.3F)) << "penalty area's front";
        EXPECT_TRUE(has(side * (length / 2 - 8.25F), 20.15F, 16.5F, 0.12F)) << "penalty area's side";
        EXPECT_TRUE(has(side * (length / 2 - 8.25F), -20.15F, 16.5F, 0.12F)) << "penalty area's side";
    }
    EXPECT_TRUE(has(0, 0, 0.12F, breadth)) << "halfway line";
    for (auto piece = pieces.end() - PitchMarkings::centreCirclePieces; piece != pieces.end(); ++piece) {
        EXPECT_NEAR(QVector2D(piece->position.x(), piece->position.z()).length(), 9.15F, 1e-4);
        // Turned a quarter from the radius, so that the piece runs along the circle.
        const float radius = std::atan2(-piece->position.z(), piece->position.x()) * 180 / std::numbers::pi_v<float>;
        EXPECT_NEAR(std::remainder(piece->eulerRotation.y() - radius - 90, 360.0F), 0, 1e-3);
    }
}

// Light and dark stripes take turns and together cover the pitch end to end, each once.
TEST(PitchStripes, TakeTurnsAcrossThePitch)
{
    std::vector<float> starts;
    for (const int parity : {0, 1}) {
        PitchStripes stripes;
        stripes.setProperty("length", length);
        stripes.setProperty("breadth", breadth);
        stripes.setProperty("parity", parity);
        for (const Placement& stripe : stripes.Placements()) {
            EXPECT_FLOAT_EQ(Extent(stripe).x(), length / 12);
            EXPECT_FLOAT_EQ(stripe.scale.y() * 100, breadth) << "the rectangle's height, laid flat";
            EXPECT_EQ(stripe.eulerRotation, QVector3D(-90, 0, 0));
            const float start = stripe.position.x() - length / 24;
            EXPECT_EQ(std::lround((start + length / 2) / (length / 12)) % 2, parity);
            starts.push_back(start);
        }
    }
    std::ranges::sort(starts);
    ASSERT_EQ(starts.size(), 12U);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i], -length / 2 + static_cast<float>(i) * length / 12, 1e-4);
    }
}

// The steps climb away from the pitch one above another, the even and the odd ones apart.
TEST(StandSteps, ClimbAwayFromThePitch)
{
    std::vector<Placement> all;
    for (const int parity : {0, 1}) {
        StandSteps steps;
        steps.setProperty("span", 117.0F);
        steps.setProperty("parity", parity);
        const std::vector<Placement> some = steps.Placements();
        EXPECT_EQ(some.size(), parity == 0 ? 5U : 4U);
        all.insert(all.end(), some.begin(), some.end());
    }
    std::ranges::sort(all, {}, [](const Placement& step) { return step.position.z(); });
    for (size_t row = 0; row < all.size(); ++row) {
        EXPECT_EQ(all[row].position, static_cast<float>(row) * StandSteps::rowStep + QVector3D(0, 0.45F, 0));
        EXPECT_FLOAT_EQ(Extent(all[row]).x(), 117.0F);
    }
}

// Each spectator stands on his own row's step, across the stand's span; a seed gives the same crowd again, another
// seed another.
TEST(StandCrowd, StandsOnTheStepsTheSameForTheSameSeed)
{
    const auto crowd = [](int seed) {
        StandCrowd stand;
        stand.setProperty("span", 117.0F);
        stand.setProperty("rows", 9);
        stand.setProperty("seed", seed);
        return stand.Placements();
    };
    const std::vector<Placement> first = crowd(3);
    ASSERT_EQ(first.size(), 9U * 82U) << "a row of 117 m holds 82";
    constexpr size_t perRow = 82;
    for (size_t one = 0; one < first.size(); ++one) {
        const size_t row = one / perRow;
        const QVector3D step = static_cast<float>(row) * StandSteps::rowStep;
        const QVector3D offStep = first[one].position - step;
        EXPECT_LE(std::abs(offStep.x()), 117.0F / 2);
        EXPECT_GE(offStep.y(), 1.2F);
        EXPECT_LE(offStep.y(), 1.35F);
        EXPECT_LE(std::abs(offStep.z()), 0.3F);
    }
    const std::vector<Placement> again = crowd(3);
    const std::vector<Placement> other = crowd(4);
    EXPECT_TRUE(std::ranges::equal(first, again, {}, &Placement::position, &Placement::position));
    EXPECT_FALSE(std::ranges::equal(first, other, {}, &Placement::position, &Placement::position));
    EXPECT_GT(std::ranges::count_if(first, [&](const Placement& one) { return one.colour != first[0].colour; }), 700);
}

// The bands stand 12 m apart up the face and run its length, the floodlights at the top in white.
TEST(ShellBands, RiseUpTheFaceWithTheFloodlightsOnTop)
{
    for (const bool across : {false, true}) {
        ShellBands bands;
        bands.setProperty("face", 144.0F);
        bands.setProperty("across", across);
        const std::vector<Placement> placed = bands.Placements();
        ASSERT_EQ(placed.size(), 5U);
        for (size_t band = 0; band < placed.size(); ++band) {
            EXPECT_FLOAT_EQ(placed[band].position.y(), 12.0F * static_cast<float>(band + 1));
            EXPECT_FLOAT_EQ((across ? placed[band].scale.z() : placed[band].scale.x()) * 100, 144.0F);
            EXPECT_EQ(placed[band].colour == QColor(0xF2F5FA), band == 4) << band;
        }
    }
}

} // namespace
} // namespace tarnix
