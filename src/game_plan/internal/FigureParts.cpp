/*
 * Turns the rows of a figures model into one instance table, so that a chosen part of each figure
 * is drawn in a single call. Copies() works out place, size, turn and colour from the model's
 * present state, and getInstanceBuffer() packs that list for the renderer. A changed property or
 * changed model data only marks the table dirty; it is worked out afresh when the renderer next
 * asks.
 */
#include "game_plan/internal/FigureParts.h"

namespace tarnix {
namespace {

/// The built-in cylinder is 100 units across and high.
constexpr float builtIn = 100;

struct Piece {
    /// On a figure of a player's size standing at the origin and looking along +x, metres.
    QVector3D at;
    QVector3D size;
};

constexpr Piece torso {{0, 1.25F, 0}, {0.32F, 0.62F, 0.48F}};
constexpr Piece head {{0, 1.73F, 0}, {0.26F, 0.28F, 0.26F}};
/// Each leg hangs from its hip, on either side of the middle, and swings about it.
constexpr QVector3D hip {0, 0.92F, 0.11F};
// The middle lies half the leg's length below the hip, so the top stays at the hip while the leg
// swings. Hip height and leg length are both 0.92, so an unswung leg just reaches the grass.
constexpr Piece leg {{0, -0.46F, 0}, {0.16F, 0.92F, 0.16F}};
/// On the grass, not scaled with the figure.
constexpr Piece dot {{0, 0.025F, 0}, {2.2F, 0.02F, 2.2F}};

} // namespace

FigureParts::FigureParts(QQuick3DObject* parent)
    : QQuick3DInstancing(parent)
{
    connect(this, &FigureParts::placed, this, &FigureParts::markDirty);
}

void FigureParts::SetFigures(GamePlanFigures* shown)
{
    if (figures == shown) {
        return;
    }
    // Without this, the former model would go on marking the table dirty while it lives.
    disconnect(moved);
    figures = shown;
    if (figures) {
        moved = connect(figures, &QAbstractItemModel::dataChanged, this, &FigureParts::markDirty);
    }
    emit placed();
}

std::vector<FigureParts::Copy> FigureParts::Copies() const
{
    std::vector<Copy> copies;
    // Also the case once the model is destroyed, since the QPointer then reads null; the table
    // comes out empty.
    if (!figures) {
        return copies;
    }
    for (int index = 0; index < figures->rowCount(); ++index) {
        const GamePlanFigures::Shown& figure = figures->At(index);
        const QVector3D foot(figure.x, 0, figure.z);
        const QColor colour = index < teamSize ? ownColour : opponentColour;
        if (part == Dot) {
            copies.push_back({foot + dot.at, dot.size / builtIn, {}, colour});
            continue;
        }
        const QQuaternion facing = QQuaternion::fromAxisAndAngle(0, 1, 0, figure.heading);
        const auto place = [&](QVector3D at, QVector3D size, QQuaternion turn) {
            copies.push_back(
                {foot + facing.rotatedVector(figureScale * at), figureScale * size / builtIn, facing * turn, colour});
        };
        if (part == Legs) {
            for (const float side : {1.0F, -1.0F}) {
                // The side's sign turns the legs opposite ways: a leg angle of 20 gives +20 on the
                // right and −20 on the left.
                const QQuaternion swing = QQuaternion::fromAxisAndAngle(0, 0, 1, side * figures->LegAngle(index));
                place(QVector3D(hip.x(), hip.y(), side * hip.z()) + swing.rotatedVector(leg.at), leg.size, swing);
            }
        } else {
            const Piece& piece = part == Torso ? torso : head;
            place(piece.at, piece.size, {});
        }
    }
    return copies;
}

QByteArray FigureParts::getInstanceBuffer(int* instanceCount)
{
    const std::vector<Copy> copies = Copies();
    // Can start uninitialised because the loop below fills exactly one entry for each copy.
    QByteArray table(static_cast<qsizetype>(copies.size() * sizeof(InstanceTableEntry)), Qt::Uninitialized);
    auto* entry = reinterpret_cast<InstanceTableEntry*>(table.data());
    for (const Copy& copy : copies) {
        *entry++ = calculateTableEntryFromQuaternion(copy.position, copy.scale, copy.rotation, copy.colour);
    }
    if (instanceCount != nullptr) {
        *instanceCount = static_cast<int>(copies.size());
    }
    return table;
}

} // namespace tarnix
