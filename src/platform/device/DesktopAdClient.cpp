/*
 * Plays an ad network within each call: the signals are emitted before Initialize, Load or
 * ShowFullScreen returns, so listeners must be connected beforehand.
 */
#include "platform/device/DesktopAdClient.h"

#include "platform/PlatformLog.h"

namespace tarnix {

void DesktopAdClient::Initialize(const QString& publisherId, const QString& appId)
{
    Log(QString("starts for %1/%2").arg(publisherId, appId));
    emit initialized();
}

void DesktopAdClient::Load(const QString& unit)
{
    Log("loads " + unit);
    loadRequests.append(unit);
    if (loadsFail) {
        emit failedToLoad(unit);
        return;
    }
    // Inserted before the signal, so that a handler of `loaded` can show the unit at once.
    readyUnits.insert(unit);
    emit loaded(unit);
}

void DesktopAdClient::ShowFullScreen(const QString& unit)
{
    // A load is good for one showing; remove() runs first, so a scripted failure uses it up too.
    if (!readyUnits.remove(unit) || showsFail) {
        emit failedToShow(unit);
        return;
    }
    fullScreenUnit = unit;
    emit shownChanged();
}

void DesktopAdClient::ShowBanner(const QString& unit)
{
    bannerUnit = unit;
    emit shownChanged();
}

bool DesktopAdClient::CloseFullScreen()
{
    // Cleared before the signals, so their handlers find no ad on screen.
    const QString unit = std::exchange(fullScreenUnit, {});
    if (unit.isEmpty()) {
        return false;
    }
    emit shownChanged();
    emit closed(unit);
    return true;
}

void DesktopAdClient::Log(const QString& line) const
{
    if (logging) {
        qCInfo(platformLog).noquote() << "The placeholder ad client" << line;
    }
}

} // namespace tarnix
