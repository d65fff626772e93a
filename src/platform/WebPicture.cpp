/*
 * Loads a picture at the size it is shown and paints it fitted or cropped, with rounded corners. A
 * new address clears the picture and a new size keeps it; both only ask for a polish, so several
 * changes in one frame lead to a single look at whether to load. Load then ends in Show or
 * SetFailed.
 */
#include "platform/WebPicture.h"

#include "platform/PictureLoader.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

namespace tarnix {

WebPicture::WebPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &WebPicture::shapeChanged, this, [this] { update(); });
    connect(this, &WebPicture::sourceChanged, this, [this] {
        loading.reset();
        // An invalid size, which any real size exceeds, so the next polish loads again.
        requested = {};
        SetFailed(false);
        Show({});
        polish();
    });
}

void WebPicture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        polish();
    }
}

// Runs once before the next picture, when the address and the size have both settled.
void WebPicture::updatePolish()
{
    const QSize shown = (size() * window()->effectiveDevicePixelRatio()).toSize();
    const QQmlEngine* engine = qmlEngine(this);
    PictureLoader* loader = engine ? PictureLoader::Of(*engine) : nullptr;
    // Loads again only when the item outgrows the last request. After 200x100, a size of 150x80
    // keeps the picture and paint scales it down, while 150x120 starts a load.
    if (loader && !(source.isEmpty() && fallbackSource.isEmpty()) && !shown.isEmpty()
        && requested.expandedTo(shown) != requested) {
        requested = shown;
        loading.emplace(loader->Loop()).Start(Load(*loader));
    }
}

Task<> WebPicture::Load(PictureLoader& loader)
{
    QImage picture = co_await loader.Load(source, requested);
    if (picture.isNull() && !fallbackSource.isEmpty()) {
        picture = co_await loader.Load(fallbackSource, requested);
    }
    if (!picture.isNull()) {
        Show(picture);
    } else {
        SetFailed(true);
    }
}

void WebPicture::SetFailed(bool now)
{
    if (failed != now) {
        failed = now;
        emit readyChanged();
    }
}

// Signals only when readiness flips; replacing one picture by another just repaints.
void WebPicture::Show(const QImage& picture)
{
    const bool wasReady = Ready();
    image = picture;
    update();
    if (wasReady != Ready()) {
        emit readyChanged();
    }
}

void WebPicture::paint(QPainter* painter)
{
    if (image.isNull()) {
        return;
    }
    // A 400x200 picture in a 100x100 item becomes 200x100 at x = -50 with `crop`, and 100x50 at y
    // = 25 without.
    QRectF target({}, QSizeF(image.size()).scaled(size(), crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    const qreal scale = target.width() / image.width();
    QBrush brush(image);
    // The brush must land exactly on `target`: in the cropped case the scale is 0.5, so picture
    // column 100 falls on the item's left edge.
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(scale, scale));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(target.intersected(boundingRect()), radius, radius);
}

} // namespace tarnix
