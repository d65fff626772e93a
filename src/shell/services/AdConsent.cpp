/*
 * Keeps the choice about personalised ads in the settings and hands it to the ad client, both at
 * construction and whenever it is stored.
 */
#include "shell/services/AdConsent.h"

#include "platform/StoredSettings.h"
#include "platform/device/AdClient.h"

namespace tarnix {
namespace {

constexpr auto consentKey = "RelevantAds";

} // namespace

AdConsent::AdConsent(StoredSettings& settings, AdClient& client, bool consentNeeded, bool mayPostpone)
    : settings(settings)
    , client(client)
    , consentNeeded(consentNeeded)
    , mayPostpone(mayPostpone)
{
    client.SetPersonalized(IsPersonalized());
}

bool AdConsent::MustAsk() const
{
    return consentNeeded && !settings.HasKey(consentKey);
}

bool AdConsent::IsPersonalized() const
{
    return settings.GetFlag(consentKey).value_or(false);
}

void AdConsent::Answer(bool allowed)
{
    // Tests for the key, not its value, so a stored refusal stands as well.
    if (!settings.HasKey(consentKey)) {
        Store(allowed);
    }
    // Emitted even if nothing was stored.
    emit answered();
}

void AdConsent::Store(bool allowed)
{
    settings.SetFlag(consentKey, allowed);
    client.SetPersonalized(allowed);
    emit changed();
}

} // namespace tarnix
