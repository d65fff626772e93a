/*
 * Decodes a chosen picture in the background, with checks that run from cheap to costly. The first
 * failure returns its own message, and later steps rely on the earlier ones having passed.
 */
#include "platform/device/PictureFile.h"

#include "platform/Awaitables.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarnix {
namespace {

PictureRead Decode(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        return {{}, PictureFileLimits::tr("The file cannot be read.")};
    }
    if (file.size() == 0) {
        return {{}, PictureFileLimits::tr("The file is empty.")};
    }
    if (file.size() > PictureFileLimits::largestFile) {
        return {{}, PictureFileLimits::tr("The picture is too large.")};
    }
    QImageReader reader(path);
    // Turns photos upright by the orientation stored in them.
    reader.setAutoTransform(true);
    // Comes from the header, so an oversized picture is refused before its pixels take up memory.
    const QSize size = reader.size();
    if (!size.isValid() || reader.format().isEmpty()) {
        return {{}, PictureFileLimits::tr("The file is not a picture.")};
    }
    // The longer side is the same before and after turning; 8192 passes and 8193 does not.
    if (std::max(size.width(), size.height()) > PictureFileLimits::largestSide) {
        return {{}, PictureFileLimits::tr("The picture is too large.")};
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return {{}, PictureFileLimits::tr("The picture is damaged.")};
    }
    return {picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

} // namespace

Task<PictureRead> ReadPictureFile(QString path)
{
    return InBackground([path = std::move(path)] { return Decode(path); });
}

} // namespace tarnix
