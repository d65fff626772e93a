#include "game_plan/FigureLabelPlacer.h"

#include "game_plan/FigureLabelPlacement.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace tarnix {

QVariantMap FigureLabelPlacer::Place(const QList<QRectF>& heads, const QList<QRectF>& figures,
    const QList<QSizeF>& sizes, int steps, QRectF view, const QList<QPointF>& area, const QList<QRectF>& keepClear,
    const QList<QRectF>& bareFigures)
{
    QList<FigureLabelRequest> labels;
    if (steps > 0 && sizes.size() >= heads.size() * steps) {
        labels.reserve(heads.size());
        for (qsizetype i = 0; i < heads.size(); ++i) {
            labels.append({heads[i], sizes.mid(i * steps, steps), figures.value(i)});
        }
    }
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, {view, QPolygonF(area), keepClear, bareFigures});
    QVariantList rects;
    QVariantList near;
    QVariantList beside;
    for (const FigureLabelPlace& place : placement.places) {
        rects.append(place.rect);
        near.append(place.near);
        beside.append(place.beside);
    }
    return {{"step", placement.step}, {"rects", rects}, {"near", near}, {"beside", beside}, {"away", placement.Away()},
        {"forced", placement.Forced()}};
}

qreal FigureLabelPlacer::TwoLineWidth(const QString& label, const QFont& font)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(label);
    const auto lines = [&document](qreal width) {
        document.setTextWidth(width);
        int count = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            count += block.layout()->lineCount();
        }
        return count;
    };
    // The least width that keeps to two lines, between none and the whole text on one line.
    qreal fits = std::ceil(document.idealWidth()) + 1;
    qreal fails = 0;
    while (fits - fails > 1) {
        const qreal middle = std::floor((fits + fails) / 2);
        (lines(middle) <= 2 ? fits : fails) = middle;
    }
    return fits;
}

} // namespace tarnix
