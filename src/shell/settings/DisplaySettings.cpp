/*
 * Applies the stored screen choices to the device at construction and takes the same path for
 * later ones: the rotation and full-screen setters act on the display, write the store and end in
 * Change, which signals QML. Safe insets are computed on request from two flags that are not
 * stored, so they start afresh on each run.
 */
#include "shell/settings/DisplaySettings.h"

#include "platform/StoredSettings.h"
#include "platform/device/DeviceServices.h"
#include "shell/internal/ShellLog.h"

namespace tarnix {
namespace {

constexpr auto rotationKey = "ScreenAutoRotation";
constexpr auto fullScreenKey = "FullScreenMode";
constexpr float targetHeight = 1920;

} // namespace

DisplaySettings::DisplaySettings(StoredSettings& settings, Display& display, PlatformKind platform)
    : settings(settings)
    , display(display)
    , fullScreenOffered(platform == PlatformKind::Android)
{
    if (platform != PlatformKind::Desktop) {
        SetScreenResolution();
    }
    // An empty optional equals neither number, so with nothing usable stored the display is left
    // untouched and autoRotation stays true.
    if (const std::optional<int> rotation = settings.GetInt(rotationKey); rotation == 0 || rotation == 1) {
        SetAutoRotation(rotation == 1);
    }
    if (fullScreenOffered) {
        SetFullScreen(settings.GetFlag(fullScreenKey).value_or(false));
    } else if (settings.HasKey(fullScreenKey)) {
        settings.DeleteKey(fullScreenKey);
    }
}

void DisplaySettings::SetScreenResolution()
{
    const auto width = static_cast<float>(display.Resolution().width());
    const auto height = static_cast<float>(display.Resolution().height());
    if (targetHeight < height) {
        // Caps the height and keeps the aspect ratio: 1080 by 2400 is 20 percent too tall, so the
        // height becomes 1920 and the width 0.45 * 1920 = 864.
        const float heightDifferencePercentage = (height - targetHeight) / height * 100;
        const float newHeight = height - height / 100 * heightDifferencePercentage;
        display.SetRenderResolution({static_cast<int>(width / height * newHeight), static_cast<int>(newHeight)});
    }
}

void DisplaySettings::SetAutoRotation(bool follows)
{
    display.SetAutoRotation(follows);
    settings.SetInt(rotationKey, follows ? 1 : 0);
    Change(autoRotation, follows);
}

void DisplaySettings::SetFullScreen(bool on)
{
    display.SetFullScreen(on);
    if (on) {
        qCInfo(shellLog) << "full screen";
    }
    settings.SetFlag(fullScreenKey, on);
    Change(fullScreen, on);
}

QList<int> DisplaySettings::SafeInsets() const
{
    const QMargins unsafe = safeAreas ? display.UnsafeMargins() : QMargins();
    return {unsafe.left(), unsafe.top(), allEdges ? unsafe.right() : 0, allEdges ? unsafe.bottom() : 0};
}

void DisplaySettings::Change(bool& flag, bool value)
{
    flag = value;
    emit changed();
}

} // namespace tarnix
