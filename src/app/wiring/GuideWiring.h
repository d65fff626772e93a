#pragma once

#include "app/wiring/SettingsWiring.h"
#include "guide/ControlsGuide.h"
#include "guide/GuideController.h"
#include "guide/VideoDownloader.h"

namespace tarnix {

/// The controls guide: its categories in the side menu, its overlay, and the techniques of the player screens.
class GuideWiring {
public:
    GuideWiring(Services& services, ShellWiring& shell, SettingsWiring& settings);

    [[nodiscard]] ControlsGuide& Catalogue() { return catalogue; }
    [[nodiscard]] tarnix::VideoDownloader& VideoDownloader() { return videoDownloader; }
    [[nodiscard]] tarnix::FocusedScreen& FocusedScreen() { return focusedScreen; }
    [[nodiscard]] AdditionalMenuScript& AdditionalMenu() { return additionalMenu; }
    [[nodiscard]] GuideController& Controller() { return controller; }

private:
    void AddCategories(ShellWiring& shell);

    ControlsGuide catalogue;
    Guarded<tarnix::VideoDownloader> videoDownloader;
    Guarded<tarnix::FocusedScreen> focusedScreen;
    Guarded<AdditionalMenuScript> additionalMenu;
    Guarded<GuideController> controller;
};

} // namespace tarnix
