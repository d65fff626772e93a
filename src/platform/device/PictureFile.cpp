#include "platform/device/PictureFile.h"

#include "platform/Awaitables.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarnix {
namespace {

PictureRead Decode(const QString& path)
{
    using Limits = PictureFileLimits;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        return {{}, Limits::tr("The file cannot be read.")};
    }
    if (file.size() == 0) {
        return {{}, Limits::tr("The file is empty.")};
    }
    if (file.size() > Limits::largestFile) {
        return {{}, Limits::tr("The picture is too large.")};
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || reader.format().isEmpty()) {
        return {{}, Limits::tr("The file is not a picture.")};
    }
    if (std::max(size.width(), size.height()) > Limits::largestSide) {
        return {{}, Limits::tr("The picture is too large.")};
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return {{}, Limits::tr("The picture is damaged.")};
    }
    return {picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

} // namespace

Task<PictureRead> ReadPictureFile(QString path)
{
    return InBackground([path = std::move(path)] { return Decode(path); });
}

} // namespace tarnix
