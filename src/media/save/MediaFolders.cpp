/*
 * Works out the media folders from the settings, with a default for each one that has no setting;
 * the download folder depends on the platform alone.
 */
#include "media/save/MediaFolders.h"

#include "platform/StoredSettings.h"

#include <QDir>
#include <QStandardPaths>

namespace tarnix {
namespace {

QString PicturesFolder(const StoredSettings& settings, const QString& key)
{
    // The default path is built even when the setting exists, because value_or takes it as an
    // argument.
    return settings.GetString(key).value_or(
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath("Tarnix 21 Images"));
}

} // namespace

// The result is a snapshot: a setting changed later shows up only after another Read.
MediaFolders MediaFolders::Read(const StoredSettings& settings, PlatformKind platform, const QUrl& kitHost)
{
    return {.album = PicturesFolder(settings, "albumFolder"),
        .recordings = PicturesFolder(settings, "recorderFolder"),
        .downloads = platform == PlatformKind::Android
            ? "/storage/emulated/0/Download/"
            : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        .kits = QUrl(settings.GetString("kitsFolder").value_or(kitHost.toString()))};
}

} // namespace tarnix
