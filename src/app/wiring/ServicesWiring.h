#pragma once

#include "app/wiring/ShellWiring.h"
#include "shell/services/AdConsent.h"
#include "shell/services/AdManager.h"
#include "shell/services/OnesignalControllerScript.h"

namespace tarnix {

/// Ads, consent, crash reporting and push notifications.
struct ServicesWiring {
    ServicesWiring(Services& services, ShellWiring& shell);

    const AdConfiguration adConfiguration;
    AdManager ads;
    Guarded<AdConsent> consent;
    Guarded<OnesignalControllerScript> push;
    TaskScope checks;
};

} // namespace tarnix
