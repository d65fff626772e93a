#pragma once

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

public:
    KitController(PictureLoader& pictures, FocusedPlayerScript& focusedPlayerScript);

    void EnableKitsView(const QUrl& url, const QUrl& imageUrl);
    Q_INVOKABLE void GotToKitMakersWebsite() const;

    [[nodiscard]] CardPicture* Logo() { return &logo; }

private:
    void SetKitMakersImage();

    FocusedPlayerScript& focusedPlayerScript;
    QUrl kitMakerUrl;
    QUrl kitMakerLogoUrl;
    CardPicture logo;
};

} // namespace tarnix
