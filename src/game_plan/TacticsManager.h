#pragma once

#include "game_plan/SquadStarters.h"
#include "game_plan/TacticsFigures.h"
#include "game_plan/TacticsPositions.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <QRectF>

#include <functional>

namespace tarnix {

/// The part of a pitch map of `mapWidth` × twice `mapHeight` that the tactics view frames, with room about it for
/// the goals and the names: the whole pitch while the opponent's figures show; else its whole breadth from behind the
/// own goal to beyond the furthest of `figures` and of the centre spot, where the ball lies, so that a team that keeps
/// to its own half stands larger.
[[nodiscard]] QRectF Framing(const TacticsFigures& figures, bool opponentShown, float mapWidth, float mapHeight);

/// The part of the pitch map that a view shows of `framed`, whose extent along the pitch's length is
/// `lengthPerBreadth` times that across: all of `framed`, and where the view has room to spare along the length, more
/// of the pitch beyond its far end, up to a view centred on the pitch's centre, `mapHeight` up the map.
[[nodiscard]] QRectF ShownPart(QRectF framed, qreal lengthPerBreadth, float mapHeight);

/// Where the tactics view's camera stands, looking straight down on the scene, so that the view shows all of `shown`
/// as the pitch lies: turned by `pitchRotation` (degrees about x, y and z, as the view turns it) about the centre of
/// `shown`, on its side where `lying`. `aspect` is the view's width over its height, `fieldOfView` its degrees up the
/// view. Unturned, the camera stands over the centre of `shown`, as far as its length (on its side, its breadth)
/// takes.
[[nodiscard]] QVector3D TacticsCamera(
    QRectF shown, QVector3D pitchRotation, bool lying, qreal aspect, qreal fieldOfView);

/// The squad pitch's tactics view: the starters as 3D figures that step into their attacking, defending or neutral
/// spots, on a pitch that one finger tilts and turns.
class TacticsManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool tacticsMode READ TacticsMode NOTIFY tacticsModeChanged)
    Q_PROPERTY(tarnix::TacticsFigures* figures READ Figures CONSTANT)
    Q_PROPERTY(bool oppositionShown READ OppositionShown NOTIFY oppositionShownChanged)
    Q_PROPERTY(int teamMentality READ TeamMentality NOTIFY teamMentalityChanged)
    /// The spots that the figures stand in or run to: those of the last of the three buttons pressed.
    Q_PROPERTY(tarnix::TacticsManager::Shape shape READ CurrentShape NOTIFY shapeChanged)
    /// Degrees about x, y and z.
    Q_PROPERTY(QVector3D pitchRotation READ PitchRotation NOTIFY pitchRotationChanged)
    Q_PROPERTY(float mapWidth READ MapWidth CONSTANT)
    Q_PROPERTY(float mapHeight READ MapHeight CONSTANT)
    /// The part of the pitch map that the view frames, room about it included (`Framing`).
    Q_PROPERTY(QRectF framed READ Framed NOTIFY framedChanged)

public:
    enum class Shape { neutral, defend, attack };
    Q_ENUM(Shape)

    /// `hasOpponent` tells whether an opposition manager is chosen, whose figures then show too.
    TacticsManager(FrameLoop& loop, std::function<bool()> hasOpponent);

    /// The squad's starters at their places on the squad pitch. A figure with a new place or position stands at once
    /// on its spot of the shape shown, an attacking one at the mentality of the last attack.
    void SetSquad(const SquadStarters& squad);

    Q_INVOKABLE void EnableTacticsMode();
    Q_INVOKABLE void DisableTacticsMode();
    /// An opponent's eleven are laid out: his figures show.
    void OppositionFormation1();
    Q_INVOKABLE void ShowAttackTactics();
    Q_INVOKABLE void ShowDefendingTactics();
    Q_INVOKABLE void ReturnPlayersToNeutralPositions();
    /// 0 most defensive to 4 most attacking; the figures keep their places until the next attack.
    Q_INVOKABLE void teamMentalityToggleChange(int value);
    /// `ShownPart` of this pitch.
    Q_INVOKABLE QRectF ShownPart(QRectF framed, qreal lengthPerBreadth) const;
    /// Where an opponent stands on the pitch map, from his formation spot (`x` up his own half, `y` across it, in
    /// hundredths of the map's breadth and fiftieths of its half): from the far corner, facing the other way.
    Q_INVOKABLE QPointF OpponentAt(QPointF spot) const;
    /// `TacticsCamera`.
    Q_INVOKABLE static QVector3D CameraPosition(
        QRectF shown, QVector3D pitchRotation, bool lying, qreal aspect, qreal fieldOfView);
    /// A one-finger drag by this many pixels; `RotatePitch`'s step while the view is on.
    Q_INVOKABLE void RotatePitch(float dX, float dY);

    [[nodiscard]] bool TacticsMode() const { return tacticsMode; }
    [[nodiscard]] TacticsFigures* Figures() { return &figures; }
    [[nodiscard]] bool OppositionShown() const { return oppositionShown; }
    [[nodiscard]] int TeamMentality() const { return tacticsPositions.teamMentality; }
    [[nodiscard]] Shape CurrentShape() const { return shape; }
    [[nodiscard]] QVector3D PitchRotation() const { return pitchRotation; }
    [[nodiscard]] float MapWidth() const { return tacticsPositions.mapWidth; }
    [[nodiscard]] float MapHeight() const { return tacticsPositions.mapHeight; }
    [[nodiscard]] QRectF Framed() const { return framed; }
    /// A figure is still on its way.
    [[nodiscard]] bool IsMoving() const;

    /// Map units a second.
    float playerSpeed = 24;
    /// The offsets, in map units, of a position or mentality that the tables do not know.
    float testWidthPos = 0;
    float testHeightPos = 0;
    /// Degrees a pixel.
    float speed = 1;

signals:
    void tacticsModeChanged();
    void oppositionShownChanged();
    void teamMentalityChanged();
    void shapeChanged();
    void pitchRotationChanged();
    void framedChanged();
    /// For the squad screen, which shows its landscape bench only outside the tactics view.
    void benchPanelWanted(bool shown);

private:
    struct Spots {
        QVector3D neutralPos;
        QVector3D attackPos;
        QVector3D defendPos;
        int positionInt = 0;
        int playingStyle = 0;
    };

    void ResetPitchRotation();
    void SetShape(Shape shown);
    /// The figure's spot in the shape shown.
    [[nodiscard]] QVector3D ShapeSpot(Spots& spots) const;
    void ShowOpposition(bool shown);
    void UpdateFramed();
    void MovePlayer(int player, QVector3D destination);
    Task<> Moving(int player, QVector3D destination);

    FrameLoop& loop;
    std::function<bool()> hasOpponent;
    TacticsPositions tacticsPositions;
    /// As they were at the last attack, whose spots use its mentality.
    TacticsPositions attackPositions;
    Shape shape = Shape::neutral;
    TacticsFigures figures;
    std::array<Spots, 11> squadPlayerTacticsScriptList {};
    bool tacticsMode = false;
    bool oppositionShown = false;
    bool rotateBool = false;
    QVector3D rot;
    QVector3D pitchRotation;
    QRectF framed;
    std::vector<std::unique_ptr<TaskScope>> moves;
};

} // namespace tarnix
