#include "game_plan/FigureLabelPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tarnix {
namespace {

/// A head 8 pixels across about `centre`.
QRectF Head(qreal x, qreal y)
{
    return {x - 4, y - 4, 8, 8};
}

/// A label of `width` on one line in the usual type, then in smaller type, then in that on two lines.
QList<QSizeF> Sizes(qreal width)
{
    return {{width, 18}, {width * 0.8, 15}, {width * 0.5, 28}};
}

std::string Where(const QRectF& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x"
        + std::to_string(rect.height());
}

/// Every label lies whole in the view within its margin, in the placement's step, its gap off every other label (under
/// the relaxed rules covering none), covering no figure and nothing kept clear, its gap off every figure but its own,
/// its line crossing no other label and, unless it reads as another's or the rules are relaxed, no other line and no
/// other head, beside its head where it is near and within reach of it in any case; and none was forced.
void ExpectSound(
    const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room, const FigureLabelPlacement& placement)
{
    ASSERT_EQ(placement.places.size(), labels.size());
    constexpr qreal apart = FigureLabelPlacement::figureGap;
    constexpr qreal margin = FigureLabelPlacement::margin;
    const bool strict = !placement.relaxed;
    const qreal labelGap = strict ? FigureLabelPlacement::labelGap : 0;
    QList<QRectF> figures;
    for (const QRectF& figure : room.figures) {
        figures.append(figure.adjusted(-apart, -apart, apart, apart));
    }
    for (const FigureLabelRequest& label : labels) {
        figures.append(label.head.united(label.figure));
    }
    QList<QRectF> heads;
    for (const FigureLabelRequest& label : labels) {
        heads.append(label.head);
    }
    heads.append(room.figures);
    const auto line = [&](qsizetype i) {
        return placement.places[i].beside ? std::optional<QLineF>()
                                          : std::optional(LabelLine(placement.places[i].rect, labels[i].head));
    };
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRectF rect = placement.places[i].rect;
        const QSizeF size = labels[i].sizes[placement.step];
        SCOPED_TRACE("label " + std::to_string(i) + " at " + Where(rect));
        EXPECT_EQ(rect.size(), size);
        EXPECT_TRUE(room.view.adjusted(margin, margin, -margin, -margin).contains(rect));
        for (qsizetype j = 0; j < labels.size(); ++j) {
            EXPECT_TRUE(
                j == i || !rect.adjusted(-labelGap, -labelGap, labelGap, labelGap).intersects(placement.places[j].rect))
                << "covers or touches label " << j;
            EXPECT_TRUE(j == i || !line(i) || !LineCrosses(*line(i), placement.places[j].rect))
                << "its line crosses label " << j;
            EXPECT_TRUE(j == i || !strict || !line(i) || !line(j) || placement.places[i].misread
                || line(i)->intersects(*line(j), nullptr) != QLineF::BoundedIntersection)
                << "its line crosses the line of label " << j;
        }
        // A line that runs through another head or across another line reads as another's, and says so.
        for (qsizetype j = 0; j < heads.size(); ++j) {
            EXPECT_TRUE(
                j == i || !strict || !line(i) || !LineCrosses(*line(i), heads[j]) || placement.places[i].misread)
                << "its line runs through head " << j;
        }
        for (qsizetype at = 0; at < figures.size(); ++at) {
            const bool others = at != room.figures.size() + i && at >= room.figures.size();
            const QRectF figure = others ? figures[at].adjusted(-apart, -apart, apart, apart) : figures[at];
            EXPECT_FALSE(rect.intersects(figure)) << "comes within its gap of the figure at " << Where(figures[at]);
        }
        for (const QRectF& control : room.keepClear) {
            EXPECT_FALSE(rect.intersects(control));
        }
        const qreal rows = placement.places[i].near ? FigureLabelPlacement::nearRows : FigureLabelPlacement::reachRows;
        const qreal distance = LabelDistance(rect, labels[i].head);
        EXPECT_LE(distance, rows * (size.height() + 1) + 2);
        EXPECT_EQ(placement.places[i].far, distance > FigureLabelPlacement::readHeights * size.height());
        EXPECT_FALSE(placement.places[i].forced);
    }
}

struct Crowd {
    std::string name;
    QList<QPointF> heads;
    qreal width;
    FigureLabelRoom room;
    /// Whether the usual type leaves some label without room beside its head where it reads as its own.
    bool smaller;
};

// A back four seen from the side, its heads a little apart on a line; a 4-4-2 on a phone's small tactics pitch lying
// on its side, with names of Japanese length and a button in its corner, whose names in the usual type lie over the
// next column's heads; a front line along the view's top and sides.
TEST(FigureLabelPlacement, PlacesCrowdedLabelsBesideTheirHeadsInTheLargestTypeThatLeavesEveryOneThere)
{
    const std::vector<Crowd> crowds {
        {"back four from the side", {{120, 250}, {150, 252}, {180, 250}, {210, 251}}, 150, {{0, 0, 360, 400}}, false},
        {"back four under the top of a low view", {{150, 20}, {170, 21}, {190, 20}, {210, 22}}, 200, {{0, 0, 360, 76}},
            true},
        {"tactics pitch on a small phone",
            {{20, 125}, {80, 40}, {80, 100}, {80, 150}, {80, 210}, {160, 40}, {160, 100}, {160, 150}, {160, 210},
                {250, 110}, {250, 140}},
            92, {{0, 0, 340, 260}, {{300, 0, 40, 40}}}, false},
        {"front line at the edges", {{2, 3}, {60, 2}, {180, 1}, {358, 3}, {359, 120}, {1, 200}}, 120,
            {{0, 0, 360, 210}}, false},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        QList<FigureLabelRequest> labels;
        for (const QPointF head : crowd.heads) {
            labels.append({Head(head.x(), head.y()), Sizes(crowd.width)});
        }
        const FigureLabelPlacement placement = PlaceFigureLabels(labels, crowd.room);
        ExpectSound(labels, crowd.room, placement);
        EXPECT_EQ(placement.Away(), 0);
        EXPECT_EQ(placement.step > 0, crowd.smaller);
        EXPECT_EQ(placement.Misread(), 0);
        // Each larger type leaves some label away from its head, or reading as another figure's.
        for (qsizetype steps = placement.step; steps > 0; --steps) {
            QList<FigureLabelRequest> larger = labels;
            for (FigureLabelRequest& label : larger) {
                label.sizes.resize(steps);
            }
            const FigureLabelPlacement inLarger = PlaceFigureLabels(larger, crowd.room);
            EXPECT_GT(inLarger.Away() + inLarger.Forced() + inLarger.Misread(), 0) << "in step " << steps - 1;
        }
    }
}

/// Whether `rect` lies whole in the view within its margin, covers no figure, nothing kept clear and no label but the
/// `own`-th (nor touches one, which would read as one with it), keeps its gap off the other figures, and its line and
/// theirs cross no label.
bool IsFree(const QRectF& rect, qsizetype own, const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room,
    const FigureLabelPlacement& placement)
{
    constexpr qreal apart = FigureLabelPlacement::figureGap;
    constexpr qreal margin = FigureLabelPlacement::margin;
    const bool inside = room.view.adjusted(margin, margin, -margin, -margin).contains(rect);
    const auto covers = [&rect](const QRectF& other) { return rect.intersects(other); };
    const auto nears = [&](const QRectF& other) { return covers(other.adjusted(-apart, -apart, apart, apart)); };
    bool free = inside && std::ranges::none_of(room.figures, nears) && std::ranges::none_of(room.keepClear, covers);
    const auto lined = [&](qsizetype i, const QRectF& at) { return LabelDistance(at, labels[i].head) > 4; };
    for (qsizetype i = 0; i < labels.size() && free; ++i) {
        const QRectF figure = labels[i].head.united(labels[i].figure.isEmpty() ? labels[i].head : labels[i].figure);
        const QRectF& theirs = placement.places[i].rect;
        free = (i == own ? !covers(figure) : !nears(figure))
            && (i == own
                || (!covers(theirs.adjusted(-1, -1, 1, 1))
                    && !(lined(own, rect) && LineCrosses(LabelLine(rect, labels[own].head), theirs))
                    && !(lined(i, theirs) && LineCrosses(LabelLine(theirs, labels[i].head), rect))));
    }
    return free;
}

/// A free place for the `label`-th label, probed every two pixels round its head, that lies more than half its height
/// nearer its head than the place that it was given, and reads as its figure's where that place does.
std::optional<QRectF> NearerFreePlace(qsizetype label, const QList<FigureLabelRequest>& labels,
    const FigureLabelRoom& room, const FigureLabelPlacement& placement)
{
    QList<QRectF> heads;
    for (const FigureLabelRequest& other : labels) {
        heads.append(other.head);
    }
    heads.append(room.figures);
    const bool reading = ReadsAsOwn(placement.places[label].rect, label, heads);
    const QRectF& head = labels[label].head;
    const QSizeF size = labels[label].sizes[placement.step];
    const qreal given = LabelDistance(placement.places[label].rect, head);
    const qreal nearer = given - size.height() / 2;
    for (qreal top = head.top() - size.height() - given; top <= head.bottom() + given; top += 2) {
        for (qreal left = head.left() - size.width() - given; left <= head.right() + given; left += 2) {
            const QRectF rect(QPointF(left, top), size);
            if (LabelDistance(rect, head) < nearer && IsFree(rect, label, labels, room, placement)
                && (!reading || ReadsAsOwn(rect, label, heads))) {
                return rect;
            }
        }
    }
    return std::nullopt;
}

struct Scene {
    std::string name;
    QList<FigureLabelRequest> labels;
    FigureLabelRoom room;
};

/// A label's width on one line in the usual type and in the smaller, and on two lines, with the heights of Latin type.
QList<QSizeF> TwoLineSizes(qreal oneLine, qreal smaller, qreal twoLines)
{
    return {{oneLine, 17}, {smaller, 15}, {twoLines, 28}};
}

/// Names over their figures as a small phone's tactics pitch on its side draws them, the eleven in its left half, of
/// `widths` on one line in the smaller type (which a small view takes for the usual) and then on two lines, `line` and
/// `twoLines` high.
QList<FigureLabelRequest> TacticsLabels(
    const std::array<std::pair<qreal, qreal>, 11>& widths, qreal line, qreal twoLines)
{
    const std::array<std::pair<QRectF, QRectF>, 11> figures {{{{8.9, 143.6, 8, 12}, {8.9, 143.6, 12.1, 12}},
        {{31.3, 118.2, 8, 12}, {31.3, 118.2, 11.4, 12}}, {{31.3, 167.2, 8, 12}, {31.3, 167.2, 11.4, 12}},
        {{39.7, 71.1, 8, 12}, {39.7, 71.1, 11.1, 12}}, {{39.7, 212.6, 8, 12}, {39.7, 212.6, 11.1, 12}},
        {{53.8, 143.6, 8, 12}, {53.8, 143.6, 10.7, 12}}, {{79, 109.2, 8, 12}, {79, 109.2, 9.9, 12}},
        {{79, 176.3, 8, 12}, {79, 176.3, 9.9, 12}}, {{112.7, 76.5, 8, 12}, {112.7, 76.5, 8.9, 12}},
        {{112.7, 208.9, 8, 12}, {112.7, 208.9, 8.9, 12}}, {{124, 143.6, 8, 12}, {124, 143.6, 8.5, 12}}}};
    QList<FigureLabelRequest> labels;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const QSizeF oneLine(widths[i].first, line);
        labels.append({figures[i].first, {oneLine, oneLine, {widths[i].second, twoLines}}, figures[i].second});
    }
    return labels;
}

const FigureLabelRoom tacticsRoom {{0, 0, 289.6, 288}};

/// A landscape phone's tactics pitch with a back three close to the keeper, where the keeper's name took the place over
/// his head and the next centre back's, touching the centre back's head, with a line a few pixels long.
Scene KeeperBesideACentreBack()
{
    return {"the keeper's name over a centre back's head on a landscape phone's tactics pitch",
        {{{15.03, 172.17, 8, 12}, TwoLineSizes(77.89, 66.23, 50.23), {15.03, 172.17, 17.84, 12}},
            {{53.15, 98.11, 8, 12}, TwoLineSizes(83.66, 71.05, 54.77), {53.15, 98.11, 16.16, 12}},
            {{48.39, 172.17, 8, 12}, TwoLineSizes(70.92, 60.42, 44.42), {48.39, 172.17, 16.37, 12}},
            {{53.15, 243.15, 8, 12}, TwoLineSizes(87.47, 74.25, 58.25), {53.15, 243.15, 16.16, 12}},
            {{81.64, 180.5, 8, 12}, TwoLineSizes(89.05, 75.55, 59.55), {81.64, 180.5, 14.91, 12}},
            {{110.34, 212.29, 8, 12}, TwoLineSizes(79.58, 67.66, 51.38), {110.34, 212.29, 13.65, 12}},
            {{129.4, 48.73, 8, 12}, TwoLineSizes(77.31, 65.77, 49.77), {129.4, 48.73, 12.81, 12}},
            {{129.4, 289.44, 8, 12}, TwoLineSizes(79.78, 67.8, 52.45), {129.4, 288.02, 12.81, 13.42}},
            {{157.99, 172.17, 8, 12}, TwoLineSizes(80.19, 68.17, 51.89), {157.99, 172.17, 11.56, 12}},
            {{196.11, 116.62, 8, 12}, TwoLineSizes(96.05, 81.33, 65.33), {196.11, 116.62, 9.88, 12}},
            {{210.41, 209.21, 8, 12}, TwoLineSizes(83.58, 70.97, 54.97), {210.41, 209.21, 9.26, 12}}},
        {{0, 0, 486, 340}, {{1.3, 153.53, 13.9, 32.95}, {470.8, 153.53, 13.9, 32.95}, {239.9, 166.9, 6.2, 6.2}}}};
}

// Scenes as the views drew them, where a label stood rows off its head, or on a figure, beside free room.
TEST(FigureLabelPlacement, GivesEachLabelTheNearestFreePlaceToItsHeadThatTheOthersLeave)
{
    const std::vector<Scene> scenes {
        // Eleven long names in a landscape phone's side view, where a defender's name took the keeper's room above
        // his head and the keeper's hung a row below it.
        {"side view of a landscape phone",
            {{{110.4, 176.7, 8, 12}, TwoLineSizes(157.4, 132.7, 94)},
                {{216.2, 157.4, 8, 12}, TwoLineSizes(157.6, 132.7, 92)},
                {{162.9, 198.2, 8, 12}, TwoLineSizes(158, 133, 92)},
                {{234.1, 128.6, 8, 12}, TwoLineSizes(155.9, 131.2, 91)},
                {{144.8, 267, 8, 12}, TwoLineSizes(156.5, 131.8, 92)},
                {{262.3, 154.9, 8, 12}, TwoLineSizes(167.9, 141.3, 101)},
                {{261.4, 191.5, 8, 12}, TwoLineSizes(167.3, 140.7, 101)},
                {{277.3, 126.7, 8, 12}, TwoLineSizes(165.6, 139.3, 99)},
                {{288.5, 254, 8, 12}, TwoLineSizes(166.8, 140.3, 100)},
                {{381, 150.3, 8, 12}, TwoLineSizes(162.5, 136.8, 92)},
                {{368.1, 181.5, 8, 12}, TwoLineSizes(160.6, 135.2, 92)}},
            {{0, 0, 592.4, 356}, {},
                {{282.7, 149.9, 8, 12}, {300.9, 195, 8, 12}, {341.9, 160.8, 8, 12}, {340.3, 122.6, 8, 12},
                    {413.6, 242.7, 8, 12}, {366.1, 143.7, 8, 12}, {397.3, 176.8, 8, 12}, {376.9, 133.4, 8, 12},
                    {397.4, 156, 8, 12}, {431.8, 198.9, 8, 12}, {397.1, 157.5, 8, 12}}}},
        // The keeper and the back four of a tall phone's view from above, whose bodies reach up the view from their
        // heads, where the keeper's name lay over his own body.
        {"view from above of a tall phone",
            {{{198.8, 581.6, 8, 12}, TwoLineSizes(157.4, 132.7, 94), {198.8, 573.5, 8.2, 20.1}},
                {{160.4, 561.7, 8, 12}, TwoLineSizes(157.6, 132.7, 92), {160.4, 554.6, 10.1, 19.1}},
                {{256.4, 563.6, 8, 12}, TwoLineSizes(158, 133, 92), {253.6, 556.4, 10.7, 19.2}},
                {{51.7, 548.9, 8, 12}, TwoLineSizes(155.9, 131.2, 91), {51.7, 542.4, 15.5, 18.5}},
                {{358.7, 563.7, 8, 12}, TwoLineSizes(156.5, 131.8, 92), {350.9, 556.5, 15.9, 19.2}}},
            {{0, 0, 412, 688}}},
        // Japanese names on a small phone's tactics pitch lying on its side, the eleven in its left half, where the
        // keeper's and the back line's names stood in a column down the view's left edge.
        {"tactics pitch of a small phone on its side",
            TacticsLabels({{{71.4, 45}, {80.2, 45}, {80.9, 45}, {89.6, 54}, {90.5, 54}, {101.5, 56}, {91.1, 55},
                              {100.1, 55}, {91.3, 65}, {69.5, 45}, {92.1, 65}}},
                17, 32),
            tacticsRoom},
        KeeperBesideACentreBack(),
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        const FigureLabelPlacement placement = PlaceFigureLabels(scene.labels, scene.room);
        ExpectSound(scene.labels, scene.room, placement);
        for (qsizetype i = 0; i < scene.labels.size(); ++i) {
            const std::optional<QRectF> nearer = NearerFreePlace(i, scene.labels, scene.room, placement);
            EXPECT_FALSE(nearer) << "label " << i << " at " << Where(placement.places[i].rect) << " leaves "
                                 << Where(nearer.value_or(QRectF()));
        }
    }
}

// English names on the small phone's tactics pitch on its side: on one line the keeper's found room only five of its
// heights up the view, beyond the back line's names; on two lines every name finds room within a reader's reach.
TEST(FigureLabelPlacement, TakesTheTypeThatKeepsEveryNameWithinAReadersReachOfItsHead)
{
    const QList<FigureLabelRequest> labels
        = TacticsLabels({{{73.2, 56.4}, {64.4, 47.6}, {66.8, 50}, {66.1, 50.1}, {65.2, 49.2}, {66.9, 50.9},
                            {80.1, 63.2}, {86.3, 69.5}, {69.3, 52.5}, {64.4, 48.2}, {74, 57.1}}},
            15, 28);
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, tacticsRoom);
    ExpectSound(labels, tacticsRoom, placement);
    EXPECT_EQ(placement.step, 2);
    EXPECT_EQ(placement.Far(), 0);
    QList<FigureLabelRequest> oneLine = labels;
    for (FigureLabelRequest& label : oneLine) {
        label.sizes.resize(2);
    }
    EXPECT_GT(PlaceFigureLabels(oneLine, tacticsRoom).Far(), 0);
}

/// The eleven with long names seen from above on a phone lying on its side, the opponents at the right.
struct SideView {
    QList<FigureLabelRequest> labels;
    FigureLabelRoom room;
};

SideView ElevenFromAbove()
{
    struct Figure {
        QRectF head;
        QRectF figure;
        qreal oneLine;
        qreal twoLines;
    };
    const std::array<Figure, 11> figures {{{{6.5, 146.3, 8, 12}, {6.5, 146.3, 17.6, 12}, 132.7, 93.4},
        {{40.5, 122.5, 8, 12}, {40.5, 122.5, 15.6, 12}, 132.7, 92},
        {{40.5, 173.5, 8, 12}, {40.5, 173.5, 15.6, 12}, 133, 92},
        {{47.3, 64.7, 8, 12}, {47.3, 64.7, 15.2, 12}, 131.2, 90.2},
        {{47.3, 231.3, 8, 12}, {47.3, 230.3, 15.2, 13}, 131.8, 91},
        {{91.5, 122.5, 8, 12}, {91.5, 122.5, 12.6, 12}, 141.3, 100.4},
        {{91.5, 173.5, 8, 12}, {91.5, 173.5, 12.6, 12}, 140.7, 100.4},
        {{101.7, 64.7, 8, 12}, {101.7, 64.7, 12, 12}, 139.3, 98.5},
        {{101.7, 231.3, 8, 12}, {101.7, 230.3, 12, 13}, 140.3, 99.4},
        {{149.3, 125.9, 8, 12}, {149.3, 125.9, 9.1, 12}, 136.8, 91.2},
        {{149.3, 170.1, 8, 12}, {149.3, 170.1, 9.1, 12}, 135.2, 91.2}}};
    SideView view {{},
        {{0, 0, 344, 304}, {},
            {{188.8, 142.9, 9.3, 12}, {204.8, 64.7, 10.3, 12}, {223.9, 142.9, 11.6, 12}, {204.8, 223.9, 10.3, 12.6},
                {252.7, 119.1, 13.4, 12}, {262.3, 170.1, 14, 12}, {284.7, 61.3, 15.4, 12}, {284.7, 230.3, 15.4, 13},
                {294.3, 115.7, 16, 12}, {294.3, 173.5, 16, 12}, {319.8, 142.9, 17.6, 12}}}};
    for (const Figure& figure : figures) {
        const QSizeF line(figure.oneLine, 15);
        view.labels.append({figure.head, {line, line, {figure.twoLines, 28}}, figure.figure});
    }
    return view;
}

/// `view` with every figure moved by `by`, as the players run across it.
SideView Moved(SideView view, QPointF by)
{
    for (FigureLabelRequest& label : view.labels) {
        label.head.translate(by);
        label.figure.translate(by);
    }
    for (QRectF& figure : view.room.figures) {
        figure.translate(by);
    }
    return view;
}

FigureLabelsBefore Before(const SideView& view, const FigureLabelPlacement& placement)
{
    FigureLabelsBefore before {placement.step};
    before.relaxed = placement.relaxed;
    for (qsizetype i = 0; i < view.labels.size(); ++i) {
        before.heads.append(view.labels[i].head);
        before.rects.append(placement.places[i].rect);
    }
    return before;
}

// The keeper's name by the view's edge found room only four of its heights off, past the back line, unless two names
// made way for it.
TEST(FigureLabelPlacement, KeepsTheKeepersNameWithinReachWhereOthersMakeWayForIt)
{
    const auto [labels, room] = ElevenFromAbove();
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    ExpectSound(labels, room, placement);
    EXPECT_EQ(placement.Far(), 0) << "the keeper's at " << Where(placement.places[0].rect);
}

// While the players run, each name goes along with its head where its place stays free, so that none jumps; one that
// lies out of reach comes within reach in a frame or two, others making way for it; at rest all are placed anew.
TEST(FigureLabelPlacement, KeepsEachNameByItsHeadWhileTheFiguresMoveAndBringsOneOutOfReachBackWithinAFewFrames)
{
    SideView view = ElevenFromAbove();
    const FigureLabelPlacement still = PlaceFigureLabels(view.labels, view.room);
    EXPECT_EQ(PlaceFigureLabels(view.labels, view.room, Before(view, still)).places, still.places);
    const QPointF run(1.5, -0.5);
    FigureLabelPlacement placement = still;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const SideView next = Moved(view, run);
        placement = PlaceFigureLabels(next.labels, next.room, Before(view, placement));
        ExpectSound(next.labels, next.room, placement);
        EXPECT_EQ(placement.step, still.step);
        for (qsizetype i = 0; i < view.labels.size(); ++i) {
            EXPECT_EQ(placement.places[i].rect, still.places[i].rect.translated(run * (frame + 1))) << "label " << i;
        }
        view = next;
    }
    // The keeper's name comes in far off, the others on the places that they took without it in the same type, which
    // leave it no free place: the names take places anew, the keeper's within reach.
    SideView others = view;
    others.labels.removeFirst();
    others.room.figures.append(view.labels[0].head.united(view.labels[0].figure));
    for (FigureLabelRequest& label : others.labels) {
        label.sizes = {label.sizes[still.step]};
    }
    FigureLabelsBefore before = Before(others, PlaceFigureLabels(others.labels, others.room));
    before.step = still.step;
    before.heads.prepend(view.labels[0].head);
    before.rects.prepend(QRectF(view.labels[0].head.bottomLeft() + QPointF(0, 80), view.labels[0].sizes[still.step]));
    constexpr int frames = 2;
    for (int frame = 0; frame < frames; ++frame) {
        const SideView next = Moved(view, run);
        placement = PlaceFigureLabels(next.labels, next.room, before);
        ExpectSound(next.labels, next.room, placement);
        before = Before(next, placement);
        view = next;
    }
    EXPECT_FALSE(placement.places[0].far) << "the keeper's at " << Where(placement.places[0].rect);
}

// Players running to a corner and back carry names to the view's edges: each stays at the edge that stops it, and one
// that lies further off stays there while no place within reach opens, so that a name moves only where it must, and
// no frame places them all anew.
TEST(FigureLabelPlacement, KeepsNamesThatTheFiguresCarryToTheViewsEdgeOrThatLieFurtherOffWhereTheyAre)
{
    SideView view = ElevenFromAbove();
    // Their heads alone stand for the figures, and two lines take 70 percent of a name's width.
    for (FigureLabelRequest& label : view.labels) {
        label.figure = label.head;
        label.sizes[2].setWidth(label.sizes[0].width() * 0.7);
    }
    FigureLabelPlacement placement = PlaceFigureLabels(view.labels, view.room);
    const QPointF forth(1.5, 0.5);
    const QRectF within = view.room.view.adjusted(FigureLabelPlacement::margin, FigureLabelPlacement::margin,
        -FigureLabelPlacement::margin, -FigureLabelPlacement::margin);
    for (int frame = 0; frame < 32; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const QPointF run = frame < 16 ? forth : -forth;
        const SideView next = Moved(view, run);
        const FigureLabelPlacement before = placement;
        placement = PlaceFigureLabels(next.labels, next.room, Before(view, placement));
        ExpectSound(next.labels, next.room, placement);
        int moved = 0;
        for (qsizetype i = 0; i < view.labels.size(); ++i) {
            QRectF carried = before.places[i].rect.translated(run);
            carried.moveTo(std::clamp(carried.x(), within.left(), within.right() - carried.width()),
                std::clamp(carried.y(), within.top(), within.bottom() - carried.height()));
            moved += placement.places[i].rect == carried ? 0 : 1;
        }
        // The one that the others squeeze out of its place, not all of them placed anew.
        EXPECT_LE(moved, 1);
        view = next;
    }
}

/// A figure lying on the pitch as a view from above draws it, its head's top at `x`, `y` and its feet to the left, with
/// a name `width` wide in the usual type.
FigureLabelRequest Lying(qreal x, qreal y, qreal width)
{
    return {{x - 4, y - 4, 8, 12}, TwoLineSizes(width, width * 0.84, width * 0.6), {x - 27, y - 4, 31, 12}};
}

/// A figure standing on the tactics pitch seen from above, as `Lying`.
FigureLabelRequest Standing(qreal x, qreal y, qreal width)
{
    return {{x - 4, y - 4, 8, 12}, TwoLineSizes(width, width * 0.84, width * 0.6), {x - 4, y - 4, 8, 14}};
}

// A name touching its head reads as its own where every other head lies a lead further; one with a line leading to its
// head, where none lies within the lead and the reach of a name beside its head, or else none within the lead of its
// line.
TEST(FigureLabelPlacement, ReadsAsItsOwnWhereEveryOtherHeadLiesAClearLeadFurtherOff)
{
    constexpr qreal lead = FigureLabelPlacement::ownLead;
    constexpr qreal beside = FigureLabelPlacement::besideReach;
    const QRectF own(100, 100, 8, 12);
    struct Case {
        std::string name;
        qreal gap;
        qreal other;
        bool reads;
    };
    const std::vector<Case> cases {
        {"touching, the other a lead further", 2, 2 + lead, true},
        {"touching, the other nearly a lead further", 2, 1.5 + lead, false},
        {"touching, the other nearer", 2, 1, false},
        {"with a line, the other a lead past its reach", 20, beside + lead, true},
        {"with a line, the other nearer than its own but past the lead", 30, beside + lead + 1, true},
        {"with a line, the other within the lead of the name but off its line", 20, beside + lead - 1, true},
        {"with a line, the other nearer the name than its own, off its line", 30, 2, true},
        // A line no longer than the lead leads no reader past a head as near the name: it stands apart or misreads.
        {"with a short line, the other beside the name", beside + 0.5, beside, false},
        {"with a short line, the other as near as its own", beside + 0.5, beside + 0.5, false},
        {"with a short line as long as the lead, the other nearer", beside + lead, 1, false},
        {"with a short line, the other a lead past its reach", beside + 0.5, beside + lead, true},
        {"with a line longer than the lead, the other beside the name", beside + lead + 1, beside, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The name above its head, the other head level with the name's top, off its left end.
        const QRectF label(90, own.top() - test.gap - 17, 40, 17);
        const QRectF other(label.left() - 8 - test.other, label.top() - 12, 8, 12);
        ASSERT_DOUBLE_EQ(LabelDistance(label, other), test.other);
        EXPECT_EQ(ReadsAsOwn(label, 0, {own, other}), test.reads);
    }
    // The line runs down from the name's bottom edge at the head's middle to the head; another head within the lead
    // of the name lies beside the line, or by its end at the head.
    const QRectF label(90, own.top() - 20 - 17, 40, 17);
    const qreal across = own.center().x();
    const struct {
        std::string name;
        QRectF other;
        bool reads;
    } byLine[] = {
        {"a head beside the line, a lead off", {across + lead, own.top() - 12, 8, 12}, true},
        {"a head beside the line, within the lead", {across + lead - 1, own.top() - 12, 8, 12}, false},
        {"a head by the line's end", {across + 6, own.top() - 5, 8, 12}, false},
        {"a head on the line", {across - 4, own.top() - 12, 8, 12}, false},
    };
    for (const auto& [name, other, reads] : byLine) {
        SCOPED_TRACE(name);
        ASSERT_LT(LabelDistance(label, other), beside + lead)
            << "the other head lies off the name by less than the lead";
        EXPECT_EQ(ReadsAsOwn(label, 0, {own, other}), reads);
    }
    // A name further up, a head beside its end within the lead and another on its line but past the lead of the name:
    // the head on the line misleads wherever it stands in the list.
    const QRectF higher(90, own.top() - 40 - 17, 40, 17);
    const QRectF byName(higher.left() - 8 - 10, higher.top(), 8, 12);
    const QRectF onLine(across - 4, higher.bottom() + 20, 8, 12);
    const QRectF offLine(across + 40, higher.bottom() + 20, 8, 12);
    ASSERT_GT(LabelDistance(higher, onLine), beside + lead);
    const struct {
        std::string name;
        QList<QRectF> heads;
        qsizetype own;
        bool reads;
    } orders[] = {
        {"the head on the line first", {onLine, own, byName}, 1, false},
        {"the head on the line last", {own, byName, onLine}, 0, false},
        {"the head on the line between", {byName, onLine, own}, 2, false},
        {"a head off the line first", {offLine, own, byName}, 1, true},
    };
    for (const auto& [name, heads, at, reads] : orders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadsAsOwn(higher, at, heads), reads);
    }
    // No other head lies near the name, yet one stands by its line, far down it: the line leads a reader there.
    const struct {
        std::string name;
        QRectF other;
        bool reads;
    } farDownTheLine[] = {
        {"a head on the line", {across - 4, higher.bottom() + 25, 8, 12}, false},
        {"a head touching the line", {across + 0.5, higher.bottom() + 25, 8, 12}, false},
        {"a head a little off the line", {across + 6, higher.bottom() + 25, 8, 12}, true},
    };
    for (const auto& [name, other, reads] : farDownTheLine) {
        SCOPED_TRACE(name);
        ASSERT_GT(LabelDistance(higher, other), beside + lead)
            << "the other head lies off the name by more than the lead";
        EXPECT_EQ(ReadsAsOwn(higher, 0, {own, other}), reads);
    }
}

// Two figures one above the other under the view's top, where the upper one's name finds no room above its head: it
// took the place below its head that touched the lower one's name above his, and the two read as one.
TEST(FigureLabelPlacement, KeepsAGapBetweenNamesStackedOverOneAnother)
{
    const QList<FigureLabelRequest> labels {{Head(150, 56), Sizes(80)}, {Head(150, 104), Sizes(80)}};
    const FigureLabelRoom room {{0, 48, 300, 252}};
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    EXPECT_FALSE(placement.relaxed);
    ExpectSound(labels, room, placement);
    EXPECT_EQ(placement.Away(), 0);
    EXPECT_EQ(placement.Misread(), 0);
}

// The eleven from above on a phone lying on its side, bunched in the left half against the opponents, with names wider
// than the gaps between their heads: where no short line leads to its head, four names found no free place and two lay
// out of reach; with short lines leading, as a crowd may need, every name finds a free place within reach.
TEST(FigureLabelPlacement, WhereACrowdLeavesNamesNoRoomUnlessShortLinesLeadTheyLead)
{
    const auto sizes = [](qreal oneLine, qreal twoLines) {
        return QList<QSizeF> {{oneLine, 15}, {oneLine, 15}, {twoLines, 28}};
    };
    const QList<FigureLabelRequest> labels {
        {{6.5310478210449219, 146.30032348632813, 8, 12}, sizes(132.65625, 93.375),
            {6.5310478210449219, 146.30032348632813, 17.636991500854492, 12}},
        {{40.524501800537109, 122.50491333007813, 8, 12}, sizes(132.6875, 92),
            {40.524501800537109, 122.50491333007813, 15.608154296875, 12}},
        {{40.524501800537109, 173.49510192871094, 8, 12}, sizes(133, 92),
            {40.524501800537109, 173.49510192871094, 15.608154296875, 12}},
        {{47.323196411132813, 64.716033935546875, 8, 12}, sizes(131.203125, 90.15625),
            {47.323196411132813, 64.716033935546875, 15.202388763427734, 12}},
        {{47.323188781738281, 231.28399658203125, 8, 12}, sizes(131.765625, 91.046875),
            {47.323188781738281, 230.31332397460938, 15.202396392822266, 12.970672607421875}},
        {{91.514694213867188, 122.50491333007813, 8, 12}, sizes(141.265625, 115.953125),
            {91.514694213867188, 122.50491333007813, 12.564895629882813, 12}},
        {{91.514694213867188, 173.49510192871094, 8, 12}, sizes(140.734375, 115.421875),
            {91.514694213867188, 173.49510192871094, 12.564895629882813, 12}},
        {{101.71273803710938, 64.716033935546875, 8, 12}, sizes(139.34375, 115.875),
            {101.71273803710938, 64.716033935546875, 11.95623779296875, 12}},
        {{101.71273040771484, 231.28399658203125, 8, 12}, sizes(140.3125, 115.953125),
            {101.71273040771484, 230.31332397460938, 11.956245422363281, 12.970672607421875}},
        {{149.3035888671875, 125.90426635742188, 8, 12}, sizes(136.78125, 91.25),
            {149.3035888671875, 125.90426635742188, 9.1158599853515625, 12}},
        {{149.3035888671875, 170.09574890136719, 8, 12}, sizes(135.171875, 91.25),
            {149.3035888671875, 170.09574890136719, 9.1158599853515625, 12}},
    };
    const FigureLabelRoom room {{0, 0, 344, 304},
        {{0.12456178665161133, 140.28559875488281, 12.052331447601318, 23.428817749023438},
            {331.8231201171875, 140.28559875488281, 12.05230712890625, 23.428817749023438}},
        {{188.77699279785156, 142.9010009765625, 9.318756103515625, 12},
            {201.56285095214844, 64.716033935546875, 10.130279541015625, 12},
            {201.56285095214844, 223.92041015625, 10.130279541015625, 12.564910888671875},
            {239.92039489746094, 105.50817108154297, 12.564895629882813, 12},
            {239.92039489746094, 183.69314575195313, 12.564895629882813, 12},
            {268.68853759765625, 142.9010009765625, 14.390869140625, 12},
            {284.67086791992188, 61.316688537597656, 15.4052734375, 12},
            {284.67086791992188, 230.31332397460938, 15.4052734375, 12.970672607421875},
            {294.26025390625, 115.70622253417969, 16.013916015625, 12},
            {294.26025390625, 173.49510192871094, 16.013916015625, 12},
            {319.83193969726563, 142.9010009765625, 17.636993408203125, 12}}};
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    ExpectSound(labels, room, placement);
    EXPECT_EQ(placement.Far(), 0);
}

// Two figures side by side at the foot of a low view, whose names fit only above their heads, side by side: in a
// view one pixel wider the names keep their gap; in one just wide enough for both they can only touch, which the
// strict rules forbid, and the relaxed rules place them all the same, each above its own head, reading as its own and
// covering nothing.
TEST(FigureLabelPlacement, WhereTheGapCannotHoldPlacesTheNamesUnderTheRelaxedRules)
{
    for (const auto& [width, relaxed] : {std::pair(169.0, false), std::pair(168.0, true)}) {
        SCOPED_TRACE("a view " + std::to_string(width) + " wide");
        const QList<FigureLabelRequest> labels {{Head(44, 30), {{80, 18}}}, {Head(width - 44, 30), {{80, 18}}}};
        const FigureLabelRoom room {{0, 0, width, 38}};
        const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
        EXPECT_EQ(placement.relaxed, relaxed);
        ExpectSound(labels, room, placement);
        EXPECT_EQ(placement.Forced(), 0);
        EXPECT_EQ(placement.Misread(), 0);
        EXPECT_EQ(placement.Away(), 0);
        EXPECT_EQ(placement.places[1].rect.left() - placement.places[0].rect.right(), relaxed ? 0 : 1);
    }
}

// A name whose place beside its head came a pixel or two off the keeper's head, or a name by the keeper with the head
// of an opponent just under it, read as the keeper's or the opponent's; a midfielder's name centred over his head with
// a team-mate's head just under its end, or between his head and another's, read as either's; on the tactics pitch a
// centre back's name over the holding midfielder's head and the keeper's name by the centre back's read as theirs; on
// a small phone's tactics pitch on its side, Japanese names left the keeper's out of reach and a centre back's with a
// line past a team-mate's head.
TEST(FigureLabelPlacement, EveryNameReadsAsItsOwnFiguresAndNotAsANeighboursOne)
{
    const std::vector<Scene> scenes {
        {"a defender under the keeper", {{Head(150, 150), Sizes(80)}, {Head(150, 180), Sizes(80)}}, {{0, 0, 300, 300}}},
        {"an opponent under the keeper", {{Head(150, 150), Sizes(80)}}, {{0, 0, 300, 300}, {}, {Head(150, 177)}}},
        // A landscape phone's view from above after a midfielder was dropped beside the holding midfielder.
        {"two midfielders side by side from above",
            {Lying(178, 175, 104), Lying(143, 185, 116), Lying(103, 226, 80), Lying(187, 241, 112), Lying(53, 185, 103),
                Lying(88, 150, 75), Lying(268, 185, 88)},
            {{0, 0, 592, 356}}},
        // A tall phone's tactics pitch with a 4-1-2-3, whose left centre back stands above the keeper's right shoulder.
        {"a centre back above the keeper on the tactics pitch",
            {Standing(212, 298, 90), Standing(91, 319, 77), Standing(330, 319, 90), Standing(215, 363, 91),
                Standing(271, 379, 100), Standing(212, 425, 103), Standing(80, 451, 78), Standing(337, 451, 74),
                Standing(161, 480, 79), Standing(255, 465, 77), Standing(212, 505, 101)},
            {{0, 0, 412, 538}}},
        {"Japanese names on the tactics pitch of a small phone on its side",
            TacticsLabels({{{71.4, 54.6}, {80.2, 63.3}, {80.9, 64}, {89.6, 73.6}, {90.5, 74.5}, {101.5, 85.5},
                              {91.1, 74.3}, {100.1, 83.2}, {91.3, 74.4}, {69.5, 53.4}, {92.1, 75.3}}},
                17, 30),
            tacticsRoom},
        KeeperBesideACentreBack(),
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        const FigureLabelPlacement placement = PlaceFigureLabels(scene.labels, scene.room);
        ExpectSound(scene.labels, scene.room, placement);
        QList<QRectF> heads;
        for (const FigureLabelRequest& label : scene.labels) {
            heads.append(label.head);
        }
        heads.append(scene.room.figures);
        for (qsizetype i = 0; i < scene.labels.size(); ++i) {
            const QRectF& rect = placement.places[i].rect;
            EXPECT_TRUE(ReadsAsOwn(rect, i, heads, placement.relaxed ? LabelRules::relaxed : LabelRules::strict))
                << "label " << i << " at " << Where(rect);
            EXPECT_FALSE(placement.places[i].misread) << "label " << i;
        }
    }
}

TEST(FigureLabelPlacement, KeepsOffTheHeadsOfFiguresWithoutALabel)
{
    // Opponents stand just above and below the one named figure.
    const FigureLabelRoom room {{0, 0, 300, 300}, {}, {Head(150, 128), Head(150, 172), Head(100, 150)}};
    const QList<FigureLabelRequest> labels {{Head(150, 150), Sizes(80)}};
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    EXPECT_FALSE(placement.relaxed);
    ExpectSound(labels, room, placement);
    EXPECT_TRUE(placement.places[0].near);
}

// Twenty figures in a tight bunch leave no room beside every head in any type, on one line or on two: some lie further
// off, in the type that leaves the fewest out of a reader's reach, then reading as another figure's, then the most
// beside their heads, yet every one is shown in reach of its head.
TEST(FigureLabelPlacement, MovesALabelFurtherOffOnlyWhereEvenTheLeastTypeFindsNoRoomBesideItsHead)
{
    QList<FigureLabelRequest> labels;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            labels.append({Head(180 + 10 * column, 185 + 10 * row), Sizes(140)});
        }
    }
    const FigureLabelRoom room {{0, 0, 400, 400}};
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    ExpectSound(labels, room, placement);
    for (qsizetype step = 0; step < 3; ++step) {
        QList<FigureLabelRequest> inOneType = labels;
        for (FigureLabelRequest& label : inOneType) {
            label.sizes = {label.sizes[step]};
        }
        const FigureLabelPlacement inOne = PlaceFigureLabels(inOneType, room);
        EXPECT_GT(inOne.Away(), 0) << "in step " << step;
        EXPECT_GE(std::tuple(inOne.Far(), inOne.Misread(), inOne.Away()),
            std::tuple(placement.Far(), placement.Misread(), placement.Away()))
            << "in step " << step;
    }
}

TEST(FigureLabelPlacement, WhereNoPlaceIsFreeShowsEveryLabelOnTheSameLeastBadPlaceEachTime)
{
    // Three long names in a view hardly larger than one of them.
    QList<FigureLabelRequest> labels;
    for (int i = 0; i < 3; ++i) {
        labels.append({Head(60 + 10 * i, 30), Sizes(110)});
    }
    const FigureLabelRoom room {{0, 0, 120, 60}};
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    ASSERT_EQ(placement.places.size(), 3);
    EXPECT_GT(placement.Forced(), 0);
    for (const FigureLabelPlace& place : placement.places) {
        EXPECT_TRUE(room.view.contains(place.rect)) << Where(place.rect);
        EXPECT_EQ(place.rect.size(), labels[0].sizes[placement.step]);
    }
    const FigureLabelPlacement again = PlaceFigureLabels(labels, room);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(again.places[i].rect, placement.places[i].rect) << i;
    }
}

} // namespace
} // namespace tarnix
