/*
 * Gives QML one invokable method for each fixed page, and C++ a further one for a player's page.
 * They all end in the private `Open`, which asks `Endpoints` for the address; shop pages pass
 * through `OpenShop` first. The object holds no state but a reference to the endpoints.
 */
#pragma once

#include "data/CardIdentity.h"
#include "platform/Endpoints.h"

#include <QObject>
#include <qqmlintegration.h>

namespace tarnix {

/// Opens the fixed outside pages in the browser.
class OutsideLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")

public:
    explicit OutsideLinks(const Endpoints& endpoints);

    Q_INVOKABLE void Pes21AffiliateLink() const { OpenShop("/efootball-pes-2021-pc-steam"); }
    Q_INVOKABLE void Pes20AffiliateLink() const { OpenShop("/pc/games/pes-2020-steam-pc"); }
    Q_INVOKABLE void Pes20LegendAffiliateLink() const
    {
        OpenShop("/pc/games/efootball-pes-2020-legend-edition-steam-pc");
    }
    Q_INVOKABLE void FaceBookButton() const { Open(Endpoints::Host::Facebook); }
    Q_INVOKABLE void TwitterButton() const { Open(Endpoints::Host::Twitter); }
    Q_INVOKABLE void InstaButton() const { Open(Endpoints::Host::Instagram); }
    Q_INVOKABLE void YTButton() const { Open(Endpoints::Host::YouTube); }
    Q_INVOKABLE void ShowPrivacyPolicy() const { Open(Endpoints::Host::Site, "/privacy-policy"); }
    Q_INVOKABLE void OpenPlayerSite() const { Open(Endpoints::Host::PlayerSite, "/pes2020/"); }
    // Not invokable, so QML cannot call it by itself.
    void OpenPlayerPage(PlayerId id) const { Open(Endpoints::Host::Site, QString("/efootball23/player/%1").arg(id)); }

private:
    // Adds the query to the path, so a shop path must not bring a `?` of its own.
    void OpenShop(const QString& path) const { Open(Endpoints::Host::Shop, path + "?mw_aref=Corvane"); }
    void Open(Endpoints::Host host, const QString& path = {}) const;

    // Kept by reference: the endpoints must outlive this object.
    const Endpoints& endpoints;
};

} // namespace tarnix
