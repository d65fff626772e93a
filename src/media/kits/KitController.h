#pragma once

#include "content/update/ControlFile.h"
#include "media/card/CardPicture.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

namespace tarnix {

class FocusedPlayerScript;

/// Switches the kits on, and shows the kit maker's logo, which leads to the maker's page.
class KitController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::CardPicture* kitViewKitMakerLogo READ Logo CONSTANT)
    /// The maker's page has no address, or the last tap found nothing to open it with.
    Q_PROPERTY(bool linkUnavailable READ LinkUnavailable NOTIFY linkChanged)

public:
    KitController(PictureLoader& pictures, FocusedPlayerScript& focusedPlayerScript);

    void EnableKitsView(const QUrl& url, const QUrl& imageUrl);
    /// The control file's section of the kits: a missing one switches nothing.
    void Follow(const std::optional<PictureLink>& kits);
    Q_INVOKABLE void GotToKitMakersWebsite();

    [[nodiscard]] CardPicture* Logo() { return &logo; }
    [[nodiscard]] bool LinkUnavailable() const { return kitMakerUrl.isEmpty() || openFailed; }

signals:
    void linkChanged();

private:
    void SetKitMakersImage();

    FocusedPlayerScript& focusedPlayerScript;
    QUrl kitMakerUrl;
    QUrl kitMakerLogoUrl;
    bool openFailed = false;
    CardPicture logo;
};

} // namespace tarnix
