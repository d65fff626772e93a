#include "game_plan/FigureLabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace tarnix {

int FigureLabelPlacement::Away() const
{
    return static_cast<int>(std::ranges::count_if(places, [](const FigureLabelPlace& place) { return !place.near; }));
}

int FigureLabelPlacement::Forced() const
{
    return static_cast<int>(std::ranges::count_if(places, [](const FigureLabelPlace& place) { return place.forced; }));
}

qreal LabelDistance(const QRectF& label, const QRectF& head)
{
    const qreal across = std::max({0.0, label.left() - head.right(), head.left() - label.right()});
    const qreal down = std::max({0.0, label.top() - head.bottom(), head.top() - label.bottom()});
    return std::hypot(across, down);
}

namespace {

/// Pixels between a label and the head that it stands beside.
constexpr qreal gap = 2;

/// The pixels of a row of labels of `size`.
qreal Row(QSizeF size)
{
    return size.height() + 1;
}

qreal Overlap(const QRectF& one, const QRectF& other)
{
    const QRectF both = one.intersected(other);
    return both.isValid() ? both.width() * both.height() : 0;
}

class Layout {
public:
    Layout(const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room)
        : labels(labels)
        , room(room)
    {
        blocked = room.keepClear + room.heads;
        for (const FigureLabelRequest& label : labels) {
            blocked.append(label.head);
        }
        steps = labels.isEmpty()
            ? 0
            : std::ranges::min(labels, {}, [](const auto& l) { return l.sizes.size(); }).sizes.size();
    }

    [[nodiscard]] FigureLabelPlacement Place() const
    {
        FigureLabelPlacement result;
        result.places.resize(labels.size());
        if (steps == 0) {
            return result;
        }
        QList<QList<qsizetype>> orders;
        // For each step and label, the places beside its head that lie in the view and the area and cover no head and
        // no control.
        QList<QList<QList<QRectF>>> nearByStep;
        for (qsizetype step = 0; step < steps; ++step) {
            QList<QList<QRectF>>& near = nearByStep.emplace_back(labels.size());
            for (qsizetype i = 0; i < labels.size(); ++i) {
                near[i] = StaticallyFree(NearPlaces(i, step));
            }
            QList<qsizetype> order(labels.size());
            std::iota(order.begin(), order.end(), 0);
            // The label with the fewest places first; among equals the lowest, in a view from the side the nearest.
            std::ranges::stable_sort(order, [&](qsizetype one, qsizetype other) {
                return std::pair(near[one].size(), -labels[one].head.bottom())
                    < std::pair(near[other].size(), -labels[other].head.bottom());
            });
            QList<QRectF> chosen(labels.size());
            QList<QRectF> placed;
            int budget = searchBudget;
            if (Search(order, 0, near, placed, chosen, budget)) {
                result.step = static_cast<int>(step);
                for (qsizetype i = 0; i < labels.size(); ++i) {
                    result.places[i] = {chosen[i], true, false};
                }
                return result;
            }
            orders.append(order);
        }
        // No step leaves every label beside its head: in the one that leaves the fewest without a free place, then the
        // most beside their heads, then in the larger type, the others lie further off.
        std::optional<std::tuple<qsizetype, int, qsizetype>> best;
        for (qsizetype step = 0; step < steps; ++step) {
            FigureLabelPlacement tried;
            tried.step = static_cast<int>(step);
            tried.places.resize(labels.size());
            QList<QRectF> placed;
            // All that find room beside their heads first, then the others further off.
            const QList<QList<QRectF>>& near = nearByStep[step];
            QList<QList<QRectF>> far(labels.size());
            const QList<qsizetype> unplaced = Greedy(orders[step], near, placed, tried);
            for (const qsizetype i : unplaced) {
                far[i] = StaticallyFree(FarPlaces(i, step));
            }
            QList<qsizetype> failed = Greedy(unplaced, far, placed, tried);
            if (!failed.isEmpty()) {
                // Placed in turn, some block others: search every place, beside the head first, for all of them.
                QList<QList<QRectF>> any(labels.size());
                for (qsizetype i = 0; i < labels.size(); ++i) {
                    any[i] = near[i] + (unplaced.contains(i) ? far[i] : StaticallyFree(FarPlaces(i, step)));
                }
                QList<qsizetype> order = orders[step];
                std::ranges::stable_sort(order, {}, [&](qsizetype i) { return any[i].size(); });
                QList<QRectF> chosen(labels.size());
                QList<QRectF> searched;
                int budget = searchBudget;
                if (Search(order, 0, any, searched, chosen, budget)) {
                    for (qsizetype i = 0; i < labels.size(); ++i) {
                        tried.places[i]
                            = {chosen[i], LabelDistance(chosen[i], labels[i].head) <= NearReach(i, step), false};
                    }
                    failed.clear();
                }
            }
            for (const qsizetype i : failed) {
                const QRectF rect = LeastBad(i, step, placed);
                placed.append(rect);
                tried.places[i] = {rect, LabelDistance(rect, labels[i].head) <= NearReach(i, step), true};
            }
            const std::tuple score(failed.size(), tried.Away(), step);
            if (!best || score < *best) {
                best = score;
                result = tried;
            }
        }
        return result;
    }

private:
    /// Places that a search tries at most, which bounds the time that a crowd without room beside every head takes.
    static constexpr int searchBudget = 2000;

    const QList<FigureLabelRequest>& labels;
    const FigureLabelRoom& room;
    /// Heads and controls.
    QList<QRectF> blocked;
    qsizetype steps = 0;

    /// Tries every place of `near` for the labels of `order` from `depth` on, in turn, until each has one apart
    /// from the others, as `chosen`, or `budget` runs out.
    bool Search(const QList<qsizetype>& order, qsizetype depth, const QList<QList<QRectF>>& near, QList<QRectF>& placed,
        QList<QRectF>& chosen, int& budget) const
    {
        if (depth == order.size()) {
            return true;
        }
        const qsizetype label = order[depth];
        for (const QRectF& rect : near[label]) {
            if (--budget < 0) {
                return false;
            }
            if (std::ranges::any_of(placed, [&](const QRectF& other) { return rect.intersects(other); })) {
                continue;
            }
            placed.append(rect);
            chosen[label] = rect;
            if (Search(order, depth + 1, near, placed, chosen, budget)) {
                return true;
            }
            placed.removeLast();
        }
        return false;
    }
    /// Those of `places` that lie in the view and the area and cover no head and no control.
    [[nodiscard]] QList<QRectF> StaticallyFree(const QList<QRectF>& places) const
    {
        QList<QRectF> free;
        std::ranges::copy_if(places, std::back_inserter(free), [this](const QRectF& rect) {
            return Inside(rect)
                && std::ranges::none_of(blocked, [&](const QRectF& other) { return rect.intersects(other); });
        });
        return free;
    }

    [[nodiscard]] QSizeF Size(qsizetype label, qsizetype step) const { return labels[label].sizes[step]; }
    [[nodiscard]] qreal NearReach(qsizetype label, qsizetype step) const
    {
        return FigureLabelPlacement::nearRows * Row(Size(label, step)) + gap;
    }
    [[nodiscard]] qreal FarReach(qsizetype label, qsizetype step) const
    {
        return FigureLabelPlacement::reachRows * Row(Size(label, step)) + gap;
    }

    /// Places `order` in turn, each at the first of its `places` that no label placed covers; gives those that find
    /// none.
    QList<qsizetype> Greedy(const QList<qsizetype>& order, const QList<QList<QRectF>>& places, QList<QRectF>& placed,
        FigureLabelPlacement& result) const
    {
        QList<qsizetype> failed;
        for (const qsizetype i : order) {
            const auto found = std::ranges::find_if(places[i], [&](const QRectF& rect) {
                return std::ranges::none_of(placed, [&](const QRectF& other) { return rect.intersects(other); });
            });
            if (found == places[i].end()) {
                failed.append(i);
                continue;
            }
            placed.append(*found);
            result.places[i] = {*found, LabelDistance(*found, labels[i].head) <= NearReach(i, result.step), false};
        }
        return failed;
    }

    /// Where a convex area crosses the line at `y`: from first to second, which is less where it misses it.
    [[nodiscard]] std::pair<qreal, qreal> SpanAt(qreal y) const
    {
        qreal left = std::numeric_limits<qreal>::max();
        qreal right = std::numeric_limits<qreal>::lowest();
        const QPolygonF& area = room.area;
        for (qsizetype i = 0; i < area.size(); ++i) {
            const QPointF from = area[i];
            const QPointF to = area[(i + 1) % area.size()];
            if (std::min(from.y(), to.y()) > y || std::max(from.y(), to.y()) < y) {
                continue;
            }
            if (from.y() == to.y()) {
                left = std::min({left, from.x(), to.x()});
                right = std::max({right, from.x(), to.x()});
                continue;
            }
            const qreal x = from.x() + (y - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return {left, right};
    }
    /// The span across that a band from `top` to `bottom` lies within: the view's, and the area's where there is one.
    [[nodiscard]] std::pair<qreal, qreal> BandAt(qreal top, qreal bottom) const
    {
        std::pair span(room.view.left(), room.view.right());
        if (room.area.size() >= 3) {
            // A pixel inside its edges, so that a label's corners lie in it however they round.
            for (const qreal y : {top, bottom}) {
                const auto [left, right] = SpanAt(y);
                span = {std::max(span.first, left + 1), std::min(span.second, right - 1)};
            }
        }
        return span;
    }
    [[nodiscard]] bool Inside(const QRectF& rect) const
    {
        if (rect.top() < room.view.top() || rect.bottom() > room.view.bottom()) {
            return false;
        }
        const auto [left, right] = BandAt(rect.top(), rect.bottom());
        return left <= rect.left() && rect.right() <= right;
    }
    /// `rect` moved the least to lie in the view, and across into the area where its band allows it.
    [[nodiscard]] QRectF Fit(QRectF rect) const
    {
        const QRectF& view = room.view;
        rect.moveTop(std::clamp(rect.top(), view.top(), std::max(view.top(), view.bottom() - rect.height())));
        auto [left, right] = BandAt(rect.top(), rect.bottom());
        if (right - left < rect.width()) {
            std::tie(left, right) = std::pair(view.left(), view.right());
        }
        rect.moveLeft(std::clamp(rect.left(), left, std::max(left, right - rect.width())));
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
    /// Of every place within reach, the one that covers the least of the other labels, the heads and the controls,
    /// and of what lies outside the area.
    [[nodiscard]] QRectF LeastBad(qsizetype label, qsizetype step, const QList<QRectF>& placed) const
    {
        const auto cost = [&](const QRectF& rect) {
            qreal covered = 0;
            for (const QRectF& other : placed) {
                covered += Overlap(rect, other);
            }
            for (const QRectF& other : blocked) {
                covered += 2 * Overlap(rect, other);
            }
            return covered + (Inside(rect) ? 0 : rect.width() * rect.height() / 4);
        };
        QList<QRectF> places = NearPlaces(label, step) + FarPlaces(label, step);
        if (places.isEmpty()) {
            return Fit(
                QRectF(labels[label].head.center() - QPointF(Size(label, step).width() / 2, 0), Size(label, step)));
        }
        return *std::ranges::min_element(places, {}, cost);
    }
};

} // namespace

FigureLabelPlacement PlaceFigureLabels(const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room)
{
    return Layout(labels, room).Place();
}

} // namespace tarnix
