#include "game_plan/internal/StadiumPieces.h"

#include <QColor>

#include <cmath>
#include <numbers>
#include <random>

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

std::vector<Placement> PitchMarkings::Placements() const
{
    std::vector<Placement> pieces {
        Marking(0, -breadth / 2, length, lineWidth),
        Marking(0, breadth / 2, length, lineWidth),
        Marking(-length / 2, 0, lineWidth, breadth),
        Marking(length / 2, 0, lineWidth, breadth),
        Marking(0, 0, lineWidth, breadth),
    };
    for (const float end : {-1.0F, 1.0F}) {
        const float middle = end * (length / 2 - penaltyAreaDepth / 2);
        pieces.push_back(Marking(middle, -penaltyAreaWidth / 2, penaltyAreaDepth, lineWidth));
        pieces.push_back(Marking(middle, penaltyAreaWidth / 2, penaltyAreaDepth, lineWidth));
        pieces.push_back(Marking(middle - end * penaltyAreaDepth / 2, 0, lineWidth, penaltyAreaWidth));
    }
    for (int piece = 0; piece < centreCirclePieces; ++piece) {
        const float degrees = 360.0F * static_cast<float>(piece) / centreCirclePieces;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        pieces.push_back(Marking(centreCircleRadius * std::cos(radians), -centreCircleRadius * std::sin(radians), 1.7F,
            lineWidth, degrees + 90));
    }
    return pieces;
}

std::vector<Placement> PitchStripes::Placements() const
{
    std::vector<Placement> stripes;
    const float stripe = length / static_cast<float>(count);
    for (int index = parity; index < count; index += 2) {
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
        const bool floodlights = band == bands - 1;
        placed.push_back(
            {{0, spacing * static_cast<float>(band + 1), 0}, along, {}, QColor(floodlights ? 0xF2F5FA : 0x5A6680)});
    }
    return placed;
}

std::vector<Placement> StandCrowd::Placements() const
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const auto between
        = [&random](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    const int perRow = static_cast<int>(std::lround(span * perMetre));
    std::vector<Placement> crowd;
    crowd.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(perRow));
    for (int row = 0; row < rows; ++row) {
        // Standing on the step, a little before or behind its middle.
        const QVector3D step = static_cast<float>(row) * StandSteps::rowStep;
        for (int one = 0; one < perRow; ++one) {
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
