/*
 * Wraps an angle into a single turn, for example -30 to 330 and 390 to 30.
 */
#include "media/reveal/RevealCard.h"

#include <cmath>

namespace tarnix {

qreal FullTurnAngle(qreal degrees)
{
    const qreal angle = std::fmod(degrees, 360.0);
    return angle < 0 ? angle + 360 : angle;
}

} // namespace tarnix
