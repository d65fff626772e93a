/*
 * Takes the kits section of the control file, switches the kits on, fetches the maker's logo and
 * opens the maker's page on request.
 */
#include "media/kits/KitController.h"

#include "platform/device/Browser.h"
#include "player_screens/FocusedPlayerScript.h"

namespace tarnix {

KitController::KitController(PictureLoader& pictures, FocusedPlayerScript& focusedPlayerScript)
    : focusedPlayerScript(focusedPlayerScript)
    , logo(pictures, {240, 96})
{
}

void KitController::EnableKitsView(const QUrl& url, const QUrl& imageUrl)
{
    focusedPlayerScript.EnableKits();
    kitMakerUrl = url;
    kitMakerLogoUrl = imageUrl;
    // An earlier failure does not count against the new address, so LinkUnavailable now rests on
    // whether that address is empty.
    openFailed = false;
    emit linkChanged();
    SetKitMakersImage();
}

void KitController::Follow(const std::optional<PictureLink>& kits)
{
    if (kits) {
        EnableKitsView(kits->url, kits->imageUrl);
    }
}

void KitController::SetKitMakersImage()
{
    logo.Fetch(kitMakerLogoUrl);
}

void KitController::GotToKitMakersWebsite()
{
    if (!kitMakerUrl.isEmpty()) {
        openFailed = !OpenInBrowser(kitMakerUrl);
        emit linkChanged();
    }
}

} // namespace tarnix
