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

} // namespace
} // namespace tarnix
