#include "ui/PitchFit.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tarnix {

bool PitchFit::Apart(const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile, QPointF anchor, QSizeF label)
{
    return Apart(places, field, inset, tile, anchor, QList<QSizeF>(places.size(), label));
}

bool PitchFit::Apart(
    const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile, QPointF anchor, const QList<QSizeF>& labels)
{
    const QSizeF room(field.width() - 2 * inset, field.height() - 2 * inset);
    // Each player's tile, then his label, which is empty without one.
    QList<std::pair<QRectF, QRectF>> players;
    players.reserve(places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QPointF& place = places[i];
        const QSizeF label = labels.value(i);
        const qreal x = inset + place.x() * room.width() - anchor.x();
        const qreal y = inset + place.y() * room.height() - anchor.y();
        const QPointF topLeft(std::clamp(x, 0.0, std::max(0.0, field.width() - tile.width())),
            std::clamp(y, 0.0, std::max(0.0, field.height() - tile.height() - label.height())));
        const QRectF square(topLeft, tile);
        // A label wider than its tile moves aside at a touchline rather than leave the field.
        const qreal labelLeft = std::clamp(square.center().x() - label.width() / 2, std::min(0.0, square.left()),
            std::max(square.right(), field.width()) - label.width());
        players.append({square, QRectF(labelLeft, square.bottom(), label.width(), label.height())});
    }
    const auto meet = [](const QRectF& one, const QRectF& other) { return !one.isEmpty() && one.intersects(other); };
    for (qsizetype i = 0; i < players.size(); ++i) {
        for (qsizetype j = i + 1; j < players.size(); ++j) {
            const auto& [tileOne, labelOne] = players[i];
            const auto& [tileOther, labelOther] = players[j];
            if (meet(tileOne, tileOther) || meet(tileOne, labelOther) || meet(labelOne, tileOther)
                || meet(labelOne, labelOther)) {
                return false;
            }
        }
    }
    return true;
}

qreal PitchFit::TileWidth(const QList<QPointF>& places, QSizeF field, qreal widest, qreal narrowest, qreal below,
    qreal labelSpan, qreal lineHeight, const QList<qreal>& nameWidths)
{
    qreal width = std::floor(widest);
    QList<QSizeF> labels(places.size());
    for (; width > narrowest; width -= 1) {
        for (qsizetype i = 0; i < places.size(); ++i) {
            const qreal room = width * labelSpan;
            const qreal name = nameWidths.value(i, room);
            labels[i] = {std::min(name, room), below + (name > room ? lineHeight : 0)};
        }
        if (Apart(places, field, 0, {width, width}, {width / 2, width / 2}, labels)) {
            return width;
        }
    }
    return std::max(narrowest, 0.0);
}

qreal PitchFit::FieldHeight(
    const QList<QPointF>& places, qreal width, qreal inset, QSizeF tile, qreal lowest, qreal highest)
{
    qreal height = std::ceil(lowest);
    for (; height < highest; height += 1) {
        if (Apart(places, {width, height}, inset, tile, {tile.width() / 2, tile.height() / 2})) {
            return height;
        }
    }
    return std::max(highest, lowest);
}

} // namespace tarnix
