#include "teams_real_life/globe/GlobeTexture.h"

namespace tarnix {

GlobeTexture::GlobeTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent)
{
    setFormat(R8);
    SetImage({});
}

void GlobeTexture::SetImage(const QImage& picture)
{
    const bool usable = picture.format() == QImage::Format_Alpha8 && picture.bytesPerLine() == picture.width();
    if (!picture.isNull() && !usable) {
        qWarning("A globe layer must be an unpadded mask");
    }
    if (usable) {
        image = picture;
    } else {
        image = QImage(4, 1, QImage::Format_Alpha8);
        image.fill(Qt::transparent);
    }
    setSize(image.size());
    // The picture is kept, so its pixels outlive the texture's reference to them.
    setTextureData(QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    emit imageChanged();
}

} // namespace tarnix
