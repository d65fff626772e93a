/*
 * Puts the announced popup on screen once its countdown has run out. A newer announcement replaces
 * the content and restarts the countdown until then.
 */
#include "shell/popups/AnnouncementScript.h"

#include "platform/device/Browser.h"

namespace tarnix {

AnnouncementScript::AnnouncementScript(FrameLoop& loop, UXManager& navigation)
    : SlideOutPanelScript(navigation, BackRank::Popup)
    , countdown(loop)
{
}

void AnnouncementScript::Announcement(const AnnouncementContent& announced)
{
    // An empty title counts as no announcement and leaves a running countdown alone.
    if (!wasShown && !announced.title.isEmpty()) {
        content = announced;
        emit contentChanged();
        countdown.Restart(CountDown());
    }
}

void AnnouncementScript::Follow(const std::optional<AnnouncementContent>& announced)
{
    if (announced) {
        Announcement(*announced);
    }
}

void AnnouncementScript::OpenLinkButton() const
{
    OpenInBrowser(content.webLink);
}

Task<> AnnouncementScript::CountDown()
{
    co_await Wait(std::chrono::seconds(content.timerSeconds));
    // Set before Show, so from here on the content on screen stays fixed.
    wasShown = true;
    Show();
}

} // namespace tarnix
