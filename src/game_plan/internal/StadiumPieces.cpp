/*
 * Lays out the repeated pieces of a stadium as lists of placements and packs each list into an
 * instance table. Each subclass computes its list in Placements() from its own properties, and the
 * base class calls that when the renderer asks for the buffer. The `placed` signal ties the two
 * together: whatever changes a property emits it, which marks the table dirty. The pitch's lines
 * also depend on the camera, since their width is fitted to the view.
 */
#include "game_plan/internal/StadiumPieces.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <utility>

namespace tarnix {
namespace {

/// The built-in cube and rectangle are 100 units across.
constexpr float builtInSize = 100;

/// A marking `along` x by `across` z, 2 cm thick, as a bar of the cube whose middle lies 2 cm above the grass.
Placement Marking(float x, float z, float along, float across, float yaw = 0)
{
    return {{x, 0.02F, z}, {along / builtInSize, 0.0002F, across / builtInSize}, {0, yaw, 0}};
}

} // namespace

StadiumPieces::StadiumPieces(QQuick3DObject* parent)
    : QQuick3DInstancing(parent)
{
    // Without this connection a changed property would leave the old table on screen.
    connect(this, &StadiumPieces::placed, this, &StadiumPieces::markDirty);
}

QByteArray StadiumPieces::getInstanceBuffer(int* instanceCount)
{
    const std::vector<Placement> placements = Placements();
    QByteArray table(static_cast<qsizetype>(placements.size() * sizeof(InstanceTableEntry)), Qt::Uninitialized);
    auto* entry = reinterpret_cast<InstanceTableEntry*>(table.data());
    for (const Placement& placement : placements) {
        *entry++ = calculateTableEntry(placement.position, placement.scale, placement.eulerRotation, placement.colour);
    }
    if (instanceCount != nullptr) {
        *instanceCount = static_cast<int>(placements.size());
    }
    return table;
}

void PitchMarkings::SetCameraTransform(const QMatrix4x4& transform)
{
    // The new value is stored before the signal, so listeners read it, and setting an equal
    // transform costs no rebuild. A moving camera does rebuild the markings, as their widths
    // follow it.
    if (std::exchange(view.camera, transform) != transform) {
        emit placed();
    }
}

void PitchMarkings::SetNodeTransform(const QMatrix4x4& transform)
{
    if (std::exchange(view.node, transform) != transform) {
        emit placed();
    }
}

void PitchMarkings::SetFieldOfView(float degrees)
{
    if (std::exchange(view.fieldOfView, degrees) != degrees) {
        emit placed();
    }
}

void PitchMarkings::SetViewSize(QSizeF pixels)
{
    if (std::exchange(view.size, pixels) != pixels) {
        emit placed();
    }
}

float PitchMarkings::Width(QVector3D middle, QVector3D along, QVector3D across, float pieceLength) const
{
    // The narrowest that the view draws the piece, of the points where it is drawn at all.
    double pixels = std::numeric_limits<double>::max();
    // Perspective draws the far end of a piece narrower than the near one, so both ends and the
    // middle are tried and the narrowest decides.
    for (const float part : {-0.5F, 0.0F, 0.5F}) {
        const double drawn = view.PixelsAcross(middle + part * pieceLength * along, along, across);
        // A point that is not drawn gives 0, which would otherwise win the minimum and then divide
        // `leastPixels`.
        if (drawn > 0) {
            pixels = std::min(pixels, drawn);
        }
    }
    if (pixels == std::numeric_limits<double>::max()) {
        return lineWidth;
    }
    // At 10 pixels a metre, 1.5 pixels need 0.15 m; at 50 they need 0.03 m, which is raised to a
    // `lineWidth` of 0.12; at 1 they would need 1.5 m, which is cut to 1. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    return std::clamp(static_cast<float>(leastPixels / pixels), lineWidth, std::max(lineWidth, widestLine));
}

// The ends must differ, since the length is divided by, and the line must run along x or z, since
// its bars are placed without a yaw. A line of 105 m gives ceil(10.5) = 11 pieces of about 9.55 m,
// so the pieces are equal and leave no remainder.
void PitchMarkings::AddLine(std::vector<Placement>& pieces, QVector3D from, QVector3D to) const
{
    const float lineLength = (to - from).length();
    const QVector3D along = (to - from) / lineLength;
    const bool alongX = std::abs(along.x()) >= std::abs(along.z());
    const QVector3D across = alongX ? QVector3D(0, 0, 1) : QVector3D(1, 0, 0);
    const int count = static_cast<int>(std::ceil(lineLength / longestPiece));
    const float piece = lineLength / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        const QVector3D middle = from + (static_cast<float>(index) + 0.5F) * piece * along;
        const float width = Width(middle, along, across, piece);
        pieces.push_back(
            alongX ? Marking(middle.x(), middle.z(), piece, width) : Marking(middle.x(), middle.z(), width, piece));
    }
}

std::vector<Placement> PitchMarkings::Placements() const
{
    std::vector<Placement> pieces;
    const float halfLength = length / 2;
    const float halfBreadth = breadth / 2;
    for (const float side : {-1.0F, 1.0F}) {
        AddLine(pieces, {-halfLength, 0, side * halfBreadth}, {halfLength, 0, side * halfBreadth});
        AddLine(pieces, {side * halfLength, 0, -halfBreadth}, {side * halfLength, 0, halfBreadth});
    }
    AddLine(pieces, {0, 0, -halfBreadth}, {0, 0, halfBreadth});
    for (const float end : {-1.0F, 1.0F}) {
        // With a length of 105 this is 52.5 − 16.5 = 36 m from the middle, at either end.
        const float front = end * (halfLength - penaltyAreaDepth);
        for (const float side : {-1.0F, 1.0F}) {
            AddLine(
                pieces, {end * halfLength, 0, side * penaltyAreaWidth / 2}, {front, 0, side * penaltyAreaWidth / 2});
        }
        AddLine(pieces, {front, 0, -penaltyAreaWidth / 2}, {front, 0, penaltyAreaWidth / 2});
    }
    // The circle is about 57.5 m round, so 36 pieces stand about 1.6 m apart; the extra length
    // makes neighbours overlap instead of leaving gaps.
    constexpr float circlePiece = 1.7F;
    for (int piece = 0; piece < centreCirclePieces; ++piece) {
        const float degrees = 360.0F * static_cast<float>(piece) / centreCirclePieces;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const QVector3D middle(centreCircleRadius * std::cos(radians), 0, -centreCircleRadius * std::sin(radians));
        // Along the circle, a quarter turn from the radius.
        const QVector3D along(-std::sin(radians), 0, -std::cos(radians));
        const QVector3D across(std::cos(radians), 0, -std::sin(radians));
        // A bar's long side lies along x before the yaw, and the piece runs square to its radius,
        // hence the 90 degrees more. At 0 degrees the piece stands at +x and runs along z.
        pieces.push_back(
            Marking(middle.x(), middle.z(), circlePiece, Width(middle, along, across, circlePiece), degrees + 90));
    }
    return pieces;
}

std::vector<Placement> PitchStripes::Placements() const
{
    std::vector<Placement> stripes;
    const float stripe = length / static_cast<float>(count);
    // With 12 stripes over 105 m each is 8.75 m wide, and the first has its middle at −52.5 +
    // 4.375 = −48.125. Stepping by two leaves the others to an instance of the other parity.
    for (int index = parity; index < count; index += 2) {
        // The rectangle faces +z by itself; −90 degrees about x turns it to face up.
        stripes.push_back({{-length / 2 + (static_cast<float>(index) + 0.5F) * stripe, 0, 0},
            {stripe / builtInSize, breadth / builtInSize, 1}, {-90, 0, 0}});
    }
    return stripes;
}

std::vector<Placement> StandSteps::Placements() const
{
    std::vector<Placement> steps;
    for (int index = parity; index < rows; index += 2) {
        // A step is 0.9 m high and 1.3 m deep, its middle half a step up.
        steps.push_back({static_cast<float>(index) * rowStep + QVector3D(0, rowStep.y() / 2, 0),
            {span / builtInSize, 0.009F, 0.013F}, {}});
    }
    return steps;
}

std::vector<Placement> ShellBands::Placements() const
{
    std::vector<Placement> placed;
    const QVector3D along
        = across ? QVector3D(0.012F, 0.006F, face / builtInSize) : QVector3D(face / builtInSize, 0.006F, 0.012F);
    for (int band = 0; band < bands; ++band) {
        // The bands stand at 12, 24, 36, 48 and 60 m, and the topmost is the floodlights.
        const bool floodlights = band == bands - 1;
        placed.push_back(
            {{0, spacing * static_cast<float>(band + 1), 0}, along, {}, QColor(floodlights ? 0xF2F5FA : 0x5A6680)});
    }
    return placed;
}

std::vector<Placement> StandCrowd::Placements() const
{
    // Seeded afresh in each call, so a rebuilt table shows the same crowd instead of a reshuffled
    // one.
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const auto between
        = [&random](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    // A span of 100 m gives 70 to a row, so 9 rows hold 630.
    const int perRow = static_cast<int>(std::lround(span * perMetre));
    std::vector<Placement> crowd;
    crowd.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(perRow));
    for (int row = 0; row < rows; ++row) {
        // Standing on the step, a little before or behind its middle.
        const QVector3D step = static_cast<float>(row) * StandSteps::rowStep;
        for (int one = 0; one < perRow; ++one) {
            // The step's top is 0.9 m above its base and a block is 0.6 to 0.8 m tall, so its
            // middle has to lie well above the top. The z spread keeps the deepest block, 0.5 m,
            // within the step's 1.3 m.
            const QVector3D at
                = step + QVector3D(between(-span / 2, span / 2), between(1.2F, 1.35F), between(-0.3F, 0.3F));
            const QVector3D size(between(0.0045F, 0.006F), between(0.006F, 0.008F), between(0.004F, 0.005F));
            crowd.push_back(
                {at, size, {}, QColor::fromHsvF(between(0, 1), between(0.25F, 0.8F), between(0.35F, 0.95F))});
        }
    }
    return crowd;
}

} // namespace tarnix
