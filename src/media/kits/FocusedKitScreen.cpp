/*
 * Keeps the viewer's open, backdrop, lights and shirt flags in step with the kit loader. Showing
 * closes first, then either starts a listing, whose loaded kit turns the shirt on through
 * kitLoaded, or shows the kit already held.
 */
#include "media/kits/FocusedKitScreen.h"

#include "media/kits/KitLoader.h"
#include "media/kits/RotateKit.h"

namespace tarnix {

FocusedKitScreen::FocusedKitScreen(KitLoader& kitLoader, RotateKit& rotateKit)
    : kitLoader(kitLoader)
    , rotateKit(rotateKit)
{
    connect(&kitLoader, &KitLoader::kitLoaded, this, [this] {
        // Closing stops a texture load but not a listing, which may still bring a kit later, so
        // the flag is checked here.
        if (open) {
            EnableKitModel();
        }
    });
}

void FocusedKitScreen::ShowFocusedKitScreen(int teamID)
{
    CloseFocusScreen();
    emit screenWanted();
    open = true;
    focused = true;
    lights = true;
    if (teamID >= 0) {
        kitLoader.StartKitFocusProcedure(teamID);
    } else if (!kitLoader.Kit().isNull()) {
        EnableKitModel();
    }
    emit changed();
}

void FocusedKitScreen::CloseFocusScreen()
{
    // A kit still on its way would light a closed viewer.
    kitLoader.CancelTextureLoad();
    open = false;
    DisableKitModel();
    focused = false;
    lights = false;
    emit changed();
}

void FocusedKitScreen::EnableKitModel()
{
    modelShown = true;
    emit changed();
}

void FocusedKitScreen::DisableKitModel()
{
    modelShown = false;
    rotateKit.ResetRotation();
    emit changed();
}

} // namespace tarnix
