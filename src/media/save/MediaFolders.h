#pragma once

#include "platform/PlatformKind.h"

#include <QString>
#include <QUrl>

namespace tarnix {

class StoredSettings;

/// Where the media screens keep and look for their files. A setting may name another place than the default.
struct MediaFolders {
    /// `kitHost` is the kit listing of the content host.
    [[nodiscard]] static MediaFolders Read(const StoredSettings& settings, PlatformKind platform, const QUrl& kitHost);

    /// Saved cards, in the pictures folder by default.
    QString album;
    /// Recorded GIFs, by default beside the cards.
    QString recordings;
    /// Where the file browser starts: the shared download folder on Android.
    QString downloads;
    QUrl kits;
};

} // namespace tarnix
