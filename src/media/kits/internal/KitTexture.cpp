/*
 * Turns a QImage into RGBA8 bytes for a Qt Quick 3D texture and keeps the converted picture for
 * its property.
 */
#include "media/kits/internal/KitTexture.h"

namespace tarnix {

KitTexture::KitTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent)
{
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(false);
}

void KitTexture::SetImage(const QImage& now)
{
    // A null picture becomes a single pixel, so the size and the data stay non-empty.
    image = now.isNull() ? QImage(1, 1, QImage::Format_RGBA8888) : now.convertToFormat(QImage::Format_RGBA8888);
    if (now.isNull()) {
        image.fill(Qt::transparent);
    }
    setSize(image.size());
    // Four bytes a pixel leave no padding at the row ends, so the whole block can be handed over
    // at once. The byte array makes its own copy of it.
    setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    emit imageChanged();
}

} // namespace tarnix
