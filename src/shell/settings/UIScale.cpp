/*
 * Changes the scale live while the panel is open and stores it when the panel closes by rest or by
 * the back key. Each slider move or reopening restarts the same four-second countdown.
 */
#include "shell/settings/UIScale.h"

#include "platform/StoredSettings.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

constexpr auto scaleKey = "uiScale";
constexpr float defaultUIScale = 1;

} // namespace

UIScale::UIScale(FrameLoop& loop, UXManager& navigation, StoredSettings& settings)
    : SlideOutPanelScript(navigation, BackRank::Popup)
    , settings(settings)
    , factor(std::clamp(settings.GetFloat(scaleKey).value_or(defaultUIScale), smallest, largest))
    , countdown(loop)
{
    connect(this, &UIScale::closedByBack, this, [this] {
        countdown.StopAll();
        this->settings.SetFloat(scaleKey, factor);
    });
}

void UIScale::ShowUIScaleSlider()
{
    Show();
    countdown.Restart(CloseAfterRest());
}

void UIScale::UIScaleSlider(float value)
{
    factor = std::clamp(value, smallest, largest);
    emit factorChanged();
    countdown.Restart(CloseAfterRest());
}

void UIScale::DefaultUIButton()
{
    // Stopped first, or the pending task would store the scale again after the key is deleted.
    // Without the key the next start uses the default.
    countdown.StopAll();
    factor = defaultUIScale;
    emit factorChanged();
    Hide();
    settings.DeleteKey(scaleKey);
}

Task<> UIScale::CloseAfterRest()
{
    co_await Wait(4s);
    settings.SetFloat(scaleKey, factor);
    Hide();
}

} // namespace tarnix
