#include "game_plan/internal/StadiumPieces.h"

#include <gmock/gmock.h>

#include <QQuaternion>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarnix {
namespace {

constexpr float length = 105;
constexpr float breadth = 68;

/// The extent of a piece along x and z, in metres, from the built-in models' 100 units.
QVector2D Extent(const Placement& piece)
{
    return {piece.scale.x() * 100, piece.scale.z() * 100};
}

/// The pieces of `pieces` that run along x (or else z) at `at` across, from `from` to `to`, lie end to end and cover it
/// once, each no longer than a piece may be and `width` wide.
void ExpectLine(const std::vector<Placement>& pieces, bool alongX, float at, float from, float to, float width)
{
    std::vector<std::pair<float, float>> spans;
    for (const Placement& piece : pieces) {
        const QVector2D extent = Extent(piece);
        const float across = alongX ? piece.position.z() : piece.position.x();
        const float along = alongX ? piece.position.x() : piece.position.z();
        const float pieceLength = alongX ? extent.x() : extent.y();
        if (piece.eulerRotation.isNull() && std::abs(across - at) < 1e-3 && pieceLength > 1
            && along > std::min(from, to) && along < std::max(from, to)) {
            EXPECT_NEAR(alongX ? extent.y() : extent.x(), width, 1e-4);
            EXPECT_LE(pieceLength, PitchMarkings::longestPiece + 1e-4);
            spans.emplace_back(along - pieceLength / 2, along + pieceLength / 2);
        }
    }
    ASSERT_FALSE(spans.empty());
    std::ranges::sort(spans);
    EXPECT_NEAR(spans.front().first, std::min(from, to), 1e-3);
    EXPECT_NEAR(spans.back().second, std::max(from, to), 1e-3);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_NEAR(spans[i].first, spans[i - 1].second, 1e-3) << "a gap or an overlap";
    }
}

// The lines stand where a pitch has them: its frame, the halfway line, both penalty areas open towards the middle,
// and the centre circle of pieces turned along it; with no view to draw them, each as wide as a line is.
TEST(PitchMarkings, DrawTheLinesOfAPitch)
{
    PitchMarkings markings;
    markings.setProperty("length", length);
    markings.setProperty("breadth", breadth);
    const std::vector<Placement> pieces = markings.Placements();
    for (const Placement& piece : pieces) {
        EXPECT_FLOAT_EQ(piece.position.y(), 0.02F);
        EXPECT_LE(std::abs(piece.position.x()) + Extent(piece).x() / 2, length / 2 + 0.06F);
        EXPECT_LE(std::abs(piece.position.z()) + Extent(piece).y() / 2, breadth / 2 + 0.06F);
    }
    for (const float side : {-1.0F, 1.0F}) {
        SCOPED_TRACE(side);
        ExpectLine(pieces, true, side * breadth / 2, -length / 2, length / 2, 0.12F); // touchline
        ExpectLine(pieces, false, side * length / 2, -breadth / 2, breadth / 2, 0.12F); // goal line
        const float front = side * (length / 2 - 16.5F);
        ExpectLine(pieces, false, front, -20.15F, 20.15F, 0.12F);
        ExpectLine(pieces, true, 20.15F, front, side * length / 2, 0.12F);
        ExpectLine(pieces, true, -20.15F, front, side * length / 2, 0.12F);
    }
    ExpectLine(pieces, false, 0, -breadth / 2, breadth / 2, 0.12F); // halfway line
    const auto circle = std::ranges::count_if(pieces, [](const Placement& piece) {
        const float radius = QVector2D(piece.position.x(), piece.position.z()).length();
        if (std::abs(radius - 9.15F) > 1e-4) {
            return false;
        }
        // Turned a quarter from the radius, so that the piece runs along the circle.
        const float towards = std::atan2(-piece.position.z(), piece.position.x()) * 180 / std::numbers::pi_v<float>;
        EXPECT_NEAR(std::remainder(piece.eulerRotation.y() - towards - 90, 360.0F), 0, 1e-3);
        EXPECT_NEAR(Extent(piece).y(), 0.12F, 1e-4);
        return true;
    });
    EXPECT_EQ(circle, PitchMarkings::centreCirclePieces);
}

/// A camera's transform into the scene, at `position` turned by `eulerRotation` degrees, as a Node places it.
QMatrix4x4 CameraAt(QVector3D position, QVector3D eulerRotation)
{
    QMatrix4x4 transform;
    transform.translate(position);
    transform.rotate(QQuaternion::fromEulerAngles(eulerRotation));
    return transform;
}

// From straight above, the view draws the flat pitch at one scale everywhere: half its height in pixels over the
// camera's height, for a field of view of 90 degrees, along either axis and however the line runs.
TEST(ViewMapping, DrawsTheGroundFromAboveAtOneScale)
{
    const ViewMapping view {CameraAt({3, 60, -2}, {-90, -90, 0}), {}, 90, QSizeF(412, 680)};
    for (const QVector3D point : {QVector3D(3, 0, -2), QVector3D(50, 0, 30), QVector3D(-40, 0, -33)}) {
        EXPECT_NEAR(view.PixelsAcross(point, {1, 0, 0}, {0, 0, 1}), 340.0 / 60, 1e-4);
        EXPECT_NEAR(view.PixelsAcross(point, {0, 0, 1}, {1, 0, 0}), 340.0 / 60, 1e-4);
    }
    EXPECT_EQ(view.PixelsAcross({0, 70, 0}, {1, 0, 0}, {0, 0, 1}), 0) << "behind the camera";
    EXPECT_EQ(ViewMapping().PixelsAcross({}, {1, 0, 0}, {0, 0, 1}), 0) << "no view";
}

/// The drawn position of `point` of the node's space, in pixels, by the perspective projection of the view.
QPointF Drawn(const ViewMapping& view, QVector3D point)
{
    QMatrix4x4 projection;
    projection.perspective(view.fieldOfView, float(view.size.width() / view.size.height()), 0.5F, 1000);
    const QVector4D clip = projection * view.camera.inverted() * view.node * QVector4D(point, 1);
    return {(clip.x() / clip.w() + 1) / 2 * view.size.width(), (1 - clip.y() / clip.w()) / 2 * view.size.height()};
}

// Each piece of every line is drawn at least 1.5 pixels wide wherever the view shows it, at its ends, its middle and
// between, seen from above on a phone, from the side, through a long lens near the grass and on a pitch turned in its
// own frame; and where the view draws a line wide enough, as on a tablet, it keeps the line's own width.
TEST(PitchMarkings, AreDrawnWideEnoughOnEveryView)
{
    struct View {
        const char* name;
        ViewMapping mapping;
        /// Whether every line is wide enough at its own width.
        bool wideEnough;
    };
    QMatrix4x4 turned;
    turned.rotate(90, 0, 0, 1);
    turned.translate(34, 52.5F, 0);
    turned.rotate(QQuaternion::fromEulerAngles(90, 0, 20));
    const std::vector<View> views {
        {"from above, a phone", {CameraAt({0, 59.3F, 0}, {-90, -90, 0}), {}, 90, QSizeF(412, 680)}, false},
        {"from above, landscape", {CameraAt({0, 40.1F, 0}, {-90, 0, 0}), {}, 90, QSizeF(580, 412)}, false},
        {"zoomed in", {CameraAt({20, 20, 10}, {-90, 0, 0}), {}, 90, QSizeF(580, 412)}, false},
        {"from the side", {CameraAt({0, 38.6F, 80}, {-40, 0, 0}), {}, 80, QSizeF(892, 412)}, false},
        {"from behind the goal", {CameraAt({-110, 70, 0}, {-50, -90, 0}), {}, 90, QSizeF(412, 680)}, false},
        {"a long lens", {CameraAt({0, 5, 34}, {1, 0, 0}), {}, 10, QSizeF(412, 892)}, false},
        {"a turned pitch", {CameraAt({0, 0, 97}, {}), turned, 60, QSizeF(412, 600)}, false},
        {"from above, a tablet", {CameraAt({0, 5.5F, 0}, {-90, 0, 0}), {}, 90, QSizeF(1000, 800)}, true},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        PitchMarkings markings;
        markings.setProperty("length", length);
        markings.setProperty("breadth", breadth);
        markings.SetCameraTransform(view.mapping.camera);
        markings.SetNodeTransform(view.mapping.node);
        markings.SetFieldOfView(view.mapping.fieldOfView);
        markings.SetViewSize(view.mapping.size);
        int widened = 0;
        for (const Placement& piece : markings.Placements()) {
            // A piece runs along its longer side, which the turn of a piece of the circle lays along the circle.
            const QVector2D extent = Extent(piece);
            const bool alongZ = extent.y() > extent.x();
            const float pieceLength = std::max(extent.x(), extent.y());
            const float pieceWidth = std::min(extent.x(), extent.y());
            const float yaw = qDegreesToRadians(piece.eulerRotation.y());
            QVector3D along(std::cos(yaw), 0, -std::sin(yaw));
            QVector3D across(std::sin(yaw), 0, std::cos(yaw));
            if (alongZ) {
                std::swap(along, across);
            }
            const QVector3D top = piece.position + QVector3D(0, piece.scale.y() * 50, 0);
            const QPointF line = Drawn(view.mapping, top + along * pieceLength / 2)
                - Drawn(view.mapping, top - along * pieceLength / 2);
            EXPECT_LE(pieceWidth, PitchMarkings::widestLine + 1e-4);
            widened += pieceWidth > 0.12F + 1e-4;
            for (const float part : {-0.5F, -0.25F, 0.0F, 0.25F, 0.5F}) {
                const QVector3D at = top + along * part * pieceLength;
                const QVector3D seen = view.mapping.camera.inverted().map(view.mapping.node.map(at));
                // Nearer than the camera's near plane nothing is drawn.
                if (-seen.z() < 0.5F || pieceWidth >= PitchMarkings::widestLine - 1e-4) {
                    continue;
                }
                const QPointF width = Drawn(view.mapping, at + across * pieceWidth / 2)
                    - Drawn(view.mapping, at - across * pieceWidth / 2);
                const double drawn
                    = std::abs(line.x() * width.y() - line.y() * width.x()) / std::hypot(line.x(), line.y());
                EXPECT_GE(drawn, part == std::round(part * 2) / 2 ? 1.49 : 1.4)
                    << "at " << piece.position.x() << ", " << piece.position.z() << ", part " << part;
            }
        }
        EXPECT_EQ(widened == 0, view.wideEnough) << widened << " pieces widened";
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
