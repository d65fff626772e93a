#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

namespace tarnix {

/// The rules by which labels take their places. Under the strict, labels keep `FigureLabelPlacement::labelGap` apart,
/// and a line crosses no other line and runs by no other head (`ReadsAsOwn`); under the relaxed, which a crowd may
/// leave as the only way for every label to find a free place that reads as its own, labels may touch, and lines may
/// cross one another and run through other heads.
enum class LabelRules { strict, relaxed };

/// Whether a line no longer than `FigureLabelPlacement::ownLead` past `FigureLabelPlacement::besideReach` leads a
/// reader to its head past a head that comes as near the label (`ReadsAsOwn`): it misleads, unless a crowd leaves its
/// labels no free place or no place within a reader's reach otherwise.
enum class ShortLines { mislead, lead };

/// A name to place beside its figure: the figure's head as drawn, from which the label's distance counts, the label's
/// size at each type step, largest first, the last on two lines, and the whole figure as drawn, head to feet, which no
/// label covers (none for the head alone). A label that does not touch its head has a line from the nearest point of
/// its edge to the head's point half the head's width below its top.
struct FigureLabelRequest {
    QRectF head;
    QList<QSizeF> sizes;
    QRectF figure;
};

/// Where the labels may lie and what they leave uncovered.
struct FigureLabelRoom {
    /// The view over which the labels are drawn; none leaves it.
    QRectF view;
    /// Controls over the view.
    QList<QRectF> keepClear;
    /// The figures without a label, head to feet, which no label covers either.
    QList<QRectF> figures;
};

/// One label's place.
struct FigureLabelPlace {
    QRectF rect;
    /// Beside its head, within `FigureLabelPlacement::nearRows` rows of it; else further off, within `reachRows`.
    bool near = true;
    /// Where no place was free: the least-bad one, which may cover something.
    bool forced = false;
    /// Touching its head, so that no line need lead from it to the head.
    bool beside = true;
    /// More than `FigureLabelPlacement::readHeights` of its own heights from its head.
    bool far = false;
    /// Not reading as its own figure's (`ReadsAsOwn`): another head lies as near it, or nearly, or by its line; or its
    /// line crosses another's.
    bool misread = false;

    bool operator==(const FigureLabelPlace&) const = default;
};

/// The places of a set of labels, in the order of the requests, all in one type step.
struct FigureLabelPlacement {
    /// Rows of the label's own height (and a pixel between rows) that a near label may lie from its head.
    static constexpr int nearRows = 2;
    /// Rows that a label lies from its head at most, forced or not.
    static constexpr int reachRows = 8;
    /// Heights of its own that a label may lie from its head, with a line leading to it, and still read as its
    /// figure's.
    static constexpr int readHeights = 3;
    /// Pixels between a label and the view's edges.
    static constexpr qreal margin = 4;
    /// Pixels at least between a label and every figure but its own, so that one beside its head stands nearer it.
    static constexpr qreal figureGap = 4;
    /// Pixels at least between two labels, which would read as one where they touch.
    static constexpr qreal labelGap = 1;
    /// Pixels at most between a label and the head that it touches, beyond which a line leads to it.
    static constexpr qreal besideReach = 4;
    /// Pixels, about a line of the usual type, by which a label lies nearer its own head than any other figure, so
    /// that it reads as its figure's and not as a neighbour's (`ReadsAsOwn`).
    static constexpr qreal ownLead = 12;
    /// Places that the strict rules try or test, at most, for one placement, beyond which a crowd is placed under the
    /// relaxed rules: about as long as the relaxed placement of a crowded view takes.
    static constexpr int strictTries = 800;
    /// Labels out of reach that, while the figures move, take a place that others leave them in one frame, besides
    /// those that find no free place at all, which bounds the time of a frame; the others come in the frames after.
    static constexpr int movingRescues = 1;

    int step = 0;
    QList<FigureLabelPlace> places;
    /// Gone on from the frame before while the figures move: a frame at rest must follow, which places them anew.
    bool following = false;
    /// Placed under `LabelRules::relaxed`, as the strict rules left some label no place.
    bool relaxed = false;

    [[nodiscard]] int Away() const;
    [[nodiscard]] int Far() const;
    [[nodiscard]] int Forced() const;
    [[nodiscard]] int Misread() const;
};

/// The places that the labels took in the frame before, with their heads as they were then, for a view whose figures
/// move: none where there was no such frame or the labels were others.
struct FigureLabelsBefore {
    int step = -1;
    QList<QRectF> heads;
    QList<QRectF> rects;
    /// Placed under `LabelRules::relaxed`, whose places the labels keep under those rules while the figures move.
    bool relaxed = false;
};

/// Places every label whole in the view, `FigureLabelPlacement::margin` within its edges, covering no other label, no
/// figure and nothing kept clear, `FigureLabelPlacement::figureGap` off every figure but its own, its line crossing no
/// other label and crossed by no other label's line, as near its head as it can: above it, below it or beside it, then
/// a row or two further off. The type steps down, down to two lines, before any label moves further from its head.
/// Where no step leaves every label there, or each there reading as its own figure's, the others lie further off,
/// within `reachRows` rows, in the step that leaves the fewest without a free place, then the fewest further than
/// `readHeights` of their heights, then the fewest reading as another figure's (`ReadsAsOwn`), then the most beside
/// their heads, the larger type among equals; only a label that finds no free place even there lies on the place that
/// covers least. Beside their heads, the labels take places that read as their figures' own where the others leave them
/// such places, in the largest type that does; a label that reads as another's takes a free place within `readHeights`
/// that reads as its own, where there is one. Where some label still reads as another figure's or lies out of reach,
/// the places within reach of every head are searched for all the labels at once, in the first step in which each
/// finds one that reads as its own; else, where some lies out of reach or finds no free place, for places within reach,
/// those that read first; such a placement is taken where it scores better. In the end no label has a free place
/// nearer its head than its own that reads as well, the others staying where they are. The same request gives the same
/// places.
///
/// The labels are placed so under `LabelRules::strict` first: `FigureLabelPlacement::labelGap` apart, no line crossing
/// another line nor running through another head (nor within `labelGap` of one, nor through a figure without a label),
/// a larger type taken where it leaves every label near its head on places other than those tried beside it first.
/// Where that leaves some label on a place that is not free, further than `readHeights` or reading as another figure's
/// (while the figures move, on a place that is not free), or tries more than `FigureLabelPlacement::strictTries`
/// places, which bounds the time that a crowd takes, they are placed so under `LabelRules::relaxed`
/// (`FigureLabelPlacement::relaxed`, unless those places happen to keep the strict rules too), so that no frame is
/// placed worse than the relaxed rules allow. While the figures move, labels placed under the relaxed rules in the
/// frame before go on under them, so that no label jumps for the gap that the strict rules ask for, until the figures
/// rest or the relaxed places keep the strict rules. Where the placement leaves some label no free place, or at rest
/// out of a reader's reach, the labels are placed so again with short lines leading to their heads
/// (`ShortLines::lead`), which is taken where it leaves fewer so; at rest each label that then reads as another's takes
/// the nearest free place within reach that reads as its own, where the others leave one.
///
/// While the figures move (some head lies elsewhere than in `before`), the labels keep the step of the frame before
/// and each its place as it lay by its head then, where that is still free and within `readHeights` of the head; under
/// the strict rules, one that its head carries out of the view stays at the view's edge, and claims that place before
/// the others keep theirs, and one that lay further off keeps its place while it stays free and within `reachRows`, and
/// takes the nearest free place within `readHeights` as soon as one opens. The others take the nearest free place
/// within that reach. Of those that find none, one that finds no free place at all, and
/// `FigureLabelPlacement::movingRescues` more, take places that others leave them; the rest lie further off until a
/// later frame. Where a label then finds no free place, all take places anew in the same way, in that step or else in
/// the first that leaves each a free place; failing that, the labels take places as at rest, where fewer of them
/// then lie on a place that covers something (under the strict rules, none); else, for this frame, those of the first
/// try that found none lie on the place that covers least. At rest (every head where it lay before) every label is
/// placed anew, as without `before`.
[[nodiscard]] FigureLabelPlacement PlaceFigureLabels(
    const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room, const FigureLabelsBefore& before = {});

/// Whether a label at `label` reads as the figure's whose head is `heads[own]`: every other of `heads` (those of the
/// other figures, or a figure head to feet) lies further from it than its own head by `FigureLabelPlacement::ownLead`,
/// so that a label between two heads stands by its own, and one over two heads lies nearer its own by
/// more than a reader can mistake. A label further off than `FigureLabelPlacement::besideReach`, whose line leads to
/// its head, counts its own head as lying that far; or else, where its line is longer than the lead (any line where
/// `shortLines` lead), reads by its line, where no other head, wherever it stands in `heads`, lies within
/// the lead of the line, its end at the head included. A shorter line draws no reader's eye past a head that comes
/// nearer the label. In any case a line that runs within
/// `FigureLabelPlacement::labelGap` of another head, or through it, leads a reader to that one, unless that head covers
/// its own, which no line can keep off; not so under `LabelRules::relaxed`.
[[nodiscard]] bool ReadsAsOwn(const QRectF& label, qsizetype own, const QList<QRectF>& heads,
    LabelRules rules = LabelRules::strict, ShortLines shortLines = ShortLines::mislead);

/// The gap between a label and its head: 0 where they touch or meet.
[[nodiscard]] qreal LabelDistance(const QRectF& label, const QRectF& head);

/// The line from `label` to `head`, as a label that does not touch its head draws it.
[[nodiscard]] QLineF LabelLine(const QRectF& label, const QRectF& head);

/// Whether `line` passes through the inside of `rect`.
[[nodiscard]] bool LineCrosses(const QLineF& line, const QRectF& rect);

} // namespace tarnix
