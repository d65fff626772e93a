#pragma once

#include "content/update/ControlFile.h"
#include "platform/device/Browser.h"

#include <QtQml/qqmlregistration.h>

namespace tarnix {

/// The home screen's banner, which the control file names.
class HomeScreenNoticeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QUrl image READ Image NOTIFY changed)

public:
    void ShowHomeScreenNotice(const PictureLink& named)
    {
        notice = named;
        emit changed();
    }

    /// The control file's section: a missing one leaves the banner as it was.
    void Follow(const std::optional<PictureLink>& named)
    {
        if (named) {
            ShowHomeScreenNotice(*named);
        }
    }

    Q_INVOKABLE void CallToAction() const { OpenInBrowser(notice.url); }

    [[nodiscard]] QUrl Image() const { return notice.imageUrl; }

signals:
    void changed();

private:
    PictureLink notice;
};

} // namespace tarnix
