#include "media/kits/RotateKit.h"

#include <algorithm>

namespace tarnix {

RotateKit::RotateKit()
{
    ResetRotation();
}

void RotateKit::ResetRotation()
{
    // The drag state starts from the pose shown, so that the first drag turns it rather than jumping.
    rot = {0, restingY, 0};
    emit rotationChanged();
}

void RotateKit::Drag(qreal dx, int fingers)
{
    if (!rotateBool || fingers != 1) {
        return;
    }
    rot.setX(std::clamp(rot.x(), 0.0F, 100.0F));
    rot.setY(rot.y() - static_cast<float>(dx) * speed);
    emit rotationChanged();
}

} // namespace tarnix
