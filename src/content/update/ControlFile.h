#pragma once

#include "shell/popups/AnnouncementScript.h"

namespace tarnix {

/// Names one bundle on the content server.
struct BundleOffer {
    QString version;
    QUrl url;
    QString newVersionName;
    QString oldVersionName;
};

/// A picture that leads to a web page.
struct PictureLink {
    QUrl url;
    QUrl imageUrl;
};

/// The content server's control file. The sections after `maxLevelUpdateVersion` are read in order up to the first that
/// is missing or wrong; that one and those after it stay empty.
struct ControlFile {
    /// Throws `FeedError` when the text names no acceptable data bundle or no level-cap version.
    [[nodiscard]] static ControlFile Parse(const QByteArray& xml);
    /// Reads the `Database` section alone, as the older content host has it.
    [[nodiscard]] static BundleOffer ParseDatabase(const QByteArray& xml);

    BundleOffer database;
    int maxLevelUpdateVersion = 0;

    int playerBoostUpdateVersion = 0;
    BundleOffer previousPack;
    BundleOffer historyPack;
    std::optional<PictureLink> notice;
    std::optional<AnnouncementContent> announcement;
    std::optional<PictureLink> kits;
    std::optional<bool> footballApi;
};

} // namespace tarnix
