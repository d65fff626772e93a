/*
 * Converts a picture to RGBA and uploads a copy of its pixels as texture data; the constructor
 * does so with an empty picture.
 */
#include "teams_real_life/globe/GlobeTexture.h"

namespace tarnix {

GlobeTexture::GlobeTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent)
{
    setFormat(RGBA8);
    setHasTransparency(true);
    SetImage({});
}

void GlobeTexture::SetImage(const QImage& picture)
{
    image = picture;
    QImage uploaded = picture.isNull() ? QImage(1, 1, QImage::Format_RGBA8888)
                                       : picture.convertToFormat(QImage::Format_RGBA8888);
    if (picture.isNull()) {
        uploaded.fill(Qt::transparent);
    }
    setSize(uploaded.size());
    // At four bytes a pixel the rows carry no padding, so the bytes match the size set above.
    setTextureData(QByteArray(reinterpret_cast<const char*>(uploaded.constBits()), uploaded.sizeInBytes()));
    emit imageChanged();
}

} // namespace tarnix
