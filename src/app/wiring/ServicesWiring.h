/*
 * Owns the ad, consent and push objects and the scope of the start-up tasks.
 */
#pragma once

#include "app/wiring/ShellWiring.h"
#include "shell/services/AdConsent.h"
#include "shell/services/AdManager.h"
#include "shell/services/OnesignalControllerScript.h"

namespace tarnix {

/// Ads, consent, crash reporting and push notifications.
class ServicesWiring {
public:
    ServicesWiring(Services& services, ShellWiring& shell);

    [[nodiscard]] AdManager& Ads() { return ads; }
    [[nodiscard]] AdConsent& Consent() { return consent; }
    [[nodiscard]] OnesignalControllerScript& Push() { return push; }

private:
    // Comes first, as ads and consent are built from it.
    const AdConfiguration adConfiguration;
    AdManager ads;
    Guarded<AdConsent> consent;
    Guarded<OnesignalControllerScript> push;
    // Declared last, so it is destroyed first, while the ads its tasks were given still exist.
    TaskScope checks;
};

} // namespace tarnix
