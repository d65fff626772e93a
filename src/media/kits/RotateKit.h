#pragma once

#include <QObject>
#include <QVector3D>
#include <qqmlintegration.h>

namespace tarnix {

/// Turns the shirt about its upright axis under one finger.
class RotateKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    /// Euler angles in degrees.
    Q_PROPERTY(QVector3D rotation READ Rotation NOTIFY rotationChanged)

public:
    RotateKit();

    /// The pose shown after a reset: the back of the shirt faces away.
    static constexpr float restingY = 180;

    void ResetRotation();
    /// A finger moved `dx` pixels since the last step while `fingers` touched the screen.
    Q_INVOKABLE void Drag(qreal dx, int fingers);

    [[nodiscard]] QVector3D Rotation() const { return {rot.x(), rot.y(), -rot.z()}; }

    bool rotateBool = true;
    /// Degrees per pixel.
    float speed = 1;

signals:
    void rotationChanged();

private:
    QVector3D rot;
};

} // namespace tarnix
