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
struct SettingsWiring {
    SettingsWiring(Services& services, ShellWiring& shell, ServicesWiring& outside);

    Guarded<LocalizationController> localization;
    Guarded<GameSettings> game;
    Guarded<AppSettings> appSettings;
    Guarded<DisplaySettings> display;
    Guarded<PlatformManager> frameRate;
    Guarded<UIScale> uiScale;
    Guarded<SlideOutPanelScript> credits;
    Guarded<FirstTimeStart> firstStart;
};

} // namespace tarnix
