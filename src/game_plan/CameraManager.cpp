#include "game_plan/CameraManager.h"

#include "game_plan/internal/SmoothDamp.h"
#include "platform/FrameLoop.h"

#include <QMatrix4x4>
#include <QQuaternion>

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnix {
namespace {

using namespace std::chrono_literals;

constexpr auto moveTime = 2s;
/// The side view's distance times the view's width over height that keeps both elevens in a narrow view.
constexpr float narrowReach = 64;
/// Degrees further down that the side view looks for each metre that it stands further back.
constexpr float steeperPerMetre = 0.4F;
/// From behind the goal: the part of the view's half-width that the near goal line takes, which leaves room for the
/// few degrees that the rig turns the view as the play moves.
constexpr float endOnNearLineWidth = 0.8F;
/// Metres: the stadium's shell beyond the far goal line, and its top band of floodlights, over which it stands bare.
constexpr float shellSetBack = 19.7F;
constexpr float floodlights = 60;
/// Metres: the top of the shell.
constexpr float shellTop = 80;
/// The rig's frame: one unit of its local z is a hundred metres along the pitch, so that its −50° a unit turn the
/// camera by half a degree a metre.
constexpr float rigUnit = 100;
constexpr float still = 0.0005F;
/// Metres, as the game plan's grid covers them.
constexpr float pitchLength = 105;
constexpr float pitchBreadth = 67.2F;

float Seconds(Duration duration)
{
    return std::chrono::duration<float>(duration).count();
}

} // namespace

CameraManager::CameraManager(FrameLoop& loop)
    : loop(loop)
    , move(loop)
{
    // After the members that the anchor reads.
    camera = TopDownAnchor();
    // Every pose comes with this signal; the shell's answer changes far more seldom, and only then tells the scene.
    connect(this, &CameraManager::poseChanged, this, &CameraManager::UpdateBehindOwnShell);
}

void CameraManager::UpdateBehindOwnShell()
{
    // Behind the shell's inner face, half a metre in front of its middle.
    const bool behind
        = camera.position.y() < shellTop && camera.position.x() < -(pitchLength / 2 + shellSetBack - 0.5F);
    if (std::exchange(behindOwnShell, behind) != behind) {
        emit behindOwnShellChanged();
    }
}

void CameraManager::SetActiveCamera(Camera active)
{
    if (std::exchange(activeCamera, active) != active) {
        emit activeCameraChanged();
    }
}

void CameraManager::DefaultCamMode()
{
    SetActiveCamera(DefaultCam);
}

void CameraManager::GamePlanCamMode()
{
    SetActiveCamera(GamePlanCam);
}

void CameraManager::PackOpenerCamMode()
{
    SetActiveCamera(PackOpenerCam);
}

CameraManager::Pose CameraManager::TopDownAnchor() const
{
    // Upright the pitch runs up the screen, on its side across it. With a field of view of 90° the height that
    // shows a half-extent is that half-extent.
    const float along = pitchLength / 2 + 4;
    const float across = pitchBreadth / 2 + 2;
    // A little grass beyond the goals.
    constexpr float landscapeRoom = 1.05F;
    const float height
        = landscape ? std::max(across * landscapeRoom, along / aspect) : std::max(along, across / aspect);
    return {QVector3D(0, height / topDownZoom, 0) + topDownOffset, QVector3D(-90, landscape ? 0 : -90, 0)};
}

float CameraManager::RigYaw() const
{
    return -50 * (rigPosition.x() / rigUnit);
}

CameraManager::Pose CameraManager::SideViewAnchor() const
{
    // From behind the own goal the rig's rest direction looks up the pitch, towards +x.
    const float yaw = RigYaw() + (endOn ? -90 : 0);
    QMatrix4x4 turn;
    turn.rotate(yaw, 0, 1, 0);
    const float pitch = endOn ? endOnPitch : camXRotation - steeperPerMetre * SideViewSetBack();
    turn.rotate(pitch, 1, 0, 0);
    return {rigPosition + turn.map(QVector3D(0, 0, sideDistance)), QVector3D(pitch, yaw, 0)};
}

float CameraManager::SideViewFieldOfView(float yaw)
{
    float y = std::fmod(yaw, 360.0F);
    if (y < 0) {
        y += 360;
    }
    const float t = y < 180 ? (y - 10) / -10 : (y - 350) / 10;
    return 75 + 15 * std::clamp(t, 0.0F, 1.0F);
}

void CameraManager::CameraToggle()
{
    if (topDownCamSelected) {
        move.Restart(CamSideView());
    } else if (sideViewCamSelected) {
        move.Restart(CamTopDownView());
    }
}

Task<> CameraManager::CamSideView()
{
    topDownCamSelected = false;
    sideViewCamSelected = true;
    touchControls = false;
    emit viewChanged();
    co_await Move(true);
}

Task<> CameraManager::CamTopDownView()
{
    topDownCamSelected = true;
    sideViewCamSelected = false;
    emit viewChanged();
    co_await Move(false);
    touchControls = true;
    emit viewChanged();
}

Task<> CameraManager::Move(bool toSide)
{
    moveRunning = true;
    const Duration end = loop.Now() + moveTime;
    Duration last = loop.Now();
    while (loop.Now() < end) {
        const Duration now = loop.Now();
        const float step = Seconds(now - last);
        last = now;
        SmoothTowards(toSide ? SideViewAnchor() : TopDownAnchor(), step);
        if (!toSide) {
            fieldOfView = SmoothDamp(fieldOfView, 90, camFOVVelocity, smoothTime, step);
        }
        emit poseChanged();
        co_await NextFrame();
    }
    moveRunning = false;
}

void CameraManager::SmoothTowards(const Pose& anchor, float step)
{
    camera.position = SmoothDamp(camera.position, anchor.position, velocity, smoothTime, step);
    camera.eulerRotation
        = {SmoothDampAngle(camera.eulerRotation.x(), anchor.eulerRotation.x(), xVelocity, smoothTime, step),
            SmoothDampAngle(camera.eulerRotation.y(), anchor.eulerRotation.y(), yVelocity, smoothTime, step),
            SmoothDampAngle(camera.eulerRotation.z(), anchor.eulerRotation.z(), zVelocity, smoothTime, step)};
}

void CameraManager::Step(float step, QVector3D ownLine, QVector3D opponentLine)
{
    rigPosition = SmoothDamp(rigPosition, (ownLine + opponentLine) / 2, rigVelocity, smoothTime, step);
    if (!sideViewCamSelected) {
        return;
    }
    fieldOfView = SideViewFieldOfView(RigYaw());
    if (!moveRunning) {
        camera = SideViewAnchor();
    }
    emit poseChanged();
}

bool CameraManager::AtRest() const
{
    return !moveRunning && rigVelocity.length() < still;
}

bool CameraManager::Sees(QVector3D low, QVector3D high) const
{
    return SeesFrom(camera.position, camera.eulerRotation, fieldOfView, low, high);
}

bool CameraManager::SeesFrom(
    QVector3D position, QVector3D eulerRotation, float verticalFieldOfView, QVector3D low, QVector3D high) const
{
    // A view's edges are four planes through the camera, and the near plane: a box wholly outside one of them is out
    // of view.
    const QQuaternion toCamera = QQuaternion::fromEulerAngles(eulerRotation).inverted();
    const float up = std::tan(qDegreesToRadians(verticalFieldOfView) / 2);
    const float across = up * aspect;
    std::array<bool, 5> allOutside {true, true, true, true, true};
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D point(
            (corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(), (corner & 4) ? high.z() : low.z());
        const QVector3D seen = toCamera.rotatedVector(point - position);
        // The camera looks along its −z.
        const float depth = -seen.z();
        const std::array<bool, 5> outside {depth <= 0, seen.x() > depth * across, -seen.x() > depth * across,
            seen.y() > depth * up, -seen.y() > depth * up};
        for (std::size_t plane = 0; plane < outside.size(); ++plane) {
            allOutside[plane] = allOutside[plane] && outside[plane];
        }
    }
    return std::ranges::none_of(allOutside, [](bool out) { return out; });
}

void CameraManager::Pan(float right, float up)
{
    if (!touchControls || !topDownCamSelected || moveRunning) {
        return;
    }
    // A finger's travel over the view's height covers what the view shows of the pitch.
    const float span = 2 * camera.position.y();
    const QVector3D screenRight = landscape ? QVector3D(1, 0, 0) : QVector3D(0, 0, 1);
    const QVector3D screenUp = landscape ? QVector3D(0, 0, -1) : QVector3D(1, 0, 0);
    topDownOffset -= (screenRight * right + screenUp * up) * span;
    topDownOffset.setX(std::clamp(topDownOffset.x(), -45.0F, 45.0F));
    topDownOffset.setZ(std::clamp(topDownOffset.z(), -30.0F, 30.0F));
    camera = TopDownAnchor();
    emit poseChanged();
}

void CameraManager::Zoom(float factor)
{
    if (!touchControls || !topDownCamSelected || moveRunning) {
        return;
    }
    topDownZoom = std::clamp(topDownZoom * factor, 1.0F, 3.0F);
    camera = TopDownAnchor();
    emit poseChanged();
}

void CameraManager::SetViewShape(float width, float height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    landscape = width > height;
    aspect = width / height;
    // A view higher than wide looks up the pitch from behind the own goal, where the pitch's length runs up the
    // view and the far stand and shell fill its top; it stands back until the near goal line fits across. A view at
    // least as wide as high looks across from the touchline.
    endOn = aspect < 1;
    if (endOn) {
        // It looks down just far enough that the top of the view meets the far shell no higher than its floodlights.
        const auto distance = [this](float pitch) {
            return pitchBreadth / (2 * aspect * endOnNearLineWidth)
                + pitchLength / 2 * std::cos(qDegreesToRadians(-pitch));
        };
        for (endOnPitch = -45; endOnPitch > -70; --endOnPitch) {
            const float back = distance(endOnPitch) * std::cos(qDegreesToRadians(-endOnPitch));
            const float high = distance(endOnPitch) * std::sin(qDegreesToRadians(-endOnPitch));
            const float top = endOnPitch + SideViewFieldOfView(0) / 2;
            if (high + (pitchLength / 2 + shellSetBack + back) * std::tan(qDegreesToRadians(top)) <= floodlights) {
                break;
            }
        }
        sideDistance = distance(endOnPitch);
    } else {
        sideDistance = std::max(wideSideDistance, narrowReach / aspect);
    }
    if (!moveRunning) {
        camera = topDownCamSelected ? TopDownAnchor() : SideViewAnchor();
        emit poseChanged();
    }
}

} // namespace tarnix
