/*
 * Declares a Quick item that shows either a CardPicture it does not own or an image it holds
 * itself, with one change signal for both.
 */
#pragma once

#include "media/card/CardPicture.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace tarnix {

/// Draws a card picture over the whole item.
class CardPictureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tarnix::CardPicture* picture READ Picture WRITE SetPicture NOTIFY pictureChanged)
    /// Drawn while there is no `picture`.
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY pictureChanged)

public:
    explicit CardPictureView(QQuickItem* parent = nullptr);

    [[nodiscard]] CardPicture* Picture() const { return picture; }
    void SetPicture(CardPicture* now);
    [[nodiscard]] QImage Image() const { return image; }
    void SetImage(const QImage& now);
    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    // Turns null when the picture is destroyed, and paint then falls back to the image.
    QPointer<CardPicture> picture;
    QImage image;
    // Kept so that SetPicture can cut just this link.
    QMetaObject::Connection repaint;
};

} // namespace tarnix
