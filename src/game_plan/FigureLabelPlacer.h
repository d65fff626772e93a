#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace tarnix {

/// `PlaceFigureLabels` for the views' name labels, which measure themselves and take the places it gives. It has no
/// state.
class FigureLabelPlacer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Places a label for each of `heads` (the heads as drawn), whose figures as drawn are `figures` and whose sizes
    /// are `sizes`, `steps` of them for each label in turn, in `view` and `area` (a convex area's corners, or none),
    /// clear of `keepClear` and of `bareFigures`, the figures without a label. Gives "step", "rects", "near" and
    /// "beside" (for each label in turn), "away" and "forced" (how many lie further off, and on a place that covers
    /// something).
    Q_INVOKABLE static QVariantMap Place(const QList<QRectF>& heads, const QList<QRectF>& figures,
        const QList<QSizeF>& sizes, int steps, QRectF view, const QList<QPointF>& area, const QList<QRectF>& keepClear,
        const QList<QRectF>& bareFigures);
    /// The least whole width in which the rich text `label` in `font` takes no more than two lines, broken as a text
    /// item breaks words; where no width keeps it to two, its width on one line.
    Q_INVOKABLE static qreal TwoLineWidth(const QString& label, const QFont& font);
};

} // namespace tarnix
