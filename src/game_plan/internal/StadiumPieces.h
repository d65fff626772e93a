#pragma once

#include "game_plan/internal/ViewMapping.h"

#include <QColor>
#include <QMatrix4x4>
#include <QQuick3DInstancing>
#include <QSizeF>
#include <QVector3D>
#include <qqmlintegration.h>

#include <vector>

namespace tarnix {

/// Where one copy of a model stands, as a Node would place it.
struct Placement {
    QVector3D position;
    QVector3D scale;
    QVector3D eulerRotation;
    /// Multiplies the material's colour; white leaves it.
    QColor colour = Qt::white;
};

/// Copies of one model in one material, drawn at once: the stadium's many like pieces cost the software renderer one
/// draw instead of one each. Each copy is placed within the model, which itself stays where it is.
class StadiumPieces : public QQuick3DInstancing {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit StadiumPieces(QQuick3DObject* parent = nullptr);

    [[nodiscard]] virtual std::vector<Placement> Placements() const = 0;

signals:
    /// A property that places the copies changed.
    void placed();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;
};

/// The pitch's markings, each a flat bar of the built-in cube 2 cm thick: touchlines, goal lines, halfway line, the
/// penalty areas and the centre circle of short pieces. Metres; the length runs along x. A line is drawn at least
/// `leastPixels` wide wherever the view shows it, so that it covers a pixel's middle all along, however far it lies
/// and however the camera moves; its long lines are cut into pieces, each as wide as its own distance needs.
class PitchMarkings : public tarnix::StadiumPieces {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float length MEMBER length NOTIFY placed)
    Q_PROPERTY(float breadth MEMBER breadth NOTIFY placed)
    /// The width of a line, where the view draws it wide enough.
    Q_PROPERTY(float lineWidth MEMBER lineWidth NOTIFY placed)
    /// The view that draws the lines: its camera's and the markings' transforms into the scene, the camera's vertical
    /// field of view in degrees and the view's size in pixels; with no size, every line is `lineWidth` wide.
    Q_PROPERTY(QMatrix4x4 cameraTransform READ CameraTransform WRITE SetCameraTransform NOTIFY placed)
    Q_PROPERTY(QMatrix4x4 nodeTransform READ NodeTransform WRITE SetNodeTransform NOTIFY placed)
    Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView NOTIFY placed)
    Q_PROPERTY(QSizeF viewSize READ ViewSize WRITE SetViewSize NOTIFY placed)

public:
    using StadiumPieces::StadiumPieces;

    static constexpr float penaltyAreaDepth = 16.5F;
    static constexpr float penaltyAreaWidth = 40.3F;
    static constexpr float centreCircleRadius = 9.15F;
    static constexpr int centreCirclePieces = 36;
    /// A line under one pixel wide misses the middles of whole rows of pixels, which the renderer then leaves out.
    static constexpr float leastPixels = 1.5F;
    /// Metres: the widest that a line grows, where the view sees it almost edge on.
    static constexpr float widestLine = 1;
    /// Metres: the longest piece of a line.
    static constexpr float longestPiece = 10;

    [[nodiscard]] std::vector<Placement> Placements() const override;

    [[nodiscard]] QMatrix4x4 CameraTransform() const { return view.camera; }
    void SetCameraTransform(const QMatrix4x4& transform);
    [[nodiscard]] QMatrix4x4 NodeTransform() const { return view.node; }
    void SetNodeTransform(const QMatrix4x4& transform);
    [[nodiscard]] float FieldOfView() const { return view.fieldOfView; }
    void SetFieldOfView(float degrees);
    [[nodiscard]] QSizeF ViewSize() const { return view.size; }
    void SetViewSize(QSizeF pixels);

private:
    /// The width of a piece of line `pieceLength` metres long from its `middle` along `along`, across it in the
    /// direction `across`, both of unit length: `lineWidth`, or wider where the view draws it under `leastPixels` at
    /// any of its ends and its middle.
    [[nodiscard]] float Width(QVector3D middle, QVector3D along, QVector3D across, float pieceLength) const;
    /// Appends the straight line from `from` to `to` in pieces of at most `longestPiece`.
    void AddLine(std::vector<Placement>& pieces, QVector3D from, QVector3D to) const;

    float length = 105;
    float breadth = 68;
    float lineWidth = 0.12F;
    ViewMapping view;
};

/// Every second one of the pitch's mown stripes across its length, each the built-in rectangle laid on the grass.
class PitchStripes : public tarnix::StadiumPieces {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float length MEMBER length NOTIFY placed)
    Q_PROPERTY(float breadth MEMBER breadth NOTIFY placed)
    /// Of all the stripes, light and dark.
    Q_PROPERTY(int count MEMBER count NOTIFY placed)
    /// 0 for the stripes of even index from the user's goal on, 1 for the odd ones.
    Q_PROPERTY(int parity MEMBER parity NOTIFY placed)

public:
    using StadiumPieces::StadiumPieces;

    [[nodiscard]] std::vector<Placement> Placements() const override;

private:
    float length = 105;
    float breadth = 68;
    int count = 12;
    int parity = 0;
};

/// Every second one of a stand's rising steps, each a bar of the built-in cube, higher and further back than the one
/// in front of it. Metres; the stand runs along x and rises towards +z.
class StandSteps : public tarnix::StadiumPieces {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float span MEMBER span NOTIFY placed)
    /// Of all the steps.
    Q_PROPERTY(int rows MEMBER rows NOTIFY placed)
    /// 0 for the steps of even index from the front on, 1 for the odd ones.
    Q_PROPERTY(int parity MEMBER parity NOTIFY placed)

public:
    using StadiumPieces::StadiumPieces;

    /// From one step to the next.
    static constexpr QVector3D rowStep {0, 0.9F, 1.3F};

    [[nodiscard]] std::vector<Placement> Placements() const override;

private:
    float span = 100;
    int rows = 9;
    int parity = 0;
};

/// The lit fronts of the upper tiers along the inner face of the stadium's shell, one every 12 m up, with the
/// floodlights along its top: bars of the built-in cube, the fronts grey and the floodlights white.
class ShellBands : public tarnix::StadiumPieces {
    Q_OBJECT
    QML_ELEMENT
    /// Metres along the face.
    Q_PROPERTY(float face MEMBER face NOTIFY placed)
    /// Whether the face runs along z, behind a goal, rather than along x.
    Q_PROPERTY(bool across MEMBER across NOTIFY placed)

public:
    using StadiumPieces::StadiumPieces;

    static constexpr int bands = 5;
    static constexpr float spacing = 12;

    [[nodiscard]] std::vector<Placement> Placements() const override;

private:
    float face = 100;
    bool across = false;
};

/// The spectators on a stand's steps, a row on each, in shirts of every colour: the whole stand is one draw. Each is a
/// small block of the built-in cube, placed and sized at random within his row, the same for the same seed.
class StandCrowd : public tarnix::StadiumPieces {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float span MEMBER span NOTIFY placed)
    Q_PROPERTY(int rows MEMBER rows NOTIFY placed)
    Q_PROPERTY(int seed MEMBER seed NOTIFY placed)

public:
    using StadiumPieces::StadiumPieces;

    /// Spectators a metre of row.
    static constexpr float perMetre = 0.7F;

    [[nodiscard]] std::vector<Placement> Placements() const override;

private:
    float span = 100;
    int rows = 9;
    int seed = 0;
};

} // namespace tarnix
