/*
 * Owns the user's settings objects and the first start. Most are built from the stored settings,
 * and the accessors let the views and other wirings share one instance of each.
 */
#pragma once

#include "app/wiring/ServicesWiring.h"
#include "shell/settings/AppSettings.h"
#include "shell/settings/DisplaySettings.h"
#include "shell/settings/FirstTimeStart.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/LocalizationController.h"
#include "shell/settings/PlatformManager.h"
#include "shell/settings/UIScale.h"

namespace tarnix {

/// The user's settings, their screens, and the set-up of the first run.
class SettingsWiring {
public:
    SettingsWiring(Services& services, ShellWiring& shell, ServicesWiring& outside);

    [[nodiscard]] LocalizationController& Localization() { return localization; }
    [[nodiscard]] GameSettings& Game() { return game; }
    // Type and accessor have the same name, so the type needs its namespace here and in the field
    // below.
    [[nodiscard]] tarnix::AppSettings& AppSettings() { return appSettings; }
    [[nodiscard]] DisplaySettings& Display() { return display; }
    [[nodiscard]] PlatformManager& FrameRate() { return frameRate; }
    [[nodiscard]] UIScale& UiScale() { return uiScale; }
    [[nodiscard]] FirstTimeStart& FirstStart() { return firstStart; }

private:
    Guarded<LocalizationController> localization;
    // Has to stand above firstStart, which is handed it to set up the control type among other
    // things.
    Guarded<GameSettings> game;
    Guarded<tarnix::AppSettings> appSettings;
    Guarded<DisplaySettings> display;
    Guarded<PlatformManager> frameRate;
    Guarded<UIScale> uiScale;
    Guarded<SlideOutPanelScript> credits;
    // Other wirings listen to it too: the search table loads its default columns on its signal.
    Guarded<FirstTimeStart> firstStart;
};

} // namespace tarnix
