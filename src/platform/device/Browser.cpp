/*
 * Hands web addresses to the system, checking each one first so that other schemes never reach the
 * desktop services.
 */
#include "platform/device/Browser.h"

#include "platform/PlatformLog.h"
#include "platform/WebClient.h"

#include <QDesktopServices>

namespace tarnix {

bool OpenInBrowser(const QUrl& url)
{
    if (!IsWebAddress(url) || !QDesktopServices::openUrl(url)) {
        qCWarning(platformLog) << "Not opened:" << url.toString();
        return false;
    }
    return true;
}

} // namespace tarnix
