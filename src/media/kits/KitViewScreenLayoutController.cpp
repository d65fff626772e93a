/*
 * Copies the scale and height set for the upright or the sideways shape into the current values
 * and announces the change.
 */
#include "media/kits/KitViewScreenLayoutController.h"

namespace tarnix {

void KitViewScreenLayoutController::LayoutManager(const QString& orientation)
{
    if (orientation == "fallback") {
        scale = kitPortraitScale;
        y = kitPortraitYPosition;
    } else if (orientation == "Landscape") {
        scale = kitLandscapeScale;
        y = kitLandscapeYPosition;
    } else {
        return;
    }
    emit changed();
}

} // namespace tarnix
