/*
 * Keeps the look-and-feel choices in memory and mirrors theme, style and feedback into the store.
 * The constructor sends the stored style and feedback through the setters that later changes use,
 * so their defaults are written back too.
 */
#include "shell/settings/AppSettings.h"

#include "platform/StoredSettings.h"
#include "platform/device/DeviceServices.h"

namespace tarnix {
namespace {

constexpr auto themeKey = "theme";
constexpr auto styleKey = "playerFocusScreenStyle";
constexpr auto feedbackKey = "feedback";

} // namespace

AppSettings::AppSettings(StoredSettings& settings, Haptics& haptics)
    : settings(settings)
    , haptics(haptics)
    , theme(settings.GetInt(themeKey) == 1 ? 1 : 0)
{
    // The store holds the alternative style while the toggle means the standard one, hence the
    // negation: nothing stored reads as false, turns the toggle on and leaves alternativeStyle
    // false.
    ChangeTextStyleToggle(!settings.GetFlag(styleKey).value_or(false));
    SetFeedback(settings.GetFlag(feedbackKey).value_or(true));
}

void AppSettings::ChangeThemeDropdown(int value)
{
    if (value == 0 || value == 1) {
        theme = value;
        settings.SetInt(themeKey, value);
        emit changed();
    }
}

void AppSettings::ChangeTextStyleToggle(bool on)
{
    alternativeStyle = !on;
    settings.SetFlag(styleKey, alternativeStyle);
    emit changed();
}

void AppSettings::DisableChartAndGraphObjects(bool toggleOn)
{
    charts = toggleOn;
    emit changed();
}

bool AppSettings::HasFeedback() const
{
    return haptics.enabled;
}

void AppSettings::SetFeedback(bool on)
{
    haptics.enabled = on;
    settings.SetFlag(feedbackKey, on);
    emit changed();
}

} // namespace tarnix
