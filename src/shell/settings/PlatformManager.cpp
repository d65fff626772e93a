/*
 * Derives up to three frame rates from the display's refresh rate and gives the frame loop the one
 * in use. Refresh depends on its order: the rate is measured, the options are built from it, and
 * the stored choice, an index rather than a rate, is checked against that list. ResetFrameRate
 * instead runs a timed task that reports the rates and sets the loop to the device rate directly.
 */
#include "shell/settings/PlatformManager.h"

#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/device/DeviceServices.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

constexpr auto firstRateKey = "DeviceFrameRate";
constexpr auto optionKey = "FrameRateOption";

} // namespace

PlatformManager::PlatformManager(
    FrameLoop& loop, StoredSettings& settings, Display& display, NotificationController& toast, PlatformKind platform)
    : loop(loop)
    , settings(settings)
    , display(display)
    , toast(toast)
    , platform(platform)
    , diagnostics(loop)
{
    Refresh();
}

void PlatformManager::Refresh()
{
    GetDeviceFrameRate();
    SetFrameRateOptions();
    SetFrameRateOnstartUp();
}

void PlatformManager::GetDeviceFrameRate()
{
    deviceFrameRate = display.RefreshRate();
    if (!settings.HasKey(firstRateKey)) {
        settings.SetInt(firstRateKey, deviceFrameRate);
    }
    // Or-ing keeps the flag set for the object's life once a different rate was seen, even if the
    // display later returns to the first one.
    deviceRefreshRateChanged |= settings.GetInt(firstRateKey) != deviceFrameRate;
}

void PlatformManager::SetFrameRateOptions()
{
    frameRateOptions = {deviceFrameRate};
    if (deviceFrameRate >= 90) {
        // About three quarters, with both integer divisions rounding down: 90 gives 22 + 45 = 67.
        frameRateOptions.append(deviceFrameRate / 4 + deviceFrameRate / 2);
    }
    if (deviceFrameRate >= 120) {
        frameRateOptions.append(deviceFrameRate / 2);
    }
}

void PlatformManager::SetFrameRateOnstartUp()
{
    const int stored = settings.GetInt(optionKey).value_or(0);
    // A stored index may not fit the present list: at 60 only option 0 exists, so a stored 2 falls
    // back to it. The fallback is not written to the store.
    Apply(!deviceRefreshRateChanged && stored >= 0 && stored < frameRateOptions.size() ? stored : 0);
}

void PlatformManager::CycleThroughFPSOptions()
{
    Apply((currentFrameRateOption + 1) % static_cast<int>(frameRateOptions.size()));
    settings.SetInt(optionKey, currentFrameRateOption);
}

void PlatformManager::Apply(int option)
{
    currentFrameRateOption = option;
    loop.SetTargetFrameRate(frameRateOptions[option]);
    emit changed();
}

QString PlatformManager::Label() const
{
    return tr("FRAME RATE") + QString(": %1 FPS").arg(frameRateOptions[currentFrameRateOption]);
}

void PlatformManager::ResetFrameRate()
{
    diagnostics.Start(Diagnose());
}

Task<> PlatformManager::Diagnose()
{
    toast.ShowNotification(tr("Recalculating refresh rate"));
    deviceFrameRate = display.RefreshRate();
    co_await Wait(2s);
    toast.ShowNotification(tr("Device frame rate = %1").arg(deviceFrameRate));
    co_await Wait(2s);
    toast.ShowNotification(tr("App frame rate = %1").arg(loop.TargetFrameRate()));
    co_await Wait(1s);
    loop.SetTargetFrameRate(deviceFrameRate);
    co_await Wait(1s);
    toast.ShowNotification(tr("Frame rate = %1\nDevice = %2").arg(loop.TargetFrameRate()).arg(display.RefreshRate()));
}

} // namespace tarnix
