#pragma once

#include <QVector3D>

namespace tarnix {

/// One critically damped spring step from `current` toward `target` over `seconds`, with no speed limit; `velocity`
/// is kept between steps. A step that would pass the target stops on it.
[[nodiscard]] QVector3D SmoothDamp(
    QVector3D current, QVector3D target, QVector3D& velocity, float smoothTime, float seconds);
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);
/// The same for an angle in degrees, which takes the short way round.
[[nodiscard]] float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float seconds);

} // namespace tarnix
