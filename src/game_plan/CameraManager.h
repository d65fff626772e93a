#pragma once

#include "platform/TaskScope.h"

#include <QObject>
#include <QVector3D>
#include <qqmlintegration.h>

namespace tarnix {

/// Which of the stadium's cameras draws, and the game-plan camera's two views: from above, where touch pans and
/// zooms, and from the side, where a rig follows the play along the pitch: on a view higher than wide from behind the
/// own goal, up the pitch, else from the touchline across it. A switch of view takes 2 s; a second switch during a
/// move reverses it.
class CameraManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game plan owns it")
    Q_PROPERTY(int activeCamera READ ActiveCamera NOTIFY activeCameraChanged)
    Q_PROPERTY(QVector3D position READ Position NOTIFY poseChanged)
    Q_PROPERTY(QVector3D eulerRotation READ EulerRotation NOTIFY poseChanged)
    Q_PROPERTY(float fieldOfView READ FieldOfView NOTIFY poseChanged)
    Q_PROPERTY(bool touchControls READ TouchControls NOTIFY viewChanged)
    Q_PROPERTY(bool sideViewCamSelected READ SideViewCamSelected NOTIFY viewChanged)
    /// Metres that the side view stands further back than from the touchline on a wide view, so that a narrow one
    /// sees both elevens.
    Q_PROPERTY(float sideViewSetBack READ SideViewSetBack NOTIFY poseChanged)
    /// Whether the camera stands behind the stadium's shell beyond the own goal line and below its top, as from
    /// behind that goal, where the shell would stand before the view. It changes only as the camera crosses it.
    Q_PROPERTY(bool behindOwnShell READ BehindOwnShell NOTIFY behindOwnShellChanged)

public:
    enum Camera { DefaultCam, GamePlanCam, PackOpenerCam };
    Q_ENUM(Camera)

    struct Pose {
        QVector3D position;
        /// Degrees about x (pitch), y (yaw) and z.
        QVector3D eulerRotation;
    };

    explicit CameraManager(FrameLoop& loop);

    void DefaultCamMode();
    void GamePlanCamMode();
    void PackOpenerCamMode();
    Q_INVOKABLE void CameraToggle();
    /// Pans by a finger's movement in parts of the view's height; only from above, with the touch controls on.
    Q_INVOKABLE void Pan(float right, float up);
    /// Moves closer for a factor above 1.
    Q_INVOKABLE void Zoom(float factor);
    /// Frames the whole pitch from above for the view's shape, along the screen's longer side; from the side, a view
    /// higher than wide looks up the pitch from behind the own goal, far enough back that the near goal line fits
    /// across, and a wider one across it from the touchline, so that both elevens stay in it from keeper to keeper
    /// and the stadium fills the rest.
    Q_INVOKABLE void SetViewShape(float width, float height);

    /// Whether any of the box between the corners `low` and `high` may lie in the game-plan camera's view as it stands
    /// now: false only where the whole box lies beyond one edge of the view, or behind the camera.
    [[nodiscard]] bool Sees(QVector3D low, QVector3D high) const;
    /// The same for the camera at `position`, turned by `eulerRotation`, with the vertical `fieldOfView`, on this
    /// view's shape. A binding passes the camera's own pose, so that it reads that pose and follows its moves.
    Q_INVOKABLE [[nodiscard]] bool SeesFrom(
        QVector3D position, QVector3D eulerRotation, float fieldOfView, QVector3D low, QVector3D high) const;

    /// One frame of the side-view rig, which follows the midpoint of the two offside-line objects, and of the camera.
    void Step(float seconds, QVector3D ownLine, QVector3D opponentLine);
    /// Nothing moves: no view switch runs and the rig stands.
    [[nodiscard]] bool AtRest() const;

    [[nodiscard]] int ActiveCamera() const { return activeCamera; }
    [[nodiscard]] QVector3D Position() const { return camera.position; }
    [[nodiscard]] QVector3D EulerRotation() const { return camera.eulerRotation; }
    [[nodiscard]] float FieldOfView() const { return fieldOfView; }
    [[nodiscard]] bool TouchControls() const { return touchControls; }
    [[nodiscard]] bool TopDownCamSelected() const { return topDownCamSelected; }
    [[nodiscard]] bool SideViewCamSelected() const { return sideViewCamSelected; }
    [[nodiscard]] bool IsMoving() const { return moveRunning; }
    [[nodiscard]] float SideViewSetBack() const { return sideDistance - wideSideDistance; }
    [[nodiscard]] bool BehindOwnShell() const { return behindOwnShell; }
    [[nodiscard]] Pose TopDownAnchor() const;
    [[nodiscard]] Pose SideViewAnchor() const;
    /// The side view's field of view for the rig's yaw in degrees, from its rest direction: 90 straight on, 75 from 10°
    /// either way.
    [[nodiscard]] static float SideViewFieldOfView(float yaw);

    /// Metres from the rig to the side-view camera on a view at least as wide as high.
    static constexpr float wideSideDistance = 60;

    float smoothTime = 0.3F;
    /// The rig camera's pitch on a view at least as wide as high, degrees.
    float camXRotation = -40;

signals:
    void activeCameraChanged();
    void poseChanged();
    void viewChanged();
    void behindOwnShellChanged();

private:
    void SetActiveCamera(Camera camera);
    Task<> CamSideView();
    Task<> CamTopDownView();
    Task<> Move(bool toSide);
    void SmoothTowards(const Pose& anchor, float seconds);
    /// Degrees that the rig turns from its rest direction, for its place along the pitch.
    [[nodiscard]] float RigYaw() const;
    void UpdateBehindOwnShell();

    FrameLoop& loop;
    int activeCamera = DefaultCam;
    Pose camera;
    float fieldOfView = 90;
    bool touchControls = true;
    bool topDownCamSelected = true;
    bool sideViewCamSelected = false;
    bool moveRunning = false;
    bool landscape = false;
    /// The side view looks up the pitch from behind the own goal rather than across it, with this pitch in degrees.
    bool endOn = true;
    float endOnPitch = -45;
    bool behindOwnShell = false;
    /// Width over height of the view.
    float aspect = 0.5F;
    /// Metres from the rig to the side-view camera, for the view's shape.
    float sideDistance = wideSideDistance;
    /// The top-down view's pan and zoom.
    QVector3D topDownOffset;
    float topDownZoom = 1;
    QVector3D rigPosition;
    QVector3D rigVelocity;
    QVector3D velocity;
    float xVelocity = 0;
    float yVelocity = 0;
    float zVelocity = 0;
    float camFOVVelocity = 0;
    float seconds = 0;
    TaskScope move;
};

} // namespace tarnix
