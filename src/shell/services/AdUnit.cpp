/*
 * Filters the ad client's signals, which name the unit concerned, down to one unit and drives its
 * cycle of loading, showing and reloading.
 */
#include "shell/services/AdUnit.h"

#include "platform/device/AdClient.h"

namespace tarnix {

using namespace std::chrono_literals;

AdUnit::AdUnit(FrameLoop& loop, AdClient& client, QString unitName)
    : name(std::move(unitName))
    , client(client)
    , loading(loop)
{
    const auto on = [this](auto signal, auto handle) {
        connect(&this->client, signal, this, [this, handle](const QString& unit) {
            if (unit == name) {
                handle();
            }
        });
    };
    on(&AdClient::loaded, [this] {
        // The client is asked again, and a unit that is not ready after all is reloaded without
        // emitting loaded.
        ready = this->client.IsReady(name);
        if (ready) {
            emit loaded();
        } else {
            Load();
        }
    });
    on(&AdClient::failedToLoad, [this] {
        ready = false;
        Load(20s);
    });
    for (const auto signal : {&AdClient::closed, &AdClient::failedToShow}) {
        on(signal, [this] {
            // Cleared before closed is emitted, so handlers already see the unit as not ready.
            ready = false;
            emit closed();
            Load();
        });
    }
}

void AdUnit::Load(Duration delay)
{
    // Restart leaves one pending load at most.
    loading.Restart(LoadAfter(delay));
}

Task<> AdUnit::LoadAfter(Duration delay)
{
    co_await Wait(delay);
    client.Load(name);
}

} // namespace tarnix
