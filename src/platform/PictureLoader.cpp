/*
 * Answers a picture request from the decoded images in memory, then from the bytes on disk, then
 * from the web. Memory is keyed by size and address, while the disk holds the bytes as received
 * under the address alone, so one download can serve several sizes. What is found further down is
 * stored in memory on the way back.
 */
#include "platform/PictureLoader.h"

#include "platform/Awaitables.h"
#include "platform/PlatformLog.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace tarnix {
namespace {

constexpr qsizetype memoryBytes = 24 << 20;
constexpr qint64 diskBytes = 128 << 20;
constexpr int freshDays = 7;
constexpr auto providerName = "tarnix-pictures";

struct Provider : QQuickImageProvider {
    explicit Provider(PictureLoader& loader)
        : QQuickImageProvider(Image)
        , loader(loader)
    {
    }

    PictureLoader& loader;
};

Task<QImage> Decode(const QByteArray& bytes, QSize shown)
{
    // The lambda copies its arguments, as the returned task may run after the references given to
    // `Decode` have ended.
    return InBackground([bytes, shown] {
        QImage image = QImage::fromData(bytes);
        // Both sides must be larger, or reducing would leave a gap. For 100x100 shown, 400x200
        // becomes 200x100, while 400x80 stays as it is.
        if (image.width() > shown.width() && image.height() > shown.height()) {
            image = image.scaled(shown, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

} // namespace

PictureLoader::PictureLoader(FrameLoop& loop, WebClient& web, const QString& cacheFolder)
    : loop(loop)
    , web(web)
    , memory(memoryBytes)
{
    disk.setCacheDirectory(cacheFolder);
    disk.setMaximumCacheSize(diskBytes);
}

void PictureLoader::Serve(QQmlEngine& engine)
{
    // The engine takes ownership of the provider, which holds only a reference to the loader.
    engine.addImageProvider(providerName, new Provider(*this));
}

PictureLoader* PictureLoader::Of(const QQmlEngine& engine)
{
    // The cast relies on `Serve` being the one place that registers a provider under this name.
    const auto* provider = static_cast<Provider*>(engine.imageProvider(providerName));
    return provider ? &provider->loader : nullptr;
}

Task<QImage> PictureLoader::Load(QUrl url, QSize shown)
{
    const QString key = QString("%1x%2 %3").arg(shown.width()).arg(shown.height()).arg(url.toString());
    if (const QImage* cached = memory.object(key)) {
        co_return *cached;
    }
    const Stored stored = ReadFromDisk(url);
    QImage image;
    if (!stored.bytes.isEmpty()) {
        image = co_await Decode(stored.bytes, shown);
    }
    // A picture that is no longer fresh still serves while the server cannot be reached.
    if (image.isNull() || !stored.fresh) {
        const Response response = co_await web.Get(url);
        if (!response.Ok()) {
            qCDebug(platformLog) << url.toString() << response.error;
        } else if (QImage fetched = co_await Decode(response.body, shown); !fetched.isNull()) {
            image = std::move(fetched);
            WriteToDisk(url, response.body);
        }
    }
    if (!image.isNull()) {
        // The cache owns the copy and counts its size in bytes. A null image is not kept, so the
        // next call tries again.
        memory.insert(key, new QImage(image), image.sizeInBytes());
    }
    co_return image;
}

PictureLoader::Stored PictureLoader::ReadFromDisk(const QUrl& url)
{
    // An address without an entry has no valid expiration date and so counts as not fresh.
    const bool fresh = disk.metaData(url).expirationDate() > QDateTime::currentDateTimeUtc();
    const std::unique_ptr<QIODevice> entry(disk.data(url));
    return {entry ? entry->readAll() : QByteArray(), fresh};
}

void PictureLoader::WriteToDisk(const QUrl& url, const QByteArray& bytes)
{
    QNetworkCacheMetaData entry;
    entry.setUrl(url);
    entry.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(freshDays));
    // The cache takes an entry without headers for a damaged one.
    entry.setRawHeaders({{"Content-Length", QByteArray::number(bytes.size())}});
    if (QIODevice* file = disk.prepare(entry)) {
        file->write(bytes);
        disk.insert(file);
    }
}

} // namespace tarnix
