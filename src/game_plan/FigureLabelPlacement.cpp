#include "game_plan/FigureLabelPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace tarnix {

int FigureLabelPlacement::Away() const
{
    return static_cast<int>(std::ranges::count_if(places, [](const FigureLabelPlace& place) { return !place.near; }));
}

int FigureLabelPlacement::Far() const
{
    return static_cast<int>(std::ranges::count_if(places, [](const FigureLabelPlace& place) { return place.far; }));
}

int FigureLabelPlacement::Forced() const
{
    return static_cast<int>(std::ranges::count_if(places, [](const FigureLabelPlace& place) { return place.forced; }));
}

int FigureLabelPlacement::Misread() const
{
    return static_cast<int>(std::ranges::count_if(places, [](const FigureLabelPlace& place) { return place.misread; }));
}

qreal LabelDistance(const QRectF& label, const QRectF& head)
{
    const qreal across = std::max({0.0, label.left() - head.right(), head.left() - label.right()});
    const qreal down = std::max({0.0, label.top() - head.bottom(), head.top() - label.bottom()});
    return std::sqrt(across * across + down * down);
}

namespace {

/// Whether `line` passes within `reach` of `rect`, through it or touching it included; in squares, for the many places
/// tried.
bool LineNear(const QLineF& line, const QRectF& rect, qreal reach)
{
    if (std::min(line.x1(), line.x2()) - rect.right() >= reach || rect.left() - std::max(line.x1(), line.x2()) >= reach
        || std::min(line.y1(), line.y2()) - rect.bottom() >= reach
        || rect.top() - std::max(line.y1(), line.y2()) >= reach) {
        return false;
    }
    if (rect.contains(line.p1()) || rect.contains(line.p2()) || LineCrosses(line, rect)) {
        return true;
    }
    const QPointF along = line.p2() - line.p1();
    const qreal length = QPointF::dotProduct(along, along);
    const auto toLine = [&](const QPointF& point) {
        const qreal at = length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - line.p1(), along) / length, 0.0, 1.0);
        const QPointF off = point - (line.p1() + at * along);
        return QPointF::dotProduct(off, off);
    };
    const auto toRect = [&](const QPointF& point) {
        const qreal across = std::max({0.0, point.x() - rect.right(), rect.left() - point.x()});
        const qreal down = std::max({0.0, point.y() - rect.bottom(), rect.top() - point.y()});
        return across * across + down * down;
    };
    return std::min({toRect(line.p1()), toRect(line.p2()), toLine(rect.topLeft()), toLine(rect.topRight()),
               toLine(rect.bottomLeft()), toLine(rect.bottomRight())})
        < reach * reach;
}

} // namespace

bool ReadsAsOwn(const QRectF& label, qsizetype own, const QList<QRectF>& heads, LabelRules rules, ShortLines shortLines)
{
    const qreal distance = LabelDistance(label, heads[own]);
    const qreal least = std::min(distance, FigureLabelPlacement::besideReach) + FigureLabelPlacement::ownLead;
    // In squares, for the many places tried.
    const auto nearer = [&](qsizetype other) {
        const QRectF& head = heads[other];
        const qreal across = std::max({0.0, label.left() - head.right(), head.left() - label.right()});
        const qreal down = std::max({0.0, label.top() - head.bottom(), head.top() - label.bottom()});
        return across < least && down < least && across * across + down * down < least * least;
    };
    const bool lined = distance > FigureLabelPlacement::besideReach;
    // A line that runs through another head, or touches it, leads a reader to that one, whatever lies near the name;
    // but a line cannot help ending at a head that another covers.
    const QLineF line = lined ? LabelLine(label, heads[own]) : QLineF();
    bool alone = true;
    for (qsizetype other = 0; other < heads.size(); ++other) {
        if (other == own) {
            continue;
        }
        if (lined && rules == LabelRules::strict && LineNear(line, heads[other], FigureLabelPlacement::labelGap)
            && !heads[other].intersects(heads[own])) {
            return false;
        }
        alone = alone && !nearer(other);
    }
    if (alone) {
        return true;
    }
    // A line no longer than the lead draws no reader's eye from another head that comes as near the name: such a name
    // reads as its own only where it stands apart, as one beside its head does.
    if (!lined
        || (shortLines == ShortLines::mislead
            && distance <= FigureLabelPlacement::besideReach + FigureLabelPlacement::ownLead)) {
        return false;
    }
    // A name with a longer line reads by its line where no other head, wherever it lies in the list, comes within the
    // lead of it.
    for (qsizetype other = 0; other < heads.size(); ++other) {
        if (other != own && LineNear(line, heads[other], FigureLabelPlacement::ownLead)) {
            return false;
        }
    }
    return true;
}

QLineF LabelLine(const QRectF& label, const QRectF& head)
{
    const QPointF to(head.center().x(), head.top() + head.width() / 2);
    return {
        QPointF(std::clamp(to.x(), label.left(), label.right()), std::clamp(to.y(), label.top(), label.bottom())), to};
}

bool LineCrosses(const QLineF& line, const QRectF& rect)
{
    // The part of the line within each pair of the rectangle's sides, as fractions of its length.
    qreal from = 0;
    qreal to = 1;
    const auto within = [&](qreal start, qreal change, qreal low, qreal high) {
        if (change == 0) {
            return low < start && start < high;
        }
        const qreal one = (low - start) / change;
        const qreal other = (high - start) / change;
        from = std::max(from, std::min(one, other));
        to = std::min(to, std::max(one, other));
        return from < to;
    };
    return !rect.isEmpty() && within(line.x1(), line.dx(), rect.left(), rect.right())
        && within(line.y1(), line.dy(), rect.top(), rect.bottom());
}

namespace {

/// Pixels between a label and the head that it stands beside.
constexpr qreal gap = 2;

/// The pixels of a row of labels of `size`.
qreal Row(QSizeF size)
{
    return size.height() + 1;
}

/// Whether two rectangles share some area, as `QRectF::intersects` tells, inline for the many places tried.
[[gnu::always_inline]] inline bool Meet(const QRectF& one, const QRectF& other)
{
    return !one.isEmpty() && !other.isEmpty() && one.left() < other.right() && other.left() < one.right()
        && one.top() < other.bottom() && other.top() < one.bottom();
}

/// Whether two labels lie nearer each other than `FigureLabelPlacement::labelGap`, so that they read as one.
bool Touch(const QRectF& one, const QRectF& other)
{
    constexpr qreal apart = FigureLabelPlacement::labelGap;
    return Meet(one.adjusted(-apart, -apart, apart, apart), other);
}

/// `Touch`, but for the rounding of places taken a gap apart and then moved along with their heads, which must not
/// count as touching.
bool TouchBeyondRounding(const QRectF& one, const QRectF& other)
{
    constexpr qreal apart = FigureLabelPlacement::labelGap - 1.0 / 64;
    return Meet(one.adjusted(-apart, -apart, apart, apart), other);
}

qreal Overlap(const QRectF& one, const QRectF& other)
{
    const QRectF both = one.intersected(other);
    return both.isValid() ? both.width() * both.height() : 0;
}

/// Whether `before` fits the labels, and some head lies elsewhere than in it.
bool Moving(const QList<FigureLabelRequest>& labels, const FigureLabelsBefore& before)
{
    if (before.step < 0 || before.heads.size() != labels.size() || before.rects.size() != labels.size()) {
        return false;
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (before.heads[i] != labels[i].head) {
            return true;
        }
    }
    return false;
}

/// A label's place, whether a line leads from it to its head, and the bounds of both: the place with the point of
/// the head that the line leads to, left, top, right and bottom; found once for the many tests against others.
struct Lining {
    QRectF rect;
    bool lined = false;
    std::array<qreal, 4> bounds {};
};

class Layout {
public:
    Layout(const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room, LabelRules rules,
        ShortLines shortLines = ShortLines::mislead)
        : labels(labels)
        , rules(rules)
        , shortLines(shortLines)
        , strict(rules == LabelRules::strict)
        , view(room.view.adjusted(FigureLabelPlacement::margin, FigureLabelPlacement::margin,
              -FigureLabelPlacement::margin, -FigureLabelPlacement::margin))
    {
        constexpr qreal apart = FigureLabelPlacement::figureGap;
        blocked = room.keepClear;
        for (const QRectF& figure : room.figures) {
            blocked.append(figure.adjusted(-apart, -apart, apart, apart));
        }
        ownAt = blocked.size();
        for (const FigureLabelRequest& label : labels) {
            const QRectF& figure
                = owns.emplace_back(label.figure.isEmpty() ? label.head : label.head.united(label.figure));
            blocked.append(figure.adjusted(-apart, -apart, apart, apart));
        }
        for (const FigureLabelRequest& label : labels) {
            heads.append(label.head);
        }
        heads.append(room.figures);
        steps = labels.isEmpty()
            ? 0
            : std::ranges::min(labels, {}, [](const auto& l) { return l.sizes.size(); }).sizes.size();
    }

    /// Whether every label of `placement` lies free by these rules and reads as its figure's, and at rest within a
    /// reader's reach of its head.
    [[nodiscard]] bool Holds(const FigureLabelPlacement& placement, bool moving) const
    {
        if (placement.places.size() != labels.size() || placement.step >= steps) {
            return false;
        }
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QRectF& rect = placement.places[i].rect;
            // While the figures move a name may lie further off for a while, but it reads as its own figure's.
            if (rect.size() != Size(i, placement.step) || !Free(i, placement.places) || !Reads(i, rect)
                || (!moving && LabelDistance(rect, labels[i].head) > ReadReach(i, placement.step))) {
                return false;
            }
        }
        return true;
    }
    /// At rest, moves each label of `placement` that does not read as its figure's to the nearest free place within a
    /// reader's reach of its head that does, where the others leave one; and marks how near each lies, and which reads
    /// as another's.
    void Reread(FigureLabelPlacement& placement) const
    {
        QList<FigureLabelPlace>& places = placement.places;
        for (qsizetype i = 0; i < labels.size() && placement.step < steps && !placement.following; ++i) {
            if (!Reads(i, places[i].rect)) {
                if (const std::optional<QRectF> reading
                    = NearestReading(i, placement.step, ReadReach(i, placement.step), places)) {
                    places[i].rect = *reading;
                }
            }
        }
        Mark(placement);
    }
    /// Whether the strict rules ran out of `tries`, which leaves their placement unfinished.
    [[nodiscard]] bool GaveUp() const { return tries < 0; }
    /// Counts a place tried, or a test of one, under the strict rules.
    void Spend() const
    {
        if (strict) {
            --tries;
        }
    }

    [[nodiscard]] FigureLabelPlacement Place() const
    {
        tries = strictTries;
        FigureLabelPlacement result;
        result.places.resize(labels.size());
        if (steps == 0) {
            return result;
        }
        QList<QList<qsizetype>> orders;
        // For each step and label, the places beside its head that lie in the view and cover no figure and
        // no control, those that read as its figure's first.
        QList<QList<QList<QRectF>>> nearByStep;
        // The best of the steps that leave every label beside its head, settled.
        std::optional<FigureLabelPlacement> beside;
        for (qsizetype step = 0; step < steps && !GaveUp(); ++step) {
            if (SameAsBefore(step)) {
                // Where the search failed in the same sizes, it fails again.
                nearByStep.append(nearByStep.back());
                orders.append(orders.back());
                continue;
            }
            QList<QList<QRectF>>& near = nearByStep.emplace_back(labels.size());
            QList<QList<QRectF>> reading(labels.size());
            for (qsizetype i = 0; i < labels.size(); ++i) {
                near[i] = StaticallyFree(i, NearPlaces(i, step));
                const auto others
                    = std::ranges::stable_partition(near[i], [&](const QRectF& rect) { return Reads(i, rect); });
                reading[i] = near[i].first(others.begin() - near[i].begin());
            }
            // The label with the fewest places first; among equals the lowest, in a view from the side the nearest.
            const auto byRoom = [&](const QList<QList<QRectF>>& places) {
                QList<qsizetype> order(labels.size());
                std::iota(order.begin(), order.end(), 0);
                std::ranges::stable_sort(order, [&](qsizetype one, qsizetype other) {
                    return std::pair(places[one].size(), -labels[one].head.bottom())
                        < std::pair(places[other].size(), -labels[other].head.bottom());
                });
                return order;
            };
            orders.append(byRoom(near));
            // Every label beside its head; where, settled, some reads as another's, beside its head where it reads
            // as its figure's. The first step in which, settled, each lies near its head and reads as its own is
            // taken.
            for (const QList<QList<QRectF>>* places : {&near, &reading}) {
                QList<QRectF> chosen(labels.size());
                QList<QRectF> placed;
                // Where a larger type leaves every label reading, some further off, a smaller one is searched
                // less.
                int budget = places == &near && !(beside && beside->Misread() == 0) ? searchBudget : readingBudget;
                if (!Search(places == &near ? orders.back() : byRoom(reading), 0, *places, placed, chosen, budget)) {
                    // Where no place beside each head is free, none that reads is.
                    break;
                }
                FigureLabelPlacement found = Settled(step, chosen);
                if (found.Misread() == 0 && found.Away() == 0) {
                    // A larger type may still leave every label near its head, some not on the places tried
                    // beside it, which the gap between labels and lines leaves more often.
                    for (qsizetype larger = 0; larger < step && strict; ++larger) {
                        if (!SameAsBefore(larger)) {
                            if (FigureLabelPlacement spread
                                = SpreadInRounds(larger, orders[larger], nearByStep[larger]);
                                Score(spread) == std::tuple(0, 0, 0, 0, static_cast<int>(larger))) {
                                return spread;
                            }
                        }
                    }
                    return found;
                }
                if (!beside || Score(found) < Score(*beside)) {
                    beside = found;
                }
                if (found.Misread() == 0) {
                    // Places beside the heads that read would leave none nearer.
                    break;
                }
            }
        }
        // The best of those steps; where none leaves every label beside its head, or every one there reading as its
        // own figure's, the others lie further off in the step that scores best.
        if (beside && beside->Misread() == 0) {
            return *beside;
        }
        std::optional<std::tuple<int, int, int, int, int>> best;
        if (beside) {
            best = Score(*beside);
            result = *beside;
        }
        for (qsizetype step = 0; step < steps && !GaveUp(); ++step) {
            if (SameAsBefore(step)) {
                // Its places would be those of the step before, which is the larger type.
                continue;
            }
            if (const FigureLabelPlacement tried = SpreadInRounds(step, orders[step], nearByStep[step]);
                !best || Score(tried) < *best) {
                best = Score(tried);
                result = tried;
            }
        }
        if (GaveUp() || (result.Misread() == 0 && result.Far() == 0)) {
            return result;
        }
        // Some label reads as another's, or lies out of reach: every label on a place within reach that reads as its
        // figure's, where a search finds such places for all of them, in the first step that it does; else, where some
        // label lies out of reach or on a place that is not free, every one within reach, on a place that reads where
        // the others leave one.
        for (const bool reading : {true, false}) {
            if (!reading && result.Far() == 0 && result.Forced() == 0) {
                break;
            }
            for (qsizetype step = 0; step < steps; ++step) {
                if (SameAsBefore(step)) {
                    continue;
                }
                if (const std::optional<FigureLabelPlacement> within = AllWithinReach(step, reading)) {
                    if (Score(*within) < *best) {
                        best = Score(*within);
                        result = *within;
                    }
                    if (reading) {
                        return result;
                    }
                    break;
                }
            }
        }
        return result;
    }

    /// Chooses for every label one of its `places` that none of the others chosen meets or touches, no line crossing
    /// another label, the label with the fewest places left first, the nearer places first, until `budget` places are
    /// tried; gives whether it did, the places in `chosen`.
    bool SearchApart(const QList<QList<Lining>>& places, QList<QRectF>& chosen, int& budget) const
    {
        qsizetype label = -1;
        for (qsizetype i = 0; i < places.size(); ++i) {
            if (chosen[i].isEmpty() && (label < 0 || places[i].size() < places[label].size())) {
                label = i;
            }
        }
        if (label < 0) {
            return true;
        }
        QList<QList<Lining>> left(places.size());
        for (const Lining& mine : places[label]) {
            if (--budget < 0) {
                return false;
            }
            chosen[label] = mine.rect;
            // What the others may still take beside it.
            bool room = true;
            for (qsizetype other = 0; other < places.size() && room; ++other) {
                left[other].clear();
                if (chosen[other].isEmpty()) {
                    std::ranges::copy_if(places[other], std::back_inserter(left[other]), [&](const Lining& theirs) {
                        return !Touch(mine.rect, theirs.rect) && !LinesCross(label, mine, other, theirs);
                    });
                    room = !left[other].isEmpty();
                }
            }
            if (room && SearchApart(left, chosen, budget)) {
                return true;
            }
        }
        chosen[label] = QRectF();
        return false;
    }
    /// The places within a reader's reach of the head of `label` in `step` that lie in the view and cover no figure and
    /// no control, those that read as its figure's, nearest first, then where not `reading` the others, nearest first;
    /// at most `placesWithinReach` of them. Such a place lies straight by the head or against something: the view's
    /// edges, a figure, a control, or the lead round another head; so its sides are tried along all of those within
    /// reach.
    [[nodiscard]] QList<QRectF> PlacesWithinReach(qsizetype label, qsizetype step, bool reading) const
    {
        const QRectF& head = labels[label].head;
        const QSizeF size = Size(label, step);
        const qreal reach = ReadReach(label, step);
        const QRectF area = Reach(label, step, reach);
        std::vector<qreal> lefts {head.center().x() - size.width() / 2, head.left() - gap - size.width(),
            head.right() + gap, view.left(), view.right() - size.width()};
        std::vector<qreal> tops {head.center().y() - size.height() / 2, head.top() - gap - size.height(),
            head.bottom() + gap, view.top(), view.bottom() - size.height()};
        const auto edges = [&](const QRectF& other) {
            if (Meet(other, area)) {
                lefts.insert(lefts.end(), {other.right(), other.left() - size.width()});
                tops.insert(tops.end(), {other.bottom(), other.top() - size.height()});
            }
        };
        for (qsizetype at = 0; at < blocked.size(); ++at) {
            edges(Blocked(label, at));
        }
        constexpr qreal lead = FigureLabelPlacement::ownLead + besideReach;
        for (qsizetype other = 0; other < heads.size(); ++other) {
            if (other != label) {
                edges(heads[other].adjusted(-lead, -lead, lead, lead));
            }
        }
        // Sides a pixel apart give places that add nothing to the search.
        for (std::vector<qreal>* sides : {&lefts, &tops}) {
            std::ranges::sort(*sides);
            const auto [from, to] = std::ranges::unique(*sides, [](qreal one, qreal other) { return other - one < 1; });
            sides->erase(from, to);
        }
        std::vector<std::pair<std::pair<bool, qreal>, QRectF>> found;
        for (const qreal left : lefts) {
            for (const qreal top : tops) {
                const QRectF rect(QPointF(left, top), size);
                if (const qreal distance = LabelDistance(rect, head);
                    distance <= reach && StaticallyFree(label, rect)) {
                    if (const bool reads = Reads(label, rect); reads || !reading) {
                        found.emplace_back(std::pair(!reads, distance), rect);
                    }
                }
            }
        }
        std::ranges::stable_sort(found, {}, [](const auto& place) { return place.first; });
        QList<QRectF> places;
        for (std::size_t i = 0; i < found.size() && places.size() < placesWithinReach; ++i) {
            places.append(found[i].second);
        }
        return places;
    }
    /// The labels placed in `step`, each on a free place within a reader's reach of its head (`PlacesWithinReach`), one
    /// that reads as its figure's where `reading`, searched for all of them at once, each as near its head as the
    /// others leave it; none where the search finds no such places.
    [[nodiscard]] std::optional<FigureLabelPlacement> AllWithinReach(qsizetype step, bool reading) const
    {
        QList<QList<Lining>> within(labels.size());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            for (const QRectF& rect : PlacesWithinReach(i, step, reading)) {
                within[i].append(LiningOf(i, rect));
            }
            if (within[i].isEmpty()) {
                return std::nullopt;
            }
        }
        QList<QRectF> chosen(labels.size());
        int budget = withinReachBudget;
        if (!SearchApart(within, chosen, budget)) {
            return std::nullopt;
        }
        return Settled(step, chosen);
    }
    /// The labels in `step` on the `chosen` places, settled.
    [[nodiscard]] FigureLabelPlacement Settled(qsizetype step, const QList<QRectF>& chosen) const
    {
        FigureLabelPlacement found;
        found.step = static_cast<int>(step);
        found.places.resize(labels.size());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            found.places[i].rect = chosen[i];
        }
        Settle(found, true);
        return found;
    }

    /// How good `placement` is, the less the better: the fewest labels without a free place, then the fewest out of a
    /// reader's reach, then the fewest reading as another figure's, then the most near their heads, then the larger
    /// type.
    static std::tuple<int, int, int, int, int> Score(const FigureLabelPlacement& placement)
    {
        return {placement.Forced(), placement.Far(), placement.Misread(), placement.Away(), placement.step};
    }

    /// The places of `before` that the labels keep while their figures move, the others placed anew within reach as
    /// far as `movingRescues` allows; nothing where `before` does not fit the labels or where no head moved.
    [[nodiscard]] std::optional<FigureLabelPlacement> Follow(const FigureLabelsBefore& before) const
    {
        if (before.step >= steps || !Moving(labels, before)) {
            return std::nullopt;
        }
        tries = strictTries;
        const qsizetype step = before.step;
        FigureLabelPlacement result;
        result.step = static_cast<int>(step);
        result.places.resize(labels.size());
        result.following = true;
        QList<FigureLabelPlace>& places = result.places;
        // Each place moves with its head; one that is no longer free or in reach is left for the others.
        // A label that lay further off in the frame before keeps that place as long as it stays free and within
        // `reachRows`, but takes a free place within a reader's reach as soon as one opens.
        const auto further = [&](qsizetype i) {
            return strict && LabelDistance(before.rects[i], before.heads[i]) > ReadReach(i, step);
        };
        const auto keeps = [&](qsizetype i, const QRectF& rect) {
            return rect.size() == Size(i, step) && StaticallyFree(i, rect)
                && LabelDistance(rect, labels[i].head) <= (further(i) ? FarReach(i, step) : ReadReach(i, step))
                && (!strict || shortLines == ShortLines::lead || Reads(i, rect)) && LinesClear(i, rect, places)
                && std::ranges::none_of(
                    places, [&](const FigureLabelPlace& other) { return TooNear(rect, other.rect, true); });
        };
        // Under the strict rules, one that its head carries out of the view stays at its edge, where it has the first
        // claim, as the others can move off it.
        QList<QRectF> carried(labels.size());
        QList<qsizetype> byEdge;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QRectF rect = before.rects[i].translated(labels[i].head.topLeft() - before.heads[i].topLeft());
            carried[i] = strict ? Fit(rect) : rect;
            (carried[i] == rect ? byEdge.emplaceBack(i) : byEdge.emplaceFront(i));
        }
        QList<qsizetype> loose;
        for (const qsizetype i : byEdge) {
            if (keeps(i, carried[i])) {
                places[i].rect = carried[i];
            } else {
                loose.append(i);
            }
        }
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (!places[i].rect.isEmpty() && further(i)) {
                if (const std::optional<QRectF> within
                    = NearestFree(i, step, ReadReach(i, step), places, Reading::any)) {
                    places[i].rect = *within;
                }
            }
        }
        int rescues = FigureLabelPlacement::movingRescues;
        if (PlaceLoose(result, loose, rescues)) {
            return result;
        }
        const FigureLabelPlacement kept = result;
        // A label finds no free place in this step: the labels take places anew, in this step, then in the others from
        // the largest type, in the first that leaves each one a free place; else they stay, until a later frame.
        QList<qsizetype> tried {step};
        for (qsizetype other = 0; other < steps; ++other) {
            if (other != step && (other == 0 || !SameAsBefore(other))) {
                tried.append(other);
            }
        }
        for (const qsizetype anew : tried) {
            // The label with the fewest places beside its head first, as the search takes them.
            QList<qsizetype> all(labels.size());
            std::iota(all.begin(), all.end(), 0);
            QList<qsizetype> room(labels.size());
            for (qsizetype i = 0; i < labels.size(); ++i) {
                room[i] = StaticallyFree(i, NearPlaces(i, anew)).size();
            }
            std::ranges::stable_sort(all, [&](qsizetype one, qsizetype other) {
                return std::pair(room[one], -labels[one].head.bottom())
                    < std::pair(room[other], -labels[other].head.bottom());
            });
            result.step = static_cast<int>(anew);
            std::ranges::fill(places, FigureLabelPlace {});
            if (PlaceLoose(result, all, rescues)) {
                return result;
            }
        }
        return kept;
    }

private:
    /// Gives the `loose` labels of `placement` the nearest free place within a reader's reach of their heads, the
    /// others staying where they are; of those that find none, each that finds no free place further off either and
    /// `rescues` more take one that others leave them, the rest the nearest free place further off, or the least bad.
    /// Marks how near each lies, and gives whether every one lies on a free place.
    bool PlaceLoose(FigureLabelPlacement& placement, const QList<qsizetype>& loose, int& rescues) const
    {
        const qsizetype step = placement.step;
        QList<FigureLabelPlace>& places = placement.places;
        QList<qsizetype> unplaced;
        for (const qsizetype i : loose) {
            if (const std::optional<QRectF> free = NearestFree(i, step, ReadReach(i, step), places, Reading::any)) {
                places[i].rect = *free;
            } else {
                unplaced.append(i);
            }
        }
        // Those that find no free place at all first take one that others leave them, then as many as the rescues
        // allow of those that find one only further off.
        for (const qsizetype i : unplaced) {
            places[i].rect = NearestFree(i, step, FarReach(i, step) + 1, places, Reading::any).value_or(QRectF());
        }
        std::ranges::stable_partition(unplaced, [&](qsizetype i) { return places[i].rect.isEmpty(); });
        for (const qsizetype i : unplaced) {
            if (places[i].rect.isEmpty() || rescues-- > 0) {
                Rescue(i, step, places);
            }
            if (places[i].rect.isEmpty()) {
                places[i].rect = LeastBad(i, step, places);
            }
        }
        // Those kept and those given the nearest free place lie free of one another.
        Mark(placement, strict && unplaced.isEmpty());
        return placement.Forced() == 0;
    }

    /// Rounds at most in which the labels of a step that leaves some without room beside their heads take their
    /// places, those that found none nearby going first in the next, which bounds the time that a crowd takes.
    static constexpr int orderRounds = 2;

    /// The best of the placements that `Spread` gives in `step` in `orderRounds` rounds, from `order`: those that lie
    /// out of reach, on a place that is not free or that reads as another's go first in the next round.
    [[nodiscard]] FigureLabelPlacement SpreadInRounds(
        qsizetype step, QList<qsizetype> order, const QList<QList<QRectF>>& near) const
    {
        std::optional<FigureLabelPlacement> best;
        for (int round = 0; round < orderRounds; ++round) {
            FigureLabelPlacement tried = Spread(step, order, near);
            QList<qsizetype> first;
            std::ranges::copy_if(order, std::back_inserter(first),
                [&](qsizetype i) { return tried.places[i].forced || tried.places[i].far || tried.places[i].misread; });
            if (!best || Score(tried) < Score(*best)) {
                best = std::move(tried);
            }
            if (first.isEmpty() || first.size() == order.size() || GaveUp()) {
                break;
            }
            std::ranges::stable_partition(order, [&](qsizetype i) { return first.contains(i); });
        }
        return *std::move(best);
    }

    /// The labels placed in `step`, those of `order` beside their heads in turn where the `near` places leave them
    /// room, then the others further off, each as near its head as the others leave it.
    [[nodiscard]] FigureLabelPlacement Spread(
        qsizetype step, const QList<qsizetype>& order, const QList<QList<QRectF>>& near) const
    {
        FigureLabelPlacement tried;
        tried.step = static_cast<int>(step);
        tried.places.resize(labels.size());
        if (GaveUp()) {
            return tried;
        }
        QList<QRectF> placed;
        // All that find room beside their heads first, then the others further off.
        QList<QList<QRectF>> far(labels.size());
        const QList<qsizetype> unplaced = Greedy(order, near, placed, tried);
        for (const qsizetype i : unplaced) {
            far[i] = FreeFarPlaces(i, step);
        }
        QList<qsizetype> failed = Greedy(unplaced, far, placed, tried);
        if (GaveUp()) {
            return tried;
        }
        if (!failed.isEmpty()) {
            // Placed in turn, some block others: search every place, beside the head first, for all of them.
            QList<QList<QRectF>> any(labels.size());
            for (qsizetype i = 0; i < labels.size(); ++i) {
                any[i] = near[i] + (unplaced.contains(i) ? far[i] : FreeFarPlaces(i, step));
            }
            QList<qsizetype> byRoom = order;
            std::ranges::stable_sort(byRoom, {}, [&](qsizetype i) { return any[i].size(); });
            QList<QRectF> chosen(labels.size());
            QList<QRectF> searched;
            int budget = searchBudget;
            if (Search(byRoom, 0, any, searched, chosen, budget)) {
                for (qsizetype i = 0; i < labels.size(); ++i) {
                    tried.places[i].rect = chosen[i];
                }
                failed.clear();
            }
        }
        for (const qsizetype i : failed) {
            tried.places[i] = {LeastBad(i, step, tried.places), false, true};
        }
        Settle(tried, true);
        return tried;
    }

    /// Places that a search tries at most, which bounds the time that a crowd without room beside every head takes;
    /// and one for places that read as the figures' own, which a crowd leaves more often.
    static constexpr int searchBudget = 2000;
    static constexpr int readingBudget = 500;
    static constexpr int withinReachBudget = 3000;
    static constexpr int strictTries = FigureLabelPlacement::strictTries;
    static constexpr qsizetype placesWithinReach = 200;
    /// Pixels between the places probed round a head, and places probed at most for one label.
    static constexpr qreal probeStep = 4;
    static constexpr std::size_t probesAtMost = 20000;
    /// Rounds at most in which the labels move nearer their heads, which bounds the time that a crowd takes.
    static constexpr int settleRounds = 4;
    /// Rounds in which labels out of reach take places that others leave them, and how many labels may move for one.
    static constexpr int rescueRounds = 2;
    static constexpr qsizetype rescueMoves = 2;
    static constexpr qreal besideReach = FigureLabelPlacement::besideReach;

    const QList<FigureLabelRequest>& labels;
    LabelRules rules = LabelRules::strict;
    ShortLines shortLines = ShortLines::mislead;
    /// Under the strict rules, labels keep `FigureLabelPlacement::labelGap` apart and a line crosses no other line and
    /// runs by no other head; under the relaxed, labels may touch and lines cross one another and run through heads.
    bool strict = true;
    /// Places that may still be tried or tested under the strict rules (`FigureLabelPlacement::strictTries`), which
    /// bounds the time that a crowd takes before it is placed under the relaxed rules.
    mutable int tries = strictTries;
    /// The view within its margin.
    QRectF view;
    /// Controls, then figures with their gap, those without a label first.
    QList<QRectF> blocked;
    /// Where in `blocked` the labels' own figures start.
    qsizetype ownAt = 0;
    /// Each label's own figure, which it may stand nearer than the gap.
    QList<QRectF> owns;
    /// The labels' heads, then the figures without a label, from which a label reads as its own figure's.
    QList<QRectF> heads;
    qsizetype steps = 0;
    /// `FreeFarPlaces` and `FreePlacesWithinReach` of each step and label, found once, as the rounds and rescues ask
    /// for them again and again.
    mutable std::vector<std::optional<QList<QRectF>>> freeFar;
    mutable std::vector<std::optional<QList<QRectF>>> freeAround;

    /// The free places of the `label`-th label in `step` further from its head, `ReadingFirst`.
    [[nodiscard]] const QList<QRectF>& FreeFarPlaces(qsizetype label, qsizetype step) const
    {
        std::optional<QList<QRectF>>& found = Cached(freeFar, label, step);
        if (!found) {
            found = ReadingFirst(label, step, StaticallyFree(label, FarPlaces(label, step)));
        }
        return *found;
    }
    /// The free places of the `label`-th label in `step` beside its head and further off, `ReadingFirst`.
    [[nodiscard]] const QList<QRectF>& FreePlacesWithinReach(qsizetype label, qsizetype step) const
    {
        std::optional<QList<QRectF>>& found = Cached(freeAround, label, step);
        if (!found) {
            found = ReadingFirst(label, step, StaticallyFree(label, NearPlaces(label, step) + FarPlaces(label, step)));
        }
        return *found;
    }
    std::optional<QList<QRectF>>& Cached(
        std::vector<std::optional<QList<QRectF>>>& cache, qsizetype label, qsizetype step) const
    {
        if (cache.empty()) {
            cache.resize(static_cast<std::size_t>(steps * labels.size()));
        }
        return cache[static_cast<std::size_t>(step * labels.size() + label)];
    }

    /// Which places `NearestFree` gives: any, those that read as the figure's own among the places tried for any, or
    /// those that read as its own, sought where they lie apart from the other heads.
    enum class Reading { any, kept, sought };
    /// The places that the `label`-th label, now at `rect`, may take and read as it reads now, or better.
    [[nodiscard]] Reading Keeping(qsizetype label, const QRectF& rect) const
    {
        return Reads(label, rect) ? Reading::kept : Reading::any;
    }
    /// Whether the `label`-th label at `rect` reads as its own figure's.
    [[nodiscard]] bool Reads(qsizetype label, const QRectF& rect) const
    {
        Spend();
        return ReadsAsOwn(rect, label, heads, rules, shortLines);
    }
    /// Whether two labels lie too near each other: touching under the strict rules, or, also for the rounding of places
    /// moved along with their heads, `aligned`; meeting under the relaxed.
    [[nodiscard]] bool TooNear(const QRectF& one, const QRectF& other, bool aligned = false) const
    {
        if (!strict) {
            return Meet(one, other);
        }
        return aligned ? TouchBeyondRounding(one, other) : Touch(one, other);
    }
    /// `places` of the `label`-th label in `step`: those within a reader's reach of its head that read as its own
    /// figure's first, then the others within that reach, then those further off, reading first; each part in its
    /// order.
    [[nodiscard]] QList<QRectF> ReadingFirst(qsizetype label, qsizetype step, QList<QRectF> places) const
    {
        const QRectF& head = labels[label].head;
        const qreal reach = ReadReach(label, step);
        // Each ranked once, not at every comparison of the sort.
        std::vector<std::pair<int, QRectF>> ranked;
        ranked.reserve(static_cast<std::size_t>(places.size()));
        for (const QRectF& rect : places) {
            if (GaveUp()) {
                return {};
            }
            ranked.emplace_back((LabelDistance(rect, head) > reach ? 2 : 0) + (Reads(label, rect) ? 0 : 1), rect);
        }
        std::ranges::stable_sort(ranked, {}, &std::pair<int, QRectF>::first);
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            places[static_cast<qsizetype>(i)] = ranked[i].second;
        }
        return places;
    }

    /// The `at`-th of `blocked` as the `label`-th label keeps off it.
    [[nodiscard]] const QRectF& Blocked(qsizetype label, qsizetype at) const
    {
        return at == ownAt + label ? owns[label] : blocked[at];
    }
    static const QRectF& RectOf(const FigureLabelPlace& place) { return place.rect; }
    static const QRectF& RectOf(const QRectF& rect) { return rect; }
    /// Whether the line of the `label`-th label at `rect`, where it has one, crosses none of the other labels' `places`
    /// (places or rectangles, none for a label not placed), and no line of theirs crosses it.
    template<typename Places>
    [[nodiscard]] bool LinesClear(qsizetype label, const QRectF& rect, const Places& places) const
    {
        Spend();
        const Lining mine = LiningOf(label, rect);
        for (qsizetype other = 0; other < places.size(); ++other) {
            if (const QRectF& theirs = RectOf(places[other]);
                other != label && !theirs.isEmpty() && LinesCross(label, mine, other, LiningOf(other, theirs))) {
                return false;
            }
        }
        return true;
    }
    [[nodiscard]] Lining LiningOf(qsizetype label, const QRectF& rect) const
    {
        const QRectF& head = labels[label].head;
        if (!Lined(rect, head)) {
            return {rect, false, {rect.left(), rect.top(), rect.right(), rect.bottom()}};
        }
        const qreal x = head.center().x();
        const qreal y = head.top() + head.width() / 2;
        return {rect, true,
            {std::min(rect.left(), x), std::min(rect.top(), y), std::max(rect.right(), x), std::max(rect.bottom(), y)}};
    }
    /// Whether the line of the `label`-th label at `rect` crosses the `other`-th at `theirs` or its line, or theirs
    /// crosses it.
    [[nodiscard]] bool LinesCross(qsizetype label, const QRectF& rect, qsizetype other, const QRectF& theirs) const
    {
        return !theirs.isEmpty() && LinesCross(label, LiningOf(label, rect), other, LiningOf(other, theirs));
    }
    [[nodiscard]] bool LinesCross(qsizetype label, const Lining& mine, qsizetype other, const Lining& theirs) const
    {
        if (!mine.lined && !theirs.lined) {
            return false;
        }
        // Each line lies within the bounds of its label and the point of its head: two that do not meet cross nothing
        // of each other's, in a few comparisons for the many places tried.
        const auto [left, top, right, bottom] = mine.bounds;
        const auto [theirLeft, theirTop, theirRight, theirBottom] = theirs.bounds;
        if (right <= theirLeft || theirRight <= left || bottom <= theirTop || theirBottom <= top) {
            return false;
        }
        const QLineF line = mine.lined ? LabelLine(mine.rect, labels[label].head) : QLineF();
        const QLineF theirLine = theirs.lined ? LabelLine(theirs.rect, labels[other].head) : QLineF();
        return (mine.lined && LineCrosses(line, theirs.rect)) || (theirs.lined && LineCrosses(theirLine, mine.rect))
            || (strict && mine.lined && theirs.lined
                && line.intersects(theirLine, nullptr) == QLineF::BoundedIntersection);
    }
    /// Whether the line of the `label`-th label of `places` crosses another's line, which leads a reader astray.
    [[nodiscard]] bool LinesMeet(qsizetype label, const QList<FigureLabelPlace>& places) const
    {
        const QRectF& rect = places[label].rect;
        const QRectF& head = labels[label].head;
        if (!Lined(rect, head)) {
            return false;
        }
        const QLineF line = LabelLine(rect, head);
        for (qsizetype other = 0; other < places.size(); ++other) {
            const QRectF& theirs = places[other].rect;
            if (other != label && !theirs.isEmpty() && Lined(theirs, labels[other].head)
                && line.intersects(LabelLine(theirs, labels[other].head), nullptr) == QLineF::BoundedIntersection) {
                return true;
            }
        }
        return false;
    }
    /// Whether the line of the `label`-th label at `rect`, where it has one, runs through no other head, nor any figure
    /// without a label, nor within `FigureLabelPlacement::labelGap` of one, so that it leads a reader past none of them
    /// (as `ReadsAsOwn` reads it); one that covers its own head it cannot keep off.
    [[nodiscard]] bool LineClearOfHeads(qsizetype label, const QRectF& rect) const
    {
        const QRectF& head = labels[label].head;
        if (!strict || !Lined(rect, head)) {
            return true;
        }
        const QLineF line = LabelLine(rect, head);
        for (qsizetype other = 0; other < heads.size(); ++other) {
            if (other != label && LineNear(line, heads[other], FigureLabelPlacement::labelGap)
                && !Meet(heads[other], head)) {
                return false;
            }
        }
        return true;
    }
    /// Whether a label at `rect` lies off `head`, so that a line leads to it: `LabelDistance` beyond `besideReach`,
    /// in squares, for the many places tried.
    [[nodiscard]] static bool Lined(const QRectF& rect, const QRectF& head)
    {
        const qreal across = std::max({0.0, rect.left() - head.right(), head.left() - rect.right()});
        const qreal down = std::max({0.0, rect.top() - head.bottom(), head.top() - rect.bottom()});
        return across * across + down * down > besideReach * besideReach;
    }

    /// Tries every place of `near` for the labels of `order` from `depth` on, in turn, until each has one apart
    /// from the others, their lines crossing none, as `chosen`, or `budget` runs out.
    bool Search(const QList<qsizetype>& order, qsizetype depth, const QList<QList<QRectF>>& near, QList<QRectF>& placed,
        QList<QRectF>& chosen, int& budget) const
    {
        if (depth == order.size()) {
            return true;
        }
        const qsizetype label = order[depth];
        for (const QRectF& rect : near[label]) {
            if (--budget < 0 || GaveUp()) {
                return false;
            }
            if (std::ranges::any_of(placed, [&](const QRectF& other) { return TooNear(rect, other); })
                || !LinesClear(label, rect, chosen)) {
                continue;
            }
            placed.append(rect);
            chosen[label] = rect;
            if (Search(order, depth + 1, near, placed, chosen, budget)) {
                return true;
            }
            placed.removeLast();
            chosen[label] = QRectF();
        }
        return false;
    }
    /// Moves each label, the furthest from its head first, to the nearest free place that no other label covers, and
    /// where `trading`, where none is free, to one that another label leaves, until none can come nearer; and marks
    /// how near each lies.
    void Settle(FigureLabelPlacement& placement, bool trading) const
    {
        if (GaveUp()) {
            return;
        }
        QList<FigureLabelPlace>& places = placement.places;
        const auto distance = [&](qsizetype i) { return LabelDistance(places[i].rect, labels[i].head); };
        QList<qsizetype> order(labels.size());
        std::iota(order.begin(), order.end(), 0);
        // A label that covers something, whose line crosses another label or that another's line crosses, takes the
        // nearest free place, one that reads as its figure's where there is one; a label that reads as another's
        // takes the nearest free place within a reader's reach that reads as its own.
        // Each that moves so lies as near its head as the others leave it, until one of them leaves a place within its
        // reach.
        QList<bool> stuck(labels.size());
        QList<QRectF> left;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            std::optional<QRectF> found;
            if (!Free(i, places)) {
                found = NearestFreeReadingFirst(i, placement.step, FarReach(i, placement.step) + 1, places);
            } else if (!Reads(i, places[i].rect)) {
                found = NearestReading(i, placement.step, ReadReach(i, placement.step), places);
            }
            if (found) {
                left.append(places[i].rect);
                places[i].rect = *found;
                stuck[i] = true;
            }
        }
        const auto unstick = [&](const QList<QRectF>& vacated) {
            for (qsizetype other = 0; other < labels.size(); ++other) {
                const QRectF reach = Reach(other, placement.step, distance(other));
                stuck[other] = stuck[other]
                    && std::ranges::none_of(vacated, [&](const QRectF& rect) { return Meet(rect, reach); });
            }
        };
        unstick(left);
        // Those that found no nearer place, until a label leaves a place within their reach.
        for (int round = 0; round < settleRounds && !GaveUp(); ++round) {
            std::ranges::stable_sort(order, std::greater {}, distance);
            bool moved = false;
            for (const qsizetype i : order) {
                const qreal now = distance(i);
                if (now <= besideReach) {
                    break;
                }
                if (stuck[i]) {
                    continue;
                }
                // The place left and the area of its line, which kept others from places that it crossed.
                const QLineF line = LabelLine(places[i].rect, labels[i].head);
                QList<QRectF> vacated {
                    places[i].rect, QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1)};
                // The nearest free place, where it reads as the label does; else, for a label that reads, the
                // nearest that reads as well. A label that finds free places nearer, none that reads, trades none.
                const Reading reading = Keeping(i, places[i].rect);
                std::optional<QRectF> nearer = NearestFree(i, placement.step, now - 1, places, Reading::any);
                const bool crowded = !nearer;
                if (nearer && reading == Reading::kept && !Reads(i, *nearer)) {
                    nearer = NearestFree(i, placement.step, now - 1, places, Reading::kept);
                    if (!nearer) {
                        nearer = NearestFree(i, placement.step, now - 1, places, Reading::sought);
                    }
                }
                if (nearer) {
                    places[i].rect = *nearer;
                } else if (const std::optional<qsizetype> other = trading && (reading != Reading::kept || crowded)
                        ? Trade(i, placement.step, places)
                        : std::nullopt) {
                    vacated.append(places[*other].rect);
                } else {
                    stuck[i] = true;
                    continue;
                }
                moved = true;
                unstick(vacated);
            }
            if (!moved) {
                break;
            }
        }
        // A label out of a reader's reach or on a place that is not free, until those that others leave are taken.
        const QList<FigureLabelPlace> settled = places;
        for (int round = 0; round < rescueRounds && !GaveUp(); ++round) {
            for (qsizetype i = 0; i < labels.size(); ++i) {
                if (distance(i) > ReadReach(i, placement.step) || !Free(i, places)) {
                    Rescue(i, placement.step, places);
                } else if (!Reads(i, places[i].rect)) {
                    Rescue(i, placement.step, places, true);
                }
            }
        }
        // Those that the rescues moved may leave a label with a line a nearer place that reads as well.
        for (const qsizetype i : places == settled ? QList<qsizetype>() : order) {
            if (const qreal now = distance(i); now > besideReach && Free(i, places)) {
                if (const std::optional<QRectF> nearer
                    = NearestFree(i, placement.step, now - 1, places, Keeping(i, places[i].rect))) {
                    places[i].rect = *nearer;
                }
            }
        }
        // A label with a line that reads may find a nearer place that reads as well between what keeps it off, where
        // its line passes clear of another head or label, which the places tried against those miss; so more where
        // short lines mislead, which leaves a crowd's labels further off.
        for (const qsizetype i : shortLines == ShortLines::mislead ? order : QList<qsizetype>()) {
            if (const qreal now = distance(i);
                now > NearReach(i, placement.step) && Free(i, places) && Reads(i, places[i].rect)) {
                if (const std::optional<QRectF> nearer = NearestProbed(i, placement.step, now - 1, places)) {
                    places[i].rect = *nearer;
                }
            }
        }
        Mark(placement);
    }
    /// The free place nearest the head of `label` that lies nearer it than `than`, that none of the other labels'
    /// `places` covers and that reads as its figure's, probed every `probeStep` pixels round the head. The probes have
    /// a bound of their own (`probesAtMost`), and spend none of the strict rules' tries.
    [[nodiscard]] std::optional<QRectF> NearestProbed(
        qsizetype label, qsizetype step, qreal than, QList<FigureLabelPlace>& places) const
    {
        const QRectF& head = labels[label].head;
        const QSizeF size = Size(label, step);
        std::vector<std::pair<qreal, QPointF>> probes;
        for (qreal top = head.top() - size.height() - than; top <= head.bottom() + than; top += probeStep) {
            for (qreal left = head.left() - size.width() - than; left <= head.right() + than; left += probeStep) {
                if (const qreal distance = LabelDistance(QRectF(QPointF(left, top), size), head);
                    distance > besideReach && distance < than) {
                    probes.emplace_back(distance, QPointF(left, top));
                }
            }
        }
        if (probes.size() > probesAtMost) {
            return std::nullopt;
        }
        std::ranges::sort(probes, {}, [](const auto& probe) { return std::pair(probe.first, probe.second.y()); });
        const int spent = tries;
        const QRectF kept = places[label].rect;
        std::optional<QRectF> found;
        for (const auto& [distance, at] : probes) {
            places[label].rect = QRectF(at, size);
            if (Free(label, places) && Reads(label, places[label].rect)) {
                found = places[label].rect;
                break;
            }
        }
        places[label].rect = kept;
        tries = spent;
        return found;
    }
    /// Where `label` lies out of a reader's reach of its head or on a place that is not free, a free place within reach
    /// that other labels take may serve, where each of them finds a free place within reach of its own head, that
    /// reads as its figure's where its own did: the nearest that one of them leaves (`Displace`, which may move a third
    /// for it), one that reads as the figure's of `label` first, else the first of the places tried round the head that
    /// `rescueMoves` at most leave, those that read as its figure's first.
    void Rescue(qsizetype label, qsizetype step, QList<FigureLabelPlace>& places, bool onlyReading = false) const
    {
        for (const bool reading : {true, false}) {
            if ((reading || !onlyReading) && Displace(label, step, places, 1, label, reading)) {
                return;
            }
        }
        const qreal reach = ReadReach(label, step);
        // The labels that such a place would meet, or whose lines would cross it or it theirs, move.
        const QList<FigureLabelPlace> before = places;
        for (const QRectF& rect : FreePlacesWithinReach(label, step)) {
            if (LabelDistance(rect, labels[label].head) > reach) {
                continue;
            }
            if (onlyReading && !Reads(label, rect)) {
                break;
            }
            QList<qsizetype> moved;
            for (qsizetype other = 0; other < places.size() && moved.size() <= rescueMoves; ++other) {
                if (other != label
                    && (Touch(rect, places[other].rect) || LinesCross(label, rect, other, places[other].rect))) {
                    moved.append(other);
                }
            }
            if (moved.size() > rescueMoves) {
                continue;
            }
            places[label].rect = rect;
            for (const qsizetype other : moved) {
                places[other].rect = QRectF();
            }
            if (std::ranges::all_of(moved, [&](qsizetype other) {
                    const qreal theirs = ReadReach(other, step);
                    const std::optional<QRectF> free = Reads(other, before[other].rect)
                        ? NearestReading(other, step, theirs, places)
                        : NearestFree(other, step, theirs, places, Reading::any);
                    places[other].rect = free.value_or(QRectF());
                    return free.has_value();
                })) {
                return;
            }
            places = before;
        }
    }
    /// Gives the `label`-th label the nearest free place within a reader's reach of its head, one that reads as its
    /// figure's where `reading`, that one other label but `keep` leaves, where that other finds one within reach of
    /// its own, that reads as its figure's where its own did, or where `depth` allows, leaves one for it in turn.
    /// Gives whether it did.
    bool Displace(
        qsizetype label, qsizetype step, QList<FigureLabelPlace>& places, int depth, qsizetype keep, bool reading) const
    {
        const qreal reach = ReadReach(label, step);
        const QRectF area = Reach(label, step, reach);
        for (qsizetype other = 0; other < places.size(); ++other) {
            if (other == label || other == keep || !Meet(places[other].rect, area)) {
                continue;
            }
            const QRectF kept = std::exchange(places[other].rect, QRectF());
            const QRectF left = places[label].rect;
            if (const std::optional<QRectF> nearer
                = NearestFree(label, step, reach, places, reading ? Reading::kept : Reading::any)) {
                places[label].rect = *nearer;
                const bool theirs = Reads(other, kept);
                if (const std::optional<QRectF> moved
                    = NearestFree(other, step, ReadReach(other, step), places, theirs ? Reading::kept : Reading::any)) {
                    places[other].rect = *moved;
                    return true;
                }
                if (depth > 0 && Displace(other, step, places, depth - 1, label, theirs)) {
                    return true;
                }
                places[label].rect = left;
            }
            places[other].rect = kept;
        }
        return false;
    }
    /// Where no free place lies nearer the head of `label`, one beside it that another label takes may: the two move
    /// where that brings the first nearer and leaves the other no further off, and the two lie nearer in all. Gives
    /// the other.
    std::optional<qsizetype> Trade(qsizetype label, qsizetype step, QList<FigureLabelPlace>& places) const
    {
        const auto distance = [&](qsizetype i) { return LabelDistance(places[i].rect, labels[i].head); };
        const qreal mine = distance(label);
        // Only for a place within a row of the head, which bounds the time that a crowd takes.
        const QRectF reach = Reach(label, step, std::min(mine - 1, Row(Size(label, step))));
        for (qsizetype other = 0; other < places.size(); ++other) {
            if (other == label || !Meet(places[other].rect, reach)) {
                continue;
            }
            const qreal theirs = distance(other);
            const QRectF kept = std::exchange(places[other].rect, QRectF());
            const QRectF left = places[label].rect;
            if (const std::optional<QRectF> nearer = NearestFree(label, step, mine - 1, places, Keeping(label, left))) {
                places[label].rect = *nearer;
                const std::optional<QRectF> moved = NearestFree(other, step, theirs + 1, places, Keeping(other, kept));
                if (moved && distance(label) + LabelDistance(*moved, labels[other].head) < mine + theirs - 1) {
                    places[other].rect = *moved;
                    return other;
                }
                places[label].rect = left;
            }
            places[other].rect = kept;
        }
        return std::nullopt;
    }
    /// Marks how near its head each label of `placement` lies, and which lies on a place that is not free.
    /// `free`: whether every place is known to be free, as where each was taken free of the others.
    void Mark(FigureLabelPlacement& placement, bool free = false) const
    {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            placement.places[i].forced = !free && !Free(i, placement.places);
            const qreal distance = LabelDistance(placement.places[i].rect, labels[i].head);
            placement.places[i].near = distance <= NearReach(i, placement.step);
            placement.places[i].beside = distance <= besideReach;
            placement.places[i].far = distance > ReadReach(i, placement.step);
            // A free place's line crosses no other line where the rules keep lines apart.
            placement.places[i].misread = !Reads(i, placement.places[i].rect)
                || (strict && placement.places[i].forced && LinesMeet(i, placement.places));
        }
    }
    /// The free place nearest the head of `label` that lies nearer it than `than` and that none of the other labels'
    /// `places` covers. Such a place lies straight by the head, or against the view's edge or against something that
    /// keeps it from coming nearer: so its left side is tried along the head's sides, the view's and those of all
    /// that lies within reach, and for each its top in every gap down the view, as near the head as the gap allows.
    [[nodiscard]] std::optional<QRectF> NearestFree(
        qsizetype label, qsizetype step, qreal than, const QList<FigureLabelPlace>& places, Reading reading) const
    {
        const QRectF& head = labels[label].head;
        const QSizeF size = Size(label, step);
        const QRectF reach = Reach(label, step, than);
        std::vector<QRectF> near;
        near.reserve(static_cast<std::size_t>(blocked.size() + places.size()));
        const auto gather = [&](const QRectF& other) {
            if (Meet(other, reach)) {
                near.push_back(other);
            }
        };
        for (qsizetype at = 0; at < blocked.size(); ++at) {
            gather(Blocked(label, at));
        }
        constexpr qreal apart = FigureLabelPlacement::labelGap;
        for (qsizetype other = 0; other < places.size(); ++other) {
            if (other != label && !places[other].rect.isEmpty()) {
                gather(places[other].rect.adjusted(-apart, -apart, apart, apart));
            }
        }
        if (reading == Reading::sought) {
            // Every other head lies its lead and the reach of a label beside its head off a place that reads as its
            // figure's.
            constexpr qreal lead = FigureLabelPlacement::ownLead + besideReach;
            for (qsizetype other = 0; other < heads.size(); ++other) {
                if (other != label) {
                    gather(heads[other].adjusted(-lead, -lead, lead, lead));
                }
            }
        }
        // Just past the lead from the head, where a line reads by itself where short lines mislead.
        constexpr qreal pastLead = besideReach + FigureLabelPlacement::ownLead + 1.0 / 8;
        const bool pastTheLead = shortLines == ShortLines::mislead;
        // Each side with its gap from the head's, nearest first; those out of reach left out.
        std::vector<std::pair<qreal, qreal>> lefts;
        const auto rank
            = [than](std::vector<std::pair<qreal, qreal>>& gaps, qreal side, qreal size, qreal from, qreal to) {
                  if (const qreal gap = std::max({0.0, side - to, from - side - size}); gap < than) {
                      gaps.emplace_back(gap, side);
                  }
              };
        for (const qreal left : {head.center().x() - size.width() / 2, head.left() - gap - size.width(),
                 head.right() + gap, view.left(), view.right() - size.width()}) {
            rank(lefts, left, size.width(), head.left(), head.right());
        }
        if (pastTheLead) {
            rank(lefts, head.left() - pastLead - size.width(), size.width(), head.left(), head.right());
            rank(lefts, head.right() + pastLead, size.width(), head.left(), head.right());
        }
        for (const QRectF& other : near) {
            rank(lefts, other.right(), size.width(), head.left(), head.right());
            rank(lefts, other.left() - size.width(), size.width(), head.left(), head.right());
        }
        std::ranges::sort(lefts);
        // A side tried twice finds nothing more.
        const auto [repeated, end] = std::ranges::unique(lefts);
        lefts.erase(repeated, end);
        // Top first, as the gaps down the view are walked below.
        std::ranges::sort(near, {}, [](const QRectF& other) { return std::pair(other.top(), other.bottom()); });
        // Squared, as is each distance below.
        qreal best = than * than;
        std::optional<QRectF> found;
        std::vector<std::pair<qreal, qreal>> column;
        for (const auto& [gap, left] : lefts) {
            if (gap * gap >= best) {
                break;
            }
            // The spans down the view that what lies across from a place with this left side covers, top first; the
            // place's top lies in one of the gaps between them, as near the head as that gap allows.
            column.clear();
            for (const QRectF& other : near) {
                if (other.left() < left + size.width() && left < other.right()) {
                    column.emplace_back(other.top(), other.bottom());
                }
            }
            column.emplace_back(view.bottom(), view.bottom());
            // The tops of places that may lie nearer than the best so far, with this side.
            const qreal reach = std::sqrt(best - gap * gap);
            const qreal highest = head.top() - size.height() - reach;
            const qreal lowest = head.bottom() + reach;
            qreal from = view.top();
            for (const auto& [top, bottom] : column) {
                if (from > lowest) {
                    break;
                }
                // The gap from `from` to `top`.
                if (const qreal last = std::min(top, view.bottom()) - size.height(); last >= from && last > highest) {
                    // Where a line from there crosses a label, one from an end of the gap may not.
                    const qreal middle = std::clamp(head.center().y() - size.height() / 2, from, last);
                    // Also where the line is just longer than the lead, above and below the head.
                    const std::array tops {middle, from, last, std::clamp(head.bottom() + pastLead, from, last),
                        std::clamp(head.top() - pastLead - size.height(), from, last)};
                    constexpr std::ptrdiff_t gapTops = 3;
                    for (std::ptrdiff_t tried = 0; tried < (pastTheLead ? std::ssize(tops) : gapTops); ++tried) {
                        const qreal at = tops[static_cast<std::size_t>(tried)];
                        // The ends of the gap where they are not its middle, the others where no top before was
                        // the same.
                        const auto earlier
                            = tops.begin() + (tried < gapTops ? std::min<std::ptrdiff_t>(tried, 1) : tried);
                        if (std::find(tops.begin(), earlier, at) != earlier) {
                            continue;
                        }
                        const qreal down = std::max({0.0, at - head.bottom(), head.top() - at - size.height()});
                        if (GaveUp()) {
                            return std::nullopt;
                        }
                        const QRectF rect(QPointF(left, at), size);
                        if (const qreal distance = gap * gap + down * down; distance < best && Inside(rect)
                            && LinesClear(label, rect, places) && LineClearOfHeads(label, rect)
                            && (reading != Reading::kept || Reads(label, rect))) {
                            best = distance;
                            found = rect;
                        }
                    }
                }
                from = std::max(from, bottom);
            }
        }
        return found;
    }
    /// The nearest free place as `NearestFree` gives it that reads as the figure's of `label`, else the nearest free.
    [[nodiscard]] std::optional<QRectF> NearestFreeReadingFirst(
        qsizetype label, qsizetype step, qreal than, const QList<FigureLabelPlace>& places) const
    {
        if (std::optional<QRectF> reading = NearestReading(label, step, than, places)) {
            return reading;
        }
        return NearestFree(label, step, than, places, Reading::any);
    }
    /// The nearest free place as `NearestFree` gives it that reads as the figure's of `label`, one apart from the other
    /// heads where one lies within a pixel as near, else one whose line leads to its head clear of them.
    [[nodiscard]] std::optional<QRectF> NearestReading(
        qsizetype label, qsizetype step, qreal than, const QList<FigureLabelPlace>& places) const
    {
        const std::optional<QRectF> kept = NearestFree(label, step, than, places, Reading::kept);
        const qreal within = kept ? LabelDistance(*kept, labels[label].head) + 1 : than;
        if (std::optional<QRectF> apart = NearestFree(label, step, within, places, Reading::sought)) {
            return apart;
        }
        return kept;
    }
    /// The area within which a place of the `label`-th label lies less than `distance` from its head.
    [[nodiscard]] QRectF Reach(qsizetype label, qsizetype step, qreal distance) const
    {
        const QSizeF size = Size(label, step);
        return labels[label].head.adjusted(
            -distance - size.width(), -distance - size.height(), distance + size.width(), distance + size.height());
    }
    /// Whether the `label`-th label at `rect` lies in the view and covers no figure and no control.
    [[nodiscard]] bool StaticallyFree(qsizetype label, const QRectF& rect) const
    {
        Spend();
        if (!Inside(rect)) {
            return false;
        }
        for (qsizetype at = 0; at < blocked.size(); ++at) {
            if (Meet(rect, Blocked(label, at))) {
                return false;
            }
        }
        return LineClearOfHeads(label, rect);
    }
    /// Those of `places` of the `label`-th label that lie in the view and cover no figure and no control.
    [[nodiscard]] QList<QRectF> StaticallyFree(qsizetype label, const QList<QRectF>& places) const
    {
        QList<QRectF> free;
        // Those found before the strict rules gave up, which leaves their placement unfinished anyway.
        for (qsizetype i = 0; i < places.size() && !GaveUp(); ++i) {
            if (StaticallyFree(label, places[i])) {
                free.append(places[i]);
            }
        }
        return free;
    }
    /// Whether the `label`-th label lies free among `places`: in the view, covering no figure, no control and no
    /// other label, its line and theirs crossing no label.
    [[nodiscard]] bool Free(qsizetype label, const QList<FigureLabelPlace>& places) const
    {
        const QRectF& rect = places[label].rect;
        return StaticallyFree(label, rect) && LinesClear(label, rect, places)
            && std::ranges::none_of(places, [&](const FigureLabelPlace& other) {
                   return &other != &places[label] && TooNear(rect, other.rect, true);
               });
    }

    [[nodiscard]] QSizeF Size(qsizetype label, qsizetype step) const { return labels[label].sizes[step]; }
    /// Whether every label has the same size in `step` as in the step before, as in a small view, whose usual type is
    /// the smaller.
    [[nodiscard]] bool SameAsBefore(qsizetype step) const
    {
        return step > 0 && std::ranges::all_of(labels, [step](const FigureLabelRequest& label) {
            return label.sizes[step] == label.sizes[step - 1];
        });
    }
    [[nodiscard]] qreal NearReach(qsizetype label, qsizetype step) const
    {
        return FigureLabelPlacement::nearRows * Row(Size(label, step)) + gap;
    }
    [[nodiscard]] qreal ReadReach(qsizetype label, qsizetype step) const
    {
        return FigureLabelPlacement::readHeights * Size(label, step).height();
    }
    [[nodiscard]] qreal FarReach(qsizetype label, qsizetype step) const
    {
        return FigureLabelPlacement::reachRows * Row(Size(label, step)) + gap;
    }

    /// Places `order` in turn, each at the first of its `places` that no label placed covers, where its line and
    /// theirs cross no label; gives those that find none.
    QList<qsizetype> Greedy(const QList<qsizetype>& order, const QList<QList<QRectF>>& places, QList<QRectF>& placed,
        FigureLabelPlacement& result) const
    {
        QList<qsizetype> failed;
        for (const qsizetype i : order) {
            const auto found = std::ranges::find_if(places[i], [&](const QRectF& rect) {
                return std::ranges::none_of(placed, [&](const QRectF& other) { return TooNear(rect, other); })
                    && LinesClear(i, rect, result.places);
            });
            if (found == places[i].end()) {
                failed.append(i);
                continue;
            }
            placed.append(*found);
            result.places[i].rect = *found;
        }
        return failed;
    }

    [[nodiscard]] bool Inside(const QRectF& rect) const
    {
        if (rect.top() < view.top() || rect.bottom() > view.bottom()) {
            return false;
        }
        return view.left() <= rect.left() && rect.right() <= view.right();
    }
    /// `rect` moved the least to lie in the view.
    [[nodiscard]] QRectF Fit(QRectF rect) const
    {
        rect.moveTop(std::clamp(rect.top(), view.top(), std::max(view.top(), view.bottom() - rect.height())));
        rect.moveLeft(std::clamp(rect.left(), view.left(), std::max(view.left(), view.right() - rect.width())));
        return rect;
    }

    /// The places beside the head, nearest first: above it, below it, at either side, then a row further up or
    /// down; above and below straight over it first, then with the head under one end.
    [[nodiscard]] QList<QRectF> NearPlaces(qsizetype label, qsizetype step) const
    {
        const QRectF& head = labels[label].head;
        const QSizeF size = Size(label, step);
        const qreal row = Row(size);
        const qreal middle = head.center().x();
        const qreal width = size.width();
        const std::array lefts {middle - width / 2, middle - width + 4, middle - 4};
        QList<QRectF> places;
        const auto add = [&](qreal left, qreal top) {
            const QRectF rect = Fit(QRectF(QPointF(left, top), size));
            if (LabelDistance(rect, head) <= NearReach(label, step)) {
                places.append(rect);
            }
        };
        for (int rows = 0; rows <= FigureLabelPlacement::nearRows; ++rows) {
            for (const qreal top : {head.top() - gap - size.height() - rows * row, head.bottom() + gap + rows * row}) {
                for (const qreal left : lefts) {
                    add(left, top);
                }
            }
            if (rows == 0) {
                const qreal top = head.center().y() - size.height() / 2;
                add(head.left() - gap - size.width(), top);
                add(head.right() + gap, top);
            }
        }
        return places;
    }
    /// Places further from the head, up to `reachRows` rows off, nearest first.
    [[nodiscard]] QList<QRectF> FarPlaces(qsizetype label, qsizetype step) const
    {
        const QRectF& head = labels[label].head;
        const QSizeF size = Size(label, step);
        const qreal row = Row(size);
        const qreal reach = FarReach(label, step);
        QList<std::pair<qreal, QRectF>> places;
        constexpr int rows = FigureLabelPlacement::reachRows + 1;
        constexpr int quarters = 6;
        for (int down = -rows; down <= rows; ++down) {
            for (int across = -quarters; across <= quarters; ++across) {
                const QPointF centre = head.center() + QPointF(across * size.width() / 4, down * row);
                const QRectF rect = Fit(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
                if (const qreal distance = LabelDistance(rect, head); distance <= reach) {
                    places.append({distance, rect});
                }
            }
        }
        std::ranges::stable_sort(places, {}, &std::pair<qreal, QRectF>::first);
        QList<QRectF> rects;
        rects.reserve(places.size());
        for (const auto& place : places) {
            rects.append(place.second);
        }
        return rects;
    }
    /// Of every place within reach, the one that covers the least of the other labels' `places`, the figures and the
    /// controls, one whose line runs by another head counting as covering a quarter of its own area more.
    [[nodiscard]] QRectF LeastBad(qsizetype label, qsizetype step, const QList<FigureLabelPlace>& places) const
    {
        const auto cost = [&](const QRectF& rect) {
            qreal covered = 0;
            for (const FigureLabelPlace& other : places) {
                covered += Overlap(rect, other.rect);
            }
            for (qsizetype at = 0; at < blocked.size(); ++at) {
                covered += 2 * Overlap(rect, Blocked(label, at));
            }
            // A line that leads a reader to another head misleads as much as a label that covers a quarter of another.
            const qreal misleading = LineClearOfHeads(label, rect) ? 0 : rect.width() * rect.height() / 4;
            return covered + misleading + (Inside(rect) ? 0 : rect.width() * rect.height() / 4);
        };
        const QList<QRectF> tried = NearPlaces(label, step) + FarPlaces(label, step);
        if (tried.isEmpty()) {
            return Fit(
                QRectF(labels[label].head.center() - QPointF(Size(label, step).width() / 2, 0), Size(label, step)));
        }
        return *std::ranges::min_element(tried, {}, cost);
    }
};

/// The labels placed under the relaxed rules, for a crowd that leaves some no place under the strict. While the figures
/// move, the places taken as at rest serve for a frame in which fewer of them then cover something.
FigureLabelPlacement Relaxed(const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room,
    const FigureLabelsBefore& before, ShortLines shortLines)
{
    const Layout layout(labels, room, LabelRules::relaxed, shortLines);
    std::optional<FigureLabelPlacement> followed = layout.Follow(before);
    FigureLabelPlacement placement = followed ? *std::move(followed) : layout.Place();
    if (placement.following && placement.Forced() > 0) {
        if (FigureLabelPlacement anew = layout.Place(); anew.Forced() < placement.Forced()) {
            anew.following = true;
            placement = std::move(anew);
        }
    }
    placement.relaxed = true;
    return placement;
}

/// The labels placed under the strict rules where they hold, else under the relaxed, reading short lines by
/// `shortLines`.
FigureLabelPlacement Placed(const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room,
    const FigureLabelsBefore& before, ShortLines shortLines)
{
    const bool moving = Moving(labels, before);
    // Names placed under the relaxed rules go on under them while the figures move.
    if (!moving || !before.relaxed) {
        const Layout strict(labels, room, LabelRules::strict, shortLines);
        if (moving) {
            // Kept places that the moving heads leave reading as another's, or out of reach, are placed anew.
            if (std::optional<FigureLabelPlacement> followed = strict.Follow(before); followed
                && followed->Forced() == 0 && followed->Misread() == 0 && followed->Far() == 0 && !strict.GaveUp()) {
                return *std::move(followed);
            }
        }
        if (!strict.GaveUp()) {
            if (FigureLabelPlacement placement = strict.Place();
                !strict.GaveUp() && placement.Forced() == 0 && placement.Misread() == 0 && placement.Far() == 0) {
                // While the figures move, the places taken as at rest serve for this frame.
                placement.following = moving;
                return placement;
            }
        }
    }
    FigureLabelPlacement relaxed = Relaxed(labels, room, before, shortLines);
    // Where the relaxed places happen to keep the strict rules, the names go on under those.
    relaxed.relaxed = !Layout(labels, room, LabelRules::strict, shortLines).Holds(relaxed, moving);
    return relaxed;
}

} // namespace

FigureLabelPlacement PlaceFigureLabels(
    const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room, const FigureLabelsBefore& before)
{
    FigureLabelPlacement placement = Placed(labels, room, before, ShortLines::mislead);
    // A crowd that leaves some name no free place, or at rest out of a reader's reach, is placed again with short
    // lines leading to their heads, which gives it more places; at rest each name that then reads as a neighbour's
    // takes the nearest free place within reach that reads as its own, where the others leave one.
    const auto lost = [](const FigureLabelPlacement& placed) {
        return std::pair(placed.Forced(), placed.following ? 0 : placed.Far());
    };
    if (lost(placement) > std::pair(0, 0)) {
        if (FigureLabelPlacement leading = Placed(labels, room, before, ShortLines::lead);
            lost(leading) < lost(placement)) {
            Layout(labels, room, leading.relaxed ? LabelRules::relaxed : LabelRules::strict).Reread(leading);
            leading.relaxed = !Layout(labels, room, LabelRules::strict).Holds(leading, Moving(labels, before));
            return leading;
        }
    }
    return placement;
}

} // namespace tarnix
