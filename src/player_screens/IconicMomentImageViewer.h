#pragma once

#include "data/UrlHelper.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

class NotificationController;
class PictureLoader;

/// Shows the picture of a card's iconic moment, once it has been found on the content server.
class IconicMomentImageViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QUrl picture MEMBER picture NOTIFY arrived)

public:
    IconicMomentImageViewer(PictureLoader& pictures, const UrlHelper& urls, NotificationController& toast);

    void ShowIconicMoment(PlayerId id);
    void Cancel() { download.StopAll(); }

signals:
    void arrived();

private:
    Task<> FetchImage3(QUrl address);

    PictureLoader& pictures;
    const UrlHelper& urls;
    NotificationController& toast;
    QUrl picture;
    TaskScope download;
};

} // namespace tarnix
