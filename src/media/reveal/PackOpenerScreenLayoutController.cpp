/*
 * Picks the field of view by the name of the window's shape and signals the change even when the
 * same shape is named again.
 */
#include "media/reveal/PackOpenerScreenLayoutController.h"

namespace tarnix {

void PackOpenerScreenLayoutController::LayoutManager(const QString& orientation)
{
    if (orientation == "fallback") {
        fieldOfView = portraitFOV;
    } else if (orientation == "Landscape") {
        fieldOfView = landscapeFOV;
    } else {
        return;
    }
    emit changed();
}

} // namespace tarnix
