#pragma once

#include "platform/TaskScope.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <qqmlintegration.h>

namespace tarnix {

class PictureLoader;

/// One picture on the card: what it shows and where, in card units (y up from the centre of its place).
class CardPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card owns its pictures")
    /// Switched on; it draws only while it also has a picture.
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(bool ready READ Ready NOTIFY pictureChanged)
    Q_PROPERTY(QSizeF size READ Size NOTIFY changed)
    Q_PROPERTY(QPointF position READ Position NOTIFY changed)
    Q_PROPERTY(qreal scale READ Scale NOTIFY changed)
    /// Degrees, counter-clockwise.
    Q_PROPERTY(qreal rotation READ Rotation NOTIFY changed)

public:
    /// `place` is the size of what the picture fits into.
    CardPicture(PictureLoader& pictures, QSizeF place);

    [[nodiscard]] bool Shown() const { return shown; }
    [[nodiscard]] bool Ready() const { return !picture.isNull(); }
    [[nodiscard]] const QImage& Picture() const { return picture; }
    [[nodiscard]] QSizeF Size() const { return size; }
    [[nodiscard]] QPointF Position() const { return position; }
    [[nodiscard]] qreal Scale() const { return scale; }
    [[nodiscard]] qreal Rotation() const { return rotation; }
    [[nodiscard]] bool IsFetching() const { return fetch.IsBusy(); }

    void SetShown(bool on);
    /// By the user's own toggle, which a picture put in later respects.
    void SetShownByUser(bool on);
    void ForgetUserChoice() { userHidden = false; }
    void SetSize(QSizeF now);
    void SetPosition(QPointF now);
    void SetScale(qreal now);
    void SetRotation(qreal degrees);
    void Clear();
    void StopFetch() { fetch.StopAll(); }

    /// Hides the picture until the address answers; the latest call wins. Without an answer the picture shows
    /// `fallback` when there is one, and stays hidden otherwise.
    void Fetch(const QUrl& address, const QImage& fallback = {});
    /// Empties the picture and fetches another, but leaves it switched on or off.
    void FetchKeepingShown(const QUrl& address);
    /// Puts in a picture of the user's own, in place of any that is on its way, and fits it to its place.
    void Put(const QImage& chosen);
    /// Puts in a picture fetched by a list choice, fitted to its place.
    void PutFitted(const QImage& chosen);

signals:
    void changed();
    void pictureChanged();

private:
    Task<> Load(QUrl address, QImage fallback, bool keepShown);
    void SetPicture(QImage now);
    /// The largest size of the picture's aspect that fits its place; its place turns with it at right angles.
    void SizeToParent();

    PictureLoader& pictures;
    const QSizeF place;
    QImage picture;
    bool shown = false;
    bool userHidden = false;
    QSizeF size;
    QPointF position;
    qreal scale = 1;
    qreal rotation = 0;
    TaskScope fetch;
};

} // namespace tarnix
