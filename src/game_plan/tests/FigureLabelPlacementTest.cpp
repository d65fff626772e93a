#include "game_plan/FigureLabelPlacement.h"

#include <gtest/gtest.h>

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

/// Every label lies whole in the view and the area, in the placement's step, covering no other label, no head and
/// nothing kept clear, beside its head where it is near and within reach of it in any case; and none was forced.
void ExpectSound(
    const QList<FigureLabelRequest>& labels, const FigureLabelRoom& room, const FigureLabelPlacement& placement)
{
    ASSERT_EQ(placement.places.size(), labels.size());
    QList<QRectF> heads = room.heads;
    for (const FigureLabelRequest& label : labels) {
        heads.append(label.head);
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRectF rect = placement.places[i].rect;
        const QSizeF size = labels[i].sizes[placement.step];
        SCOPED_TRACE("label " + std::to_string(i) + " at " + Where(rect));
        EXPECT_EQ(rect.size(), size);
        EXPECT_TRUE(room.view.contains(rect));
        for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
            EXPECT_TRUE(room.area.isEmpty() || room.area.containsPoint(corner, Qt::OddEvenFill));
        }
        for (qsizetype j = 0; j < i; ++j) {
            EXPECT_FALSE(rect.intersects(placement.places[j].rect)) << "covers label " << j;
        }
        for (const QRectF& head : heads) {
            EXPECT_FALSE(rect.intersects(head)) << "covers the head at " << Where(head);
        }
        for (const QRectF& control : room.keepClear) {
            EXPECT_FALSE(rect.intersects(control));
        }
        const qreal rows = placement.places[i].near ? FigureLabelPlacement::nearRows : FigureLabelPlacement::reachRows;
        EXPECT_LE(LabelDistance(rect, labels[i].head), rows * (size.height() + 1) + 2);
        EXPECT_FALSE(placement.places[i].forced);
    }
}

struct Crowd {
    std::string name;
    QList<QPointF> heads;
    qreal width;
    FigureLabelRoom room;
    /// Whether the usual type leaves some label without room beside its head.
    bool smaller;
};

// A back four seen from the side, its heads a little apart on a line; a 4-4-2 on a phone's small tactics pitch lying
// on its side, with names of Japanese length and a button in its corner; a front line along the view's top and sides.
TEST(FigureLabelPlacement, PlacesCrowdedLabelsBesideTheirHeadsInTheLargestTypeThatLeavesEveryOneThere)
{
    const QPolygonF grass({{20, 120}, {340, 120}, {360, 380}, {0, 380}});
    const std::vector<Crowd> crowds {
        {"back four from the side", {{120, 250}, {150, 252}, {180, 250}, {210, 251}}, 150, {{0, 0, 360, 400}, grass},
            false},
        {"back four under the top of a low view", {{160, 20}, {170, 21}, {180, 20}, {190, 22}}, 200, {{0, 0, 360, 60}},
            true},
        {"tactics pitch on a small phone",
            {{20, 125}, {80, 40}, {80, 100}, {80, 150}, {80, 210}, {160, 40}, {160, 100}, {160, 150}, {160, 210},
                {250, 110}, {250, 140}},
            92, {{0, 0, 340, 260}, {}, {{300, 0, 40, 40}}}, false},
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
        // Each larger type leaves some label away from its head.
        for (qsizetype steps = placement.step; steps > 0; --steps) {
            QList<FigureLabelRequest> larger = labels;
            for (FigureLabelRequest& label : larger) {
                label.sizes.resize(steps);
            }
            EXPECT_GT(PlaceFigureLabels(larger, crowd.room).Away() + PlaceFigureLabels(larger, crowd.room).Forced(), 0)
                << "in step " << steps - 1;
        }
    }
}

TEST(FigureLabelPlacement, KeepsOffTheHeadsOfFiguresWithoutALabel)
{
    // Opponents stand just above and below the one named figure.
    const FigureLabelRoom room {{0, 0, 300, 300}, {}, {}, {Head(150, 128), Head(150, 172), Head(100, 150)}};
    const QList<FigureLabelRequest> labels {{Head(150, 150), Sizes(80)}};
    const FigureLabelPlacement placement = PlaceFigureLabels(labels, room);
    ExpectSound(labels, room, placement);
    EXPECT_TRUE(placement.places[0].near);
}

// Twelve figures in a tight bunch leave no room beside every head in any type, on one line or on two: some lie further
// off, in the type that leaves the most beside their heads, yet every one is shown in reach of its head.
TEST(FigureLabelPlacement, MovesALabelFurtherOffOnlyWhereEvenTheLeastTypeFindsNoRoomBesideItsHead)
{
    QList<FigureLabelRequest> labels;
    for (int row = 0; row < 3; ++row) {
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
        const int away = PlaceFigureLabels(inOneType, room).Away();
        EXPECT_GT(away, 0) << "in step " << step;
        EXPECT_GE(away, placement.Away()) << "in step " << step;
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
