#include "game_plan/internal/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace tarnix {
namespace {

float Decay(float smoothTime, float seconds, float& omega)
{
    omega = 2 / std::max(0.0001F, smoothTime);
    const float k = omega * seconds;
    return 1 / (1 + k + 0.48F * k * k + 0.235F * k * k * k);
}

} // namespace

QVector3D SmoothDamp(QVector3D current, QVector3D target, QVector3D& velocity, float smoothTime, float seconds)
{
    float omega = 0;
    const float e = Decay(smoothTime, seconds, omega);
    const QVector3D delta = current - target;
    const QVector3D m = (velocity + omega * delta) * seconds;
    velocity = (velocity - omega * m) * e;
    QVector3D next = target + (delta + m) * e;
    if (QVector3D::dotProduct(target - current, next - target) > 0) {
        next = target;
        velocity = {};
    }
    return next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds)
{
    float omega = 0;
    const float e = Decay(smoothTime, seconds, omega);
    const float delta = current - target;
    const float m = (velocity + omega * delta) * seconds;
    velocity = (velocity - omega * m) * e;
    float next = target + (delta + m) * e;
    if ((target - current) * (next - target) > 0) {
        next = target;
        velocity = 0;
    }
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float seconds)
{
    float difference = std::fmod(target - current, 360.0F);
    if (difference < 0) {
        difference += 360;
    }
    if (difference > 180) {
        difference -= 360;
    }
    return SmoothDamp(current, current + difference, velocity, smoothTime, seconds);
}

} // namespace tarnix
