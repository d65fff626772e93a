/*
 * Turns the flat lists of a QML view into requests for `PlaceFigureLabels` and its answer into a
 * map, and measures what those requests need: a label's markup broken over two lines, and the
 * rectangle that a 3D box covers on screen. No state is kept between calls, so the caller hands
 * the step, heads, rects and relaxed flag of one answer back with the next frame. The two-line
 * break is found in the text as shown, then carried back to the markup through each letter's
 * position there.
 */
#include "game_plan/FigureLabelPlacer.h"

#include "game_plan/FigureLabelPlacement.h"
#include "ui/NameBreaks.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace tarnix {

QVariantMap FigureLabelPlacer::Place(const QList<QRectF>& heads, const QList<QRectF>& figures,
    const QList<QSizeF>& sizes, int steps, QRectF view, const QList<QRectF>& keepClear,
    const QList<QRectF>& bareFigures, int stepBefore, const QList<QRectF>& headsBefore,
    const QList<QRectF>& rectsBefore, bool relaxedBefore)
{
    QList<FigureLabelRequest> labels;
    // With fewer sizes than `steps` for each head no label is requested, and the lists in the
    // answer stay empty. With 3 steps, label 2 takes sizes 6 to 8; a head without a figure gets a
    // null rectangle.
    if (steps > 0 && sizes.size() >= heads.size() * steps) {
        labels.reserve(heads.size());
        for (qsizetype i = 0; i < heads.size(); ++i) {
            labels.append({heads[i], sizes.mid(i * steps, steps), figures.value(i)});
        }
    }
    // The braces fill the structs by field order, and heads and rects before share a type, so
    // swapping them would still compile.
    const FigureLabelPlacement placement = PlaceFigureLabels(
        labels, {view, keepClear, bareFigures}, {stepBefore, headsBefore, rectsBefore, relaxedBefore});
    // Taken from the requests rather than from `heads`, so that this list matches the labels
    // requested even where there are none.
    QVariantList placedHeads;
    for (const FigureLabelRequest& label : labels) {
        placedHeads.append(label.head);
    }
    QVariantList rects;
    QVariantList near;
    QVariantList beside;
    for (const FigureLabelPlace& place : placement.places) {
        rects.append(place.rect);
        near.append(place.near);
        beside.append(place.beside);
    }
    return {{"step", placement.step}, {"rects", rects}, {"near", near}, {"beside", beside}, {"heads", placedHeads},
        {"following", placement.following}, {"relaxed", placement.relaxed}, {"away", placement.Away()},
        {"forced", placement.Forced()}};
}

namespace {

/// A letter of a rich text as it shows, and the markup that writes it: a tag shows none, an entity ("&amp;") one.
struct ShownLetter {
    QChar letter;
    qsizetype at = 0;
    qsizetype length = 1;
};

QChar Entity(QStringView entity)
{
    for (const auto& [written, letter] :
        {std::pair(u"&lt;", u'<'), {u"&gt;", u'>'}, {u"&amp;", u'&'}, {u"&quot;", u'"'}, {u"&nbsp;", u'\u00a0'}}) {
        if (entity == written) {
            return letter;
        }
    }
    // An entity not listed still counts as one letter, which keeps the shown text in step with the
    // list of letters.
    return QChar::ReplacementCharacter;
}

QList<ShownLetter> ShownLetters(const QString& markup)
{
    QList<ShownLetter> letters;
    for (qsizetype at = 0; at < markup.size();) {
        const QChar letter = markup[at];
        // A "<" that no ">" follows is no tag and shows as a letter, as does an "&" without a
        // later ";".
        if (const qsizetype tagEnd = letter == u'<' ? markup.indexOf(u'>', at) : -1; tagEnd >= 0) {
            at = tagEnd + 1;
            continue;
        }
        const qsizetype entityEnd = letter == u'&' ? markup.indexOf(u';', at) : -1;
        const qsizetype length = entityEnd >= 0 ? entityEnd - at + 1 : 1;
        letters.append({length > 1 ? Entity(QStringView(markup).sliced(at, length)) : letter, at, length});
        at += length;
    }
    return letters;
}

/// `markup` with a line break in place of its shown letters from `at.end` up to `at.start`, every tag kept.
QString Broken(const QString& markup, const QList<ShownLetter>& letters, NameBreak at)
{
    // For "<b>Ann</b> <i>B</i>" with end 3 and start 4, the text up to the space at 10 is kept,
    // the break goes in, and copying resumes at 11 with "<i>".
    qsizetype from = letters[at.end].at;
    QString broken = markup.left(from) + "<br>";
    for (qsizetype i = at.end; i < at.start; ++i) {
        broken += QStringView(markup).sliced(from, letters[i].at - from);
        from = letters[i].at + letters[i].length;
    }
    return broken + markup.sliced(from);
}

} // namespace

QString FigureLabelPlacer::TwoLines(const QString& label, const QFont& font)
{
    const QList<ShownLetter> letters = ShownLetters(label);
    // One character for each entry of `letters`, so that the indices `NameBreaks` gives for this
    // text also index that list.
    QString shown;
    for (const ShownLetter& letter : letters) {
        shown += letter.letter;
    }
    const QList<NameBreak> breaks = NameBreaks(shown);
    if (breaks.isEmpty()) {
        return label;
    }
    QTextDocument document;
    // A margin would count in the ideal width and distort the comparison with the tag's bare text
    // width below.
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QString narrowest = label;
    qreal least = std::numeric_limits<qreal>::infinity();
    for (const NameBreak& at : breaks) {
        const QString broken = Broken(label, letters, at);
        document.setHtml(broken);
        // Of equally narrow breaks the first stays.
        if (document.idealWidth() < least) {
            least = document.idealWidth();
            narrowest = broken;
        }
    }
    // The last word, the tag, on a line of its own, where the rest is no wider than the narrowest lines with the tag.
    const QString beforeTag = Broken(label, letters, breaks.back());
    document.setHtml(beforeTag);
    // Asking for the width also lays the document out, which must happen before its lines are
    // read.
    const qreal whole = document.idealWidth();
    const QTextLayout* layout = document.firstBlock().layout();
    // A "<br>" breaks the line within the same block, so the first block's last line is the tag.
    const qreal tag = layout->lineAt(layout->lineCount() - 1).naturalTextWidth();
    // With a least width of 60 and a tag of 25, a first line of 84 keeps the name whole, while one
    // of 90 gives way to the narrowest break.
    return whole <= least + tag ? beforeTag : narrowest;
}

QRectF FigureLabelPlacer::DrawnBox(QObject* view, QObject* node, QVector3D centre, QVector3D size)
{
    if (!view || !node) {
        return {};
    }
    qreal left = std::numeric_limits<qreal>::infinity();
    qreal top = left;
    qreal right = -left;
    qreal bottom = -left;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks a side on one axis: 5 gives +x, -y, +z.
        const QVector3D offset((corner & 1) ? 0.5F : -0.5F, (corner & 2) ? 0.5F : -0.5F, (corner & 4) ? 0.5F : -0.5F);
        // The view's and the node's own mappings, which they offer to their scripts.
        QVector3D inScene;
        QVector3D at;
        // A call that fails, as where the object has no such method, gives an empty box.
        if (!QMetaObject::invokeMethod(
                node, "mapPositionToScene", Q_RETURN_ARG(QVector3D, inScene), Q_ARG(QVector3D, centre + offset * size))
            || !QMetaObject::invokeMethod(
                view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, at), Q_ARG(QVector3D, inScene))) {
            return {};
        }
        // One such corner drops the whole box, as the others alone would not bound it.
        if (at.z() <= 0) {
            return {};
        }
        left = std::min<qreal>(left, at.x());
        top = std::min<qreal>(top, at.y());
        right = std::max<qreal>(right, at.x());
        bottom = std::max<qreal>(bottom, at.y());
    }
    return {left, top, right - left, bottom - top};
}

} // namespace tarnix
