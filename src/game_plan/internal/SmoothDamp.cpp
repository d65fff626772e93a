/*
 * Eases a value towards a target like a critically damped spring, one template serving floats and
 * vectors. The caller keeps the velocity and hands it back at each step; the angle form first
 * picks an equivalent target within half a turn, then steps as a float.
 */
#include "game_plan/internal/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace tarnix {
namespace {

// Approximates e^-k by a polynomial, giving 1 for a step of no time. The floor on `smoothTime`
// keeps the division from zero.
float Decay(float smoothTime, float seconds, float& omega)
{
    omega = 2 / std::max(0.0001F, smoothTime);
    const float k = omega * seconds;
    return 1 / (1 + k + 0.48F * k * k + 0.235F * k * k * k);
}

/// How far `b` runs along `a`: only its sign is read.
float Along(float a, float b)
{
    return a * b;
}

float Along(QVector3D a, QVector3D b)
{
    return QVector3D::dotProduct(a, b);
}

template<class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime, float seconds)
{
    float omega = 0;
    const float e = Decay(smoothTime, seconds, omega);
    const Value delta = current - target;
    const Value m = (velocity + omega * delta) * seconds;
    velocity = (velocity - omega * m) * e;
    Value next = target + (delta + m) * e;
    // Positive when the step went beyond the target. The velocity is cleared too, or the next step
    // would carry on past it.
    if (Along(target - current, next - target) > 0) {
        next = target;
        velocity = {};
    }
    return next;
}

} // namespace

QVector3D SmoothDamp(QVector3D current, QVector3D target, QVector3D& velocity, float smoothTime, float seconds)
{
    return Damp(current, target, velocity, smoothTime, seconds);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds)
{
    return Damp(current, target, velocity, smoothTime, seconds);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float seconds)
{
    // From 350 to 10, fmod gives −340, which becomes 20, so the step aims at 370. The result is
    // not wrapped back into 0..360.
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
