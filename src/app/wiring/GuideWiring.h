#pragma once

#include "app/wiring/SettingsWiring.h"
#include "guide/ControlsGuide.h"
#include "guide/GuideController.h"
#include "guide/VideoDownloader.h"

namespace tarnix {

/// The controls guide: its categories in the side menu, its overlay, and the techniques of the player screens.
struct GuideWiring {
    GuideWiring(Services& services, ShellWiring& shell, SettingsWiring& settings);

    ControlsGuide catalogue;
    Guarded<VideoDownloader> videoDownloader;
    Guarded<FocusedScreen> focusedScreen;
    Guarded<AdditionalMenuScript> additionalMenu;
    Guarded<GuideController> controller;

private:
    void AddCategories(ShellWiring& shell);
};

} // namespace tarnix
