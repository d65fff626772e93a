/*
 * Paints one image stretched over the item, from the CardPicture while one is set and from the
 * plain image otherwise. Each setter schedules a repaint.
 */
#include "media/card/internal/CardPictureView.h"

#include <QPainter>

namespace tarnix {

CardPictureView::CardPictureView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CardPictureView::SetPicture(CardPicture* now)
{
    if (picture == now) {
        return;
    }
    // Cuts the former picture's link first, or its later changes would still repaint this item.
    disconnect(repaint);
    picture = now;
    if (picture) {
        repaint = connect(picture, &CardPicture::pictureChanged, this, [this] { update(); });
    }
    update();
    emit pictureChanged();
}

void CardPictureView::SetImage(const QImage& now)
{
    image = now;
    update();
    emit pictureChanged();
}

void CardPictureView::paint(QPainter* painter)
{
    const QImage& shown = picture ? picture->Picture() : image;
    if (!shown.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect(), shown);
    }
}

} // namespace tarnix
