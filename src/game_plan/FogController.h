#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// The stadium's fog: Qt Quick 3D has none of its own, so each of the stadium's surfaces fades into it by its distance
/// before the camera, in the colour of the theme's background.
class FogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game plan owns it")
    Q_PROPERTY(bool isFogActive READ IsFogActive CONSTANT)
    Q_PROPERTY(int fogMode READ FogMode CONSTANT)
    /// Metres from the camera.
    Q_PROPERTY(float fogStartDistance READ FogStartDistance CONSTANT)
    Q_PROPERTY(float fogEndDistance READ FogEndDistance CONSTANT)

public:
    enum Mode { Linear, Exponential, ExponentialSquared };
    Q_ENUM(Mode)

    [[nodiscard]] bool IsFogActive() const { return isFogActive; }
    [[nodiscard]] int FogMode() const { return fogMode; }
    [[nodiscard]] float FogStartDistance() const { return fogStartDistance; }
    [[nodiscard]] float FogEndDistance() const { return fogEndDistance; }

private:
    bool isFogActive = true;
    Mode fogMode = Linear;
    float fogStartDistance = 70;
    float fogEndDistance = 240;
};

} // namespace tarnix
