#pragma once

#include <QStringList>
#include <QUrl>

#include <map>

namespace tarnix {

/// The base addresses of every outside host. Until it is configured, each lies in a domain that cannot exist.
class Endpoints {
public:
    enum class Host {
        Content,
        Backup,
        OlderContent,
        Site,
        Share,
        OlderShare,
        Shop,
        PlayerSite,
        Facebook,
        Twitter,
        Instagram,
        YouTube,
        VideoArchive,
        /// The real-life football proxy.
        Football,
        /// The gateway of real-life fixtures.
        Fixtures
    };

    [[nodiscard]] static QStringList Names();

    /// Throws `std::invalid_argument` for an unknown name or anything but an http or https address.
    void Set(const QString& name, const QString& address);
    /// The host's base address followed by `path`, which is already percent-encoded.
    [[nodiscard]] QUrl At(Host host, const QString& path = {}) const;

private:
    std::map<Host, QString> bases;
};

} // namespace tarnix
