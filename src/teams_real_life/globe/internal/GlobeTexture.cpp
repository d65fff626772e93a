/*
 * Follows one layer of the screen it is given: a change of globe or layer reconnects to the
 * matching signal, and Update uploads the mask again when that signal comes.
 */
#include "teams_real_life/globe/internal/GlobeTexture.h"

namespace tarnix {

GlobeTexture::GlobeTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent)
{
    setFormat(R8);
    Update();
}

void GlobeTexture::SetGlobe(GlobeLeaguesScreen* shown)
{
    if (globe == shown) {
        return;
    }
    globe = shown;
    // Setting the same layer again moves the connection to the new globe.
    SetLayer(layer);
}

void GlobeTexture::SetLayer(Layer shown)
{
    layer = shown;
    disconnect(following);
    if (globe) {
        following = connect(globe,
            layer == Countries ? &GlobeLeaguesScreen::countriesChanged : &GlobeLeaguesScreen::highlightChanged, this,
            &GlobeTexture::Update);
    }
    Update();
    emit sourceChanged();
}

void GlobeTexture::Update()
{
    const QImage picture = !globe ? QImage() : layer == Countries ? globe->Countries() : globe->Highlight();
    // Alpha8 rows are padded to four bytes, so a width of 1022 gives 1024 bytes per line and is
    // refused; the substitute is four pixels wide for the same reason.
    const bool usable = picture.format() == QImage::Format_Alpha8 && picture.bytesPerLine() == picture.width();
    if (!picture.isNull() && !usable) {
        qWarning("A globe layer must be an unpadded mask");
    }
    QImage image = picture;
    if (!usable) {
        image = QImage(4, 1, QImage::Format_Alpha8);
        image.fill(Qt::transparent);
    }
    setSize(image.size());
    // A copy: the renderer may still read the pixels after the next layer has replaced these.
    setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}

} // namespace tarnix
