#pragma once

#include "platform/WebClient.h"

#include <QCache>
#include <QImage>
#include <QNetworkDiskCache>

class QQmlEngine;

namespace tarnix {

/// Fetches pictures through a memory cache and a disk cache, both bounded.
class PictureLoader {
public:
    PictureLoader(FrameLoop& loop, WebClient& web, const QString& cacheFolder);

    /// Lets the `WebPicture` items of this engine find the loader, which must outlive it.
    void Serve(QQmlEngine& engine);
    [[nodiscard]] static PictureLoader* Of(const QQmlEngine& engine);

    /// The picture, reduced as far as it still covers `shown` pixels; a null image when it cannot be had.
    Task<QImage> Load(QUrl url, QSize shown);
    [[nodiscard]] FrameLoop& Loop() const { return loop; }
    /// What the decoded pictures kept in memory take.
    [[nodiscard]] qsizetype MemoryBytes() const { return memory.totalCost(); }

private:
    struct Stored {
        QByteArray bytes;
        bool fresh = false;
    };

    [[nodiscard]] Stored ReadFromDisk(const QUrl& url);
    void WriteToDisk(const QUrl& url, const QByteArray& bytes);

    FrameLoop& loop;
    WebClient& web;
    QCache<QString, QImage> memory;
    QNetworkDiskCache disk;
};

} // namespace tarnix
