/*
 * Maps each outside host to a base address and joins paths to it. Set finds the host by its
 * position in Names, and At falls back to a placeholder domain built from the same name.
 */
#include "platform/Endpoints.h"

#include "platform/WebClient.h"

#include <stdexcept>

namespace tarnix {

// The order must match the enumerators of Host, since positions are cast to and from it.
QStringList Endpoints::Names()
{
    return {"content", "backup", "older-content", "site", "share", "older-share", "shop", "player-site", "facebook",
        "twitter", "instagram", "youtube", "video-archive", "football", "fixtures"};
}

void Endpoints::Set(const QString& name, const QString& address)
{
    const qsizetype index = Names().indexOf(name);
    if (index < 0) {
        throw std::invalid_argument(
            QString("unknown endpoint \"%1\" (known: %2)").arg(name, Names().join(", ")).toStdString());
    }
    if (!IsWebAddress(QUrl(address, QUrl::StrictMode))) {
        throw std::invalid_argument(QString("endpoint \"%1\" needs an http or https address").arg(name).toStdString());
    }
    // One trailing slash is dropped, so that a path beginning with a slash does not double it.
    bases[static_cast<Host>(index)] = address.endsWith('/') ? address.chopped(1) : address;
}

QUrl Endpoints::At(Host host, const QString& path) const
{
    const auto found = bases.find(host);
    if (found == bases.end()) {
        return {QString("https://%1.tarnix.invalid").arg(Names().at(static_cast<int>(host))) + path};
    }
    return {found->second + path};
}

} // namespace tarnix
