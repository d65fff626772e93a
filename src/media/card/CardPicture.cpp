/*
 * Holds one picture with its place on the card, and fetches, replaces or fits it. The setters
 * signal just when a value really changes. Load() does the work of both fetches inside the scope
 * `fetch`, which Clear() and Put() stop first so that a late answer cannot undo them.
 */
#include "media/card/CardPicture.h"

#include "platform/PictureLoader.h"

#include <cmath>

namespace tarnix {

CardPicture::CardPicture(PictureLoader& pictures, QSizeF place)
    : pictures(pictures)
    , place(place)
    , size(place)
    , fetch(pictures.Loop())
{
}

void CardPicture::SetShown(bool on)
{
    if (shown != on) {
        shown = on;
        emit changed();
    }
}

void CardPicture::SetShownByUser(bool on)
{
    userHidden = !on;
    SetShown(on);
}

void CardPicture::SetSize(QSizeF now)
{
    if (size != now) {
        size = now;
        emit changed();
    }
}

void CardPicture::SetPosition(QPointF now)
{
    if (position != now) {
        position = now;
        emit changed();
    }
}

void CardPicture::SetScale(qreal now)
{
    if (scale != now) {
        scale = now;
        emit changed();
    }
}

void CardPicture::SetRotation(qreal degrees)
{
    if (rotation != degrees) {
        rotation = degrees;
        emit changed();
    }
}

void CardPicture::Clear()
{
    fetch.StopAll();
    SetPicture({});
}

void CardPicture::Fetch(const QUrl& address, const QImage& fallback)
{
    fetch.Restart(Load(address, fallback, false));
}

void CardPicture::FetchKeepingShown(const QUrl& address)
{
    SetPicture({});
    fetch.Restart(Load(address, {}, true));
}

// The address and the fallback are taken by value because the coroutine outlives the call that
// started it.
Task<> CardPicture::Load(QUrl address, QImage fallback, bool keepShown)
{
    if (!keepShown) {
        SetShown(false);
    }
    if (address.isEmpty()) {
        co_return;
    }
    // The fitted sizes never exceed the card, which is drawn at twice its units at most.
    const QImage loaded = co_await pictures.Load(address, (place * 2).toSize());
    const QImage& now = loaded.isNull() ? fallback : loaded;
    if (now.isNull()) {
        co_return;
    }
    SetPicture(now);
    if (!keepShown) {
        SetShown(true);
    }
}

void CardPicture::Put(const QImage& chosen)
{
    fetch.StopAll();
    SetPicture(chosen);
    // Unlike a finished Fetch() or PutFitted(), this keeps the picture off when the user has
    // switched it off.
    SetShown(!userHidden);
    SizeToParent();
}

// Does not stop a fetch of its own, so the caller uses StopFetch() beforehand.
void CardPicture::PutFitted(const QImage& chosen)
{
    SetPicture(chosen);
    SetShown(true);
    SizeToParent();
}

void CardPicture::SetPicture(QImage now)
{
    picture = std::move(now);
    emit pictureChanged();
}

void CardPicture::SizeToParent()
{
    if (picture.isNull()) {
        return;
    }
    QSizeF room = place;
    // The remainder keeps its sign in C++, hence both tests: 270 gives 90 and -270 gives -90. A
    // place of 200 by 100 then offers 100 by 200.
    if (static_cast<int>(std::lround(rotation)) % 180 == 90 || static_cast<int>(std::lround(rotation)) % 180 == -90) {
        room.transpose();
    }
    SetSize(QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio));
}

} // namespace tarnix
