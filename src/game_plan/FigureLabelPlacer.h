#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QVector3D>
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
    /// are `sizes`, `steps` of them for each label in turn, in `view`, clear of `keepClear` and of `bareFigures`, the
    /// figures without a label. Gives "step", "rects", "near" and "beside" (for each label in turn), "away" and
    /// "forced" (how many lie further off, and on a place that covers something), "heads" as placed, copies that
    /// stay as they are while the figures move on, "following" and "relaxed" (`FigureLabelPlacement::following` and
    /// `FigureLabelPlacement::relaxed`). `stepBefore`, `headsBefore`, `rectsBefore` and `relaxedBefore` are those of
    /// the frame before (`FigureLabelsBefore`), a step below 0 for none.
    Q_INVOKABLE static QVariantMap Place(const QList<QRectF>& heads, const QList<QRectF>& figures,
        const QList<QSizeF>& sizes, int steps, QRectF view, const QList<QRectF>& keepClear,
        const QList<QRectF>& bareFigures, int stepBefore, const QList<QRectF>& headsBefore,
        const QList<QRectF>& rectsBefore, bool relaxedBefore);
    /// The rich text `label` on two lines, broken between the words of its text (`NameBreaks`): before its last word,
    /// the tag, where the line before it in `font` is no wider than the narrowest break's wider line and the tag
    /// together, so that a name that fits its line keeps whole; else where the wider line is narrowest. As it is where
    /// its text has no two words.
    Q_INVOKABLE static QString TwoLines(const QString& label, const QFont& font);
    /// The box of `size` about `centre`, in the frame of `node`, as `view` draws it: the rectangle in the view round
    /// its eight corners, or an empty one while any of them lies behind the camera.
    Q_INVOKABLE static QRectF DrawnBox(QObject* view, QObject* node, QVector3D centre, QVector3D size);
};

} // namespace tarnix
