#include "ui/PitchFit.h"

#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarnix {
namespace {

/// A back four with the keeper just behind the centre backs, as formations lay it out: (across, up) in percent.
QList<QPointF> BackFourAndKeeper()
{
    QList<QPointF> places;
    for (const auto& [across, up] : {std::pair {52, 6}, {38, 22}, {65, 22}, {12, 28}, {90, 28}, {40, 42}, {64, 48}}) {
        places.append({across / 100.0, 1 - up / 100.0});
    }
    return places;
}

TEST(PitchFitTest, TilesShrinkJustEnoughToStandApart)
{
    const QList<QPointF> places = BackFourAndKeeper();
    struct Case {
        QSizeF field;
        qreal widest;
        qreal below;
        qreal span;
    };
    const auto apart = [&](const Case& c, qreal width) {
        return PitchFit::Apart(places, c.field, 0, {width, width}, {width / 2, width / 2}, {width * c.span, c.below});
    };
    for (const Case& c : {Case {{274, 330}, 39, 22, 1}, Case {{274, 330}, 39, 14, 1.6}, Case {{380, 600}, 56, 22, 1},
             Case {{300, 380}, 56, 0, 1}}) {
        const qreal width = PitchFit::TileWidth(places, c.field, c.widest, 10, c.below, c.span);
        EXPECT_TRUE(apart(c, width)) << c.field.width() << "x" << c.field.height();
        if (width < c.widest) {
            EXPECT_FALSE(apart(c, width + 1)) << "not the widest that fits";
        }
    }
    // A phone on its side leaves no room for a named tile of the usual size behind the keeper.
    EXPECT_LT(PitchFit::TileWidth(places, {274, 330}, 39, 10, 22), 39);
    // A wider label costs width.
    EXPECT_LT(
        PitchFit::TileWidth(places, {380, 600}, 72, 10, 22, 2), PitchFit::TileWidth(places, {380, 600}, 72, 10, 22));
    // Nothing fits two players on one spot: the narrowest is the answer.
    EXPECT_EQ(PitchFit::TileWidth({{0.5, 0.5}, {0.5, 0.5}}, {300, 300}, 50, 20, 0), 20);
}

TEST(PitchFitTest, TilesGrowNoWiderThanTheFormationsSpotsAllow)
{
    const QList<QPointF> spots = BackFourAndKeeper();
    const QSizeF field(274, 330);
    const qreal formation = PitchFit::TileWidth(spots, field, 39, 10, 22, 1, 0, {}, 0, {}, spots);
    ASSERT_EQ(formation, PitchFit::TileWidth(spots, field, 39, 10, 22));
    // The keeper moved clear of his centre backs leaves room for wider tiles, which the formation keeps from growing.
    QList<QPointF> moved = spots;
    moved[0] = {0.5, 0.2};
    ASSERT_GT(PitchFit::TileWidth(moved, field, 39, 10, 22), formation);
    EXPECT_EQ(PitchFit::TileWidth(moved, field, 39, 10, 22, 1, 0, {}, 0, {}, spots), formation);
    // A centre back moved onto the keeper makes them shrink as far as they must.
    moved = spots;
    moved[1] = {0.5, 0.9};
    const qreal crowded = PitchFit::TileWidth(moved, field, 39, 10, 22, 1, 0, {}, 0, {}, spots);
    EXPECT_LT(crowded, formation);
    EXPECT_EQ(crowded, PitchFit::TileWidth(moved, field, 39, 10, 22));
}

TEST(PitchFitTest, PlayersDroppedCloseAtAnotherSizeKeepTheTilesAsLargeAsTheTilesAllowAndTheirNamesGiveWay)
{
    // Names on one line, wider than the row of figures over them, as on a larger screen than the one they were
    // dropped on.
    const QList<QPointF> spots = BackFourAndKeeper();
    const QSizeF field(380, 600);
    const QList<qreal> names(spots.size(), 70);
    const qreal figures = 30;
    const auto fit = [&](const QList<QPointF>& places, bool giveWay) {
        return PitchFit::TileWidth(places, field, 56, 20, 22, 2, 14, names, figures, {}, spots, giveWay);
    };
    const qreal formation = fit(spots, false);
    ASSERT_GT(formation, 20);
    EXPECT_EQ(fit(spots, true), formation);
    const auto apart = [&](const QList<QPointF>& places, qreal tile, const QList<QSizeF>& labels) {
        return PitchFit::Apart(places, field, 0, {tile, tile}, {tile / 2, tile / 2}, labels);
    };
    const QList<QSizeF> rows(spots.size(), QSizeF(figures, 22));
    // A centre back beside the other, his tile a little way off: kept apart by their names, every tile shrinks; where
    // the names give way, the tiles keep the formation's size, their names elided as far as they must.
    QList<QPointF> beside = spots;
    beside[1] = {spots[2].x() - (formation + 4) / field.width(), spots[2].y()};
    EXPECT_LT(fit(beside, false), formation);
    EXPECT_EQ(fit(beside, true), formation);
    const QList<qreal> rooms = PitchFit::LabelRooms(beside, field, formation, 22, 14, names, 2 * formation, figures);
    // Each name as drawn in its room, which may be as narrow as the row of figures over it.
    const PitchDrawing drawn = PitchFit::Drawing(field, formation, 22, 14, names, {}, figures, rooms, figures, 0);
    EXPECT_TRUE(apart(beside, formation, drawn.labels));
    EXPECT_LT(std::min(rooms[1], rooms[2]), 2 * formation) << "a name gave way";
    EXPECT_EQ(rooms[0], 2 * formation) << "the keeper keeps his room";
    // Nearer, the tiles would meet: they shrink, just as far as keeps the tiles and the rows of figures apart.
    QList<QPointF> nearer = spots;
    nearer[1] = {spots[2].x() - (formation - 8) / field.width(), spots[2].y()};
    const qreal shrunk = fit(nearer, true);
    EXPECT_LT(shrunk, formation);
    EXPECT_TRUE(apart(nearer, shrunk, rows));
    EXPECT_FALSE(apart(nearer, shrunk + 1, rows));
    // Two on one spot: the least tiles, never less.
    QList<QPointF> stacked = spots;
    stacked[1] = spots[2];
    EXPECT_EQ(fit(stacked, true), 20);
}

TEST(PitchFitTest, APlayerIsClearOfTheOthersAsTheyAreDrawnNotAsTheirPlacesRead)
{
    // A keeper on his goal line is drawn higher, so that his name stays on the field: a defender whose place lies a
    // tile and a name above the keeper's still meets him.
    const QSizeF field(300, 300);
    const qreal tile = 40;
    const QList<QSizeF> labels(2, QSizeF(80, 36));
    struct Case {
        QPointF defender;
        bool clear;
    };
    for (const auto& [defender, clear] : {Case {{0.5, 0.67}, false}, Case {{0.5, 0.55}, true}, Case {{0.8, 0.97}, true},
             Case {{0.7, 0.97}, false}, Case {{0.5, 0.97}, false}}) {
        const QList<QPointF> places {{0.5, 0.97}, defender};
        EXPECT_EQ(PitchFit::Clear(places, 1, field, tile, labels), clear) << defender.x() << ", " << defender.y();
        EXPECT_EQ(PitchFit::Clear(places, 0, field, tile, labels), clear) << "either way round";
        EXPECT_EQ(PitchFit::Apart(places, field, 0, {tile, tile}, {tile / 2, tile / 2}, labels), clear);
    }
    // Each with his own label: a narrow name leaves room beside it.
    const QList<QPointF> places {{0.5, 0.97}, {0.7, 0.97}};
    EXPECT_TRUE(PitchFit::Clear(places, 1, field, tile, {{40, 36}, {40, 36}}));
    // Names 10 points apart keep a gap of 8 between them, not one of 12.
    const QList<QPointF> aside {{0.5, 0.97}, {0.8, 0.97}};
    EXPECT_TRUE(PitchFit::Clear(aside, 1, field, tile, labels, 8));
    EXPECT_FALSE(PitchFit::Clear(aside, 1, field, tile, labels, 12));
    EXPECT_FALSE(PitchFit::Clear(aside, 0, field, tile, labels, 12));
    // The drawing holds the labels as drawn and in the least room, as the tile width was found for them.
    const PitchDrawing drawing = PitchFit::Drawing(field, tile, 22, 14, {100, 30}, {60, 30}, 40, {120, 0}, 80, 8);
    EXPECT_EQ(drawing.labels, (QList<QSizeF> {{100, 22}, {40, 22}}));
    EXPECT_EQ(drawing.leastLabels, (QList<QSizeF> {{80, 36}, {40, 22}}));
}

TEST(PitchFitTest, ANameTakesTheRoomItNeedsAndStaysOnTheField)
{
    // A striker straight above a keeper: only the striker's long name takes a second line, which costs width.
    const QList<QPointF> stacked {{0.5, 0.2}, {0.5, 0.8}};
    const QSizeF field(200, 130);
    const qreal oneLine = PitchFit::TileWidth(stacked, field, 60, 10, 20, 2, 15, {30, 30});
    const qreal twoLines = PitchFit::TileWidth(stacked, field, 60, 10, 20, 2, 15, {500, 30});
    EXPECT_LT(twoLines, oneLine);
    EXPECT_TRUE(PitchFit::Apart(stacked, field, 0, {twoLines, twoLines}, {twoLines / 2, twoLines / 2},
        QList<QSizeF> {{2 * twoLines, 35}, {30, 20}}));
    EXPECT_FALSE(PitchFit::Apart(stacked, field, 0, {twoLines + 1, twoLines + 1},
        {(twoLines + 1) / 2, (twoLines + 1) / 2}, QList<QSizeF> {{2 * twoLines + 2, 35}, {30, 20}}));

    // At the touchline a wide label moves onto the field, where it meets a player that it would have missed.
    const QList<QPointF> byTheLine {{0, 0.5}, {0.3, 0.6}};
    EXPECT_TRUE(PitchFit::Apart(byTheLine, {100, 100}, 0, {10, 10}, {5, 5}, QSizeF(20, 10)));
    EXPECT_FALSE(PitchFit::Apart(byTheLine, {100, 100}, 0, {10, 10}, {5, 5}, QSizeF(36, 10)));

    // While the screen is still being laid out the field may be narrower than a name: the name starts at the left and
    // still meets the player beside it.
    EXPECT_FALSE(PitchFit::Apart(byTheLine, {30, 100}, 0, {10, 10}, {5, 5}, QSizeF(40, 10)));
}

TEST(PitchFitTest, EachNameWidensAsFarAsItsOwnNeighboursAllow)
{
    // Two players on one line: the first takes his whole name up to the other's tile, the second none of it.
    const QList<QPointF> pair {{0.2, 0.5}, {0.8, 0.5}};
    EXPECT_EQ(PitchFit::LabelRooms(pair, {200, 100}, 20, 10, 0, {150, 150}, 20), (QList<qreal> {150, 20}));
    EXPECT_EQ(PitchFit::LabelRooms(pair, {200, 100}, 20, 10, 0, {60, 60}, 20), (QList<qreal> {60, 60}))
        << "room enough for both";
    // With a gap, no name widens to touch another player, so that two names never read as one.
    EXPECT_EQ(PitchFit::LabelRooms(pair, {200, 100}, 20, 10, 0, {150, 150}, 20, 0, {}, 8), (QList<qreal> {142, 20}));
    EXPECT_EQ(PitchFit::LabelRooms(pair, {200, 100}, 20, 10, 0, {60, 60}, 20, 0, {}, 8), (QList<qreal> {60, 60}));
    // Two players on one spot, where nothing fits, keep the least; a third far from them still takes his name.
    const QList<QPointF> crowded {{0.5, 0.5}, {0.5, 0.5}, {0.1, 0.1}};
    EXPECT_EQ(PitchFit::LabelRooms(crowded, {200, 200}, 20, 10, 0, {50, 50, 50}, 20), (QList<qreal> {20, 20, 50}));
    // On two lines, a name that needs 100 takes it, and the first widens only up to it.
    EXPECT_EQ(
        PitchFit::LabelRooms(pair, {200, 100}, 20, 10, 10, {150, 150}, 20, 0, {0, 100}), (QList<qreal> {100, 100}));
}

TEST(PitchFitTest, ANameThatNoTileSizeKeepsClearIsElidedInTheWidestRoomThatKeepsItApartAndOnlyThat)
{
    // Two players side by side whose whole names, 60 and 50 wide, meet: the first gives way, the second stays whole.
    // Their row of figures, 30 wide, counts for neither.
    struct Case {
        qreal first;
        qreal second;
        QList<qreal> rooms;
    };
    const QList<qreal> names {60, 50};
    for (const auto& [first, second, rooms] :
        {Case {0.2, 0.8, {60, 50}}, Case {0.35, 0.6, {34, 50}}, Case {0.4, 0.6, {30, 50}}, Case {0.5, 0.5, {26, 26}}}) {
        SCOPED_TRACE(first);
        const QList<QPointF> pair {{first, 0.5}, {second, 0.5}};
        const QList<qreal> found = PitchFit::LabelRooms(pair, {200, 100}, 20, 10, 0, names, 26, 30, names, 8);
        EXPECT_EQ(found, rooms) << "far apart, then by the gap, then just apart, then on one spot both at the least";
        // As the pitch draws them: the elided name in its room, yet the whole one kept for any drop beside them.
        const PitchDrawing drawing = PitchFit::Drawing({200, 100}, 20, 10, 0, names, names, 30, found, 26, 8);
        EXPECT_EQ(drawing.labels[0].width(), std::max(rooms[0], 30.0));
        EXPECT_EQ(drawing.leastLabels[0].width(), 60);
    }
    // On two lines an elided name still takes both.
    const QList<qreal> found
        = PitchFit::LabelRooms({{0.45, 0.5}, {0.6, 0.5}}, {200, 100}, 20, 10, 10, names, 26, 30, {40, 30}, 8);
    EXPECT_EQ(found, (QList<qreal> {30, 30}));
    EXPECT_EQ(PitchFit::Drawing({200, 100}, 20, 10, 10, names, {40, 30}, 30, found, 26, 8).labels[0].height(), 20);
}

TEST(PitchFitTest, ANameIsDrawnWithinTheLabelThatThePitchLaidOutForIt)
{
    // A keeper's long name on two lines, as wide as its room and no wider, so that it covers no picture beside him.
    QFont font("Inter");
    font.setWeight(QFont::Bold);
    font.setPixelSize(10);
    const qreal pad = 1;
    for (const QString& name :
        {QStringLiteral("T・ハルヴォルセン"), QStringLiteral("Bruno Cifuentes"), QStringLiteral("Y. Barroso")}) {
        SCOPED_TRACE(name.toStdString());
        const qreal whole = PitchFit::LineWidth(name, font) + pad;
        const qreal least = PitchFit::NameRoom(name, font, 2) + pad;
        for (const qreal room : {least, (least + whole) / 2, whole, whole + 20}) {
            const PitchDrawing drawing
                = PitchFit::Drawing({300, 300}, 40, 20, 15, {whole}, {least}, 0, {room}, least, 8);
            const qreal box = PitchFit::NameBox(name, font, room, pad);
            EXPECT_LE(box, drawing.labels[0].width()) << "in " << room;
            const QStringList lines = PitchFit::NameLines(name, font, box, 2).split('\n');
            EXPECT_EQ(lines.size() > 1, drawing.labels[0].height() > 20) << "in " << room;
            for (const QString& line : lines) {
                EXPECT_LE(PitchFit::LineWidth(line, font), box) << line.toStdString();
                EXPECT_FALSE(line.contains(QChar(0x2026))) << line.toStdString();
            }
        }
    }
}

TEST(PitchFitTest, TwoLinesTakeTheRoomTheyNeed)
{
    // Two players side by side: a long name whose lines need 120 costs the tiles width, and stands apart at that.
    const QList<QPointF> pair {{0.3, 0.5}, {0.7, 0.5}};
    const QSizeF field(200, 100);
    const qreal spanned = PitchFit::TileWidth(pair, field, 60, 10, 20, 1, 15, {500, 30});
    const qreal needed = PitchFit::TileWidth(pair, field, 60, 10, 20, 1, 15, {500, 30}, 0, {120, 0});
    EXPECT_LT(needed, spanned);
    EXPECT_TRUE(PitchFit::Apart(
        pair, field, 0, {needed, needed}, {needed / 2, needed / 2}, QList<QSizeF> {{120, 35}, {needed, 20}}));
}

TEST(PitchFitTest, ALongNameBreaksOnlyBetweenItsWords)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    const auto roomFor = [&](const QString& text) { return metrics.horizontalAdvance(text) + 1; };
    const QString japanese = QStringLiteral("N・チュクウマ");
    // Kana, which a text item would break between any two of them, keep together.
    const QString kana = QStringLiteral("O・フォーグラー");
    struct Case {
        QString name;
        qreal room;
        int lines;
        QString written;
    };
    for (const Case& c : {
             Case {japanese, roomFor(japanese), 2, japanese},
             Case {japanese, roomFor(QStringLiteral("チュクウマ")), 2, QStringLiteral("N・\nチュクウマ")},
             Case {"Bruno Cifuentes", roomFor("Cifuentes"), 2, "Bruno\nCifuentes"},
             Case {"Ana de la Cruz", roomFor("Ana de la"), 2, "Ana de la\nCruz"},
             Case {"Bruno Cifuentes", roomFor("Bruno Cifuentes"), 1, "Bruno Cifuentes"},
         }) {
        EXPECT_EQ(PitchFit::NameLines(c.name, font, c.room, c.lines), c.written) << c.name.toStdString();
    }
    // A word still too long for the room, or a name on one line, elides: no line is wider than the room, and none
    // breaks inside a word.
    struct Elided {
        QString name;
        qreal room;
        int lines;
        QString firstLine;
    };
    for (const Elided& c : {
             Elided {japanese, roomFor(QStringLiteral("N・チ")), 2, QStringLiteral("N・")},
             Elided {japanese, roomFor(QStringLiteral("N・チ")), 1, {}},
             Elided {"Cifuentes", roomFor("Cif"), 2, {}},
             Elided {kana, roomFor(QStringLiteral("O・フォー")), 2, QStringLiteral("O・")},
             Elided {QStringLiteral("チュクウマ"), roomFor(QStringLiteral("チュク")), 2, {}},
         }) {
        const QStringList lines = PitchFit::NameLines(c.name, font, c.room, c.lines).split('\n');
        EXPECT_EQ(lines.size(), c.firstLine.isEmpty() ? 1 : 2) << c.name.toStdString();
        if (!c.firstLine.isEmpty()) {
            EXPECT_EQ(lines.front(), c.firstLine);
        }
        EXPECT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.back().toStdString();
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), c.room) << line.toStdString();
        }
    }
}

TEST(PitchFitTest, ANameIsWholeInTheRoomItNeedsAndNoLess)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    for (const QString& name : {QStringLiteral("O・フォーグラー"), QStringLiteral("Bruno Cifuentes"),
             QStringLiteral("Chukwuma"), QStringLiteral("Ana de la Cruz")}) {
        for (const int lines : {1, 2}) {
            const qreal room = PitchFit::NameRoom(name, font, lines);
            const QString whole = PitchFit::NameLines(name, font, room, lines);
            EXPECT_EQ(QString(whole).remove('\n').remove(' '), QString(name).remove(' ')) << whole.toStdString();
            EXPECT_TRUE(PitchFit::NameLines(name, font, room - 1, lines).contains(QChar(0x2026)))
                << name.toStdString() << " on " << lines << " lines";
        }
    }
    EXPECT_EQ(PitchFit::NameRoom("Chukwuma", font, 2), metrics.horizontalAdvance("Chukwuma")) << "one word";
}

TEST(PitchFitTest, APictureFitsBesideANameWhereItLeavesTheNameItsWidestUnbrokenPiece)
{
    QFont font("Inter");
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    constexpr qreal face = 44;
    struct Case {
        QString name;
        /// What the name needs beside the picture to be written whole on two lines.
        QString piece;
    };
    for (const Case& c : {
             Case {"O. Balan", "Balan"},
             // A Japanese name has no space, yet breaks after its middle dot.
             Case {QStringLiteral("B・ブランドン"), QStringLiteral("ブランドン")},
             Case {QStringLiteral("ジーコ"), QStringLiteral("ジーコ")},
             // On two lines the longest of a name's words may not be enough.
             Case {"Ana de la Cruz", "la Cruz"},
             Case {"", ""},
         }) {
        const qreal room = face + PitchFit::LineWidth(c.piece, font);
        EXPECT_TRUE(PitchFit::FitsBeside(c.name, font, room, face, 2)) << c.name.toStdString();
        EXPECT_FALSE(PitchFit::FitsBeside(c.name, font, room - 1, face, 2)) << c.name.toStdString();
        // Where the picture fits, the name beside it is whole; in less room it would be elided.
        EXPECT_FALSE(PitchFit::NameLines(c.name, font, room - face, 2).contains(QChar(0x2026))) << c.name.toStdString();
        if (!c.name.isEmpty()) {
            EXPECT_TRUE(PitchFit::NameLines(c.name, font, room - face - 1, 2).contains(QChar(0x2026)))
                << c.name.toStdString();
        }
    }
    // On one line the whole name must fit.
    const QString name = QStringLiteral("B・ブランドン");
    EXPECT_FALSE(PitchFit::FitsBeside(name, font, face + PitchFit::LineWidth(name, font) - 1, face, 1));
    EXPECT_TRUE(PitchFit::FitsBeside(name, font, face + PitchFit::LineWidth(name, font), face, 1));
}

TEST(PitchFitTest, ANameInTheLeastRoomOfTwoLinesBreaksOnlyBetweenItsWords)
{
    // As a token writes it: in the least room that keeps it whole on two lines.
    QFont font("Inter");
    font.setPixelSize(10);
    font.setWeight(QFont::Bold);
    struct Case {
        QString name;
        QStringList written;
    };
    for (const Case& c : {
             Case {QStringLiteral("M・カニーダ"), {QStringLiteral("M・\nカニーダ")}},
             Case {QStringLiteral("P・ウルティア"), {QStringLiteral("P・\nウルティア")}},
             Case {QStringLiteral("ジャン＝ピエール・ルロワ"),
                 {QStringLiteral("ジャン＝\nピエール・ルロワ"), QStringLiteral("ジャン＝ピエール・\nルロワ")}},
             Case {QStringLiteral("ｱﾙﾍﾞﾗｴｽ･ﾛﾍﾟｽ"), {QStringLiteral("ｱﾙﾍﾞﾗｴｽ･\nﾛﾍﾟｽ")}},
             Case {QStringLiteral("チュクウマ"), {QStringLiteral("チュクウマ")}},
             Case {QStringLiteral("山田 太郎"), {QStringLiteral("山田\n太郎")}},
             Case {QStringLiteral("山田\u3000太郎"), {QStringLiteral("山田\n太郎")}},
             Case {"J. Ward-Prowse", {"J. Ward-\nProwse"}},
             Case {"Bruno Cifuentes", {"Bruno\nCifuentes"}},
         }) {
        const QString written = PitchFit::NameLines(c.name, font, PitchFit::NameRoom(c.name, font, 2), 2);
        EXPECT_TRUE(c.written.contains(written)) << written.toStdString();
    }
}

TEST(PitchFitTest, ANameEndingInALetterThatReachesPastItsAdvanceHasRoomForAllOfIt)
{
    QFont font("Inter");
    font.setPixelSize(9);
    font.setWeight(QFont::Bold);
    const QString name = "P. Thackray";
    QTextLayout layout(name, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal laidOut = line.naturalTextWidth();
    ASSERT_GT(laidOut, QFontMetricsF(font).horizontalAdvance(name)) << "the y reaches past its advance";
    EXPECT_EQ(PitchFit::LineWidth(name, font), laidOut);
    EXPECT_EQ(PitchFit::NameRoom(name, font, 1), laidOut);
    EXPECT_EQ(PitchFit::NameLines(name, font, laidOut, 1), name);
    EXPECT_EQ(PitchFit::NameLines(name, font, laidOut - 0.5, 2), "P.\nThackray");
}

TEST(PitchFitTest, ANameTakesTheLargestTypeInWhichItFitsAndNeverLessThanTheLeast)
{
    QFont font;
    font.setPixelSize(12);
    const qreal room = PitchFit::NameRoom("Bruno Cifuentes", font, 2);
    EXPECT_EQ(PitchFit::FittingSize("Bruno Cifuentes", font, 2, room, 14, 8), 12);
    EXPECT_EQ(PitchFit::FittingSize("Bruno Cifuentes", font, 2, room - 1, 14, 8), 11) << "a pixel short";
    EXPECT_EQ(PitchFit::FittingSize("Bruno Cifuentes", font, 1, room, 14, 8), 8) << "too long for one line";
    EXPECT_EQ(PitchFit::FittingSize("Li", font, 2, room, 14, 8), 14);
}

TEST(PitchFitTest, ABenchKeepsEveryNameWholeAndApartInAsFewRowsAsThatTakes)
{
    QFont font("Inter");
    font.setWeight(QFont::Bold);
    constexpr qreal spacing = 8;
    constexpr qreal pad = 1;
    const QStringList shortNames {"N. Chuk", "J. Tamba", "P. Ultia", "N. Chuk", "D. Vais", "T. Kerr", "D. Faye"};
    QStringList longNeighbours = shortNames;
    longNeighbours[4] = "V. Penyalberhausen";
    longNeighbours[5] = "B. Cifuentesmarquez";
    QStringList oneLong = shortNames;
    oneLong[1] = "J. Tambalewo";
    const QStringList everyLong {
        "N. Kinsella", "J. Marchall", "P. Ultimoro", "D. Brandaos", "T. Okonjoro", "R. Penalver", "E. Cifuente"};
    struct Case {
        const char* what;
        QStringList names;
        qreal width;
        qreal largest;
        int most;
        int perRow;
    };
    for (const Case& c : {
             Case {"short names on a phone", shortNames, 380, 112, 7, 7},
             Case {"a long word beside short names", oneLong, 328, 112, 7, 7},
             Case {"every word a little long", everyLong, 328, 112, 7, 7},
             Case {"two long words side by side", longNeighbours, 328, 112, 7, 4},
             Case {"a column that holds three", shortNames, 320, 96, 3, 3},
         }) {
        const RowDrawing drawing = PitchFit::Rows(c.names, font, c.width, spacing, c.largest, c.most, 10, 8, pad);
        EXPECT_EQ(drawing.perRow, c.perRow) << c.what;
        ASSERT_EQ(drawing.names.size(), c.names.size()) << c.what;
        EXPECT_GE(drawing.nameSize, 8) << c.what;
        EXPECT_LE(drawing.nameSize, 10) << c.what;
        font.setPixelSize(drawing.nameSize);
        qreal previous = 0;
        for (qsizetype i = 0; i < c.names.size(); ++i) {
            // As the tokens stand in their grid, each name centred under its own, moved aside by its shift.
            const qreal name = drawing.names[i];
            const qreal middle
                = static_cast<qreal>(i % drawing.perRow) * (drawing.tile + drawing.spacing) + drawing.tile / 2;
            const qreal left = middle - name / 2 + drawing.shifts[i];
            EXPECT_GE(name - pad, PitchFit::NameRoom(c.names[i], font, 2)) << c.what << ": " << i << " is cut";
            EXPECT_TRUE(left <= middle && middle <= left + name) << c.what << ": " << i << " leaves its tile";
            EXPECT_GE(left, 0) << c.what << ": " << i << " leaves the row";
            EXPECT_LE(left + name, c.width) << c.what << ": " << i << " leaves the row";
            if (i % drawing.perRow != 0) {
                EXPECT_GE(left - previous, spacing) << c.what << ": " << i << " runs into the name before it";
            }
            previous = left + name;
        }
    }
    // The fault that the second row mends: in one row of seven, even in the least type, the two long words reach
    // closer to each other than the spacing.
    font.setPixelSize(8);
    const qreal oneRowTile = std::floor((328 - 6 * spacing) / 7);
    EXPECT_GT(
        (PitchFit::NameRoom(longNeighbours[4], font, 2) + PitchFit::NameRoom(longNeighbours[5], font, 2)) / 2 + spacing,
        oneRowTile + spacing);
    // A long word beside short names takes the room that they leave, and no name gets smaller for it.
    EXPECT_EQ(PitchFit::Rows(oneLong, font, 328, spacing, 112, 7, 10, 8, pad).nameSize, 10);
    EXPECT_EQ(PitchFit::Rows(shortNames, font, 380, spacing, 112, 7, 10, 8, pad).nameSize, 10);
    // Where every word is a little too long for its tile, none has room to take: the type steps down, before the
    // row splits.
    EXPECT_LT(PitchFit::Rows(everyLong, font, 328, spacing, 112, 7, 10, 8, pad).nameSize, 10);
}

TEST(PitchFitTest, AFieldGrowsOnlyAsFarAsItsPlayersNeed)
{
    const QList<QPointF> places = BackFourAndKeeper();
    const QSizeF tile(56, 72);
    const qreal height = PitchFit::FieldHeight(places, 300, 8, tile, 200, 900);
    EXPECT_GT(height, 200);
    EXPECT_TRUE(PitchFit::Apart(places, {300, height}, 8, tile, {28, 36}));
    EXPECT_FALSE(PitchFit::Apart(places, {300, height - 1}, 8, tile, {28, 36}));
    // A name under each small picture, as on a phone's pitch, where the keeper stands just behind his centre backs:
    // the field grows until no name reaches the player below.
    const QSizeF face(27, 27);
    const QSizeF name(40, 24);
    const qreal named = PitchFit::FieldHeight(places, 300, 0, face, 100, 900, name);
    EXPECT_GT(named, PitchFit::FieldHeight(places, 300, 0, face, 100, 900));
    EXPECT_TRUE(PitchFit::Apart(places, {300, named}, 0, face, {13.5, 13.5}, name));
    EXPECT_FALSE(PitchFit::Apart(places, {300, named - 1}, 0, face, {13.5, 13.5}, name));
    EXPECT_EQ(PitchFit::FieldHeight(places, 300, 8, tile, 800, 900), 800) << "already apart";
    EXPECT_EQ(PitchFit::FieldHeight({{0.5, 0.5}, {0.5, 0.5}}, 300, 8, tile, 200, 900), 900);
}

TEST(PitchFitTest, ANameOnOneLineKeepsTheRoomOfItsWholeNameInTheLeastTypeAndIsWrittenWholeInIt)
{
    // A keeper's name on one line, as on a low field, over the back in front of him and aside: it keeps the room of
    // its whole name in the least type, and the tiles narrow for it.
    QFont font("Inter");
    font.setWeight(QFont::Bold);
    const QStringList names {QStringLiteral("Y・ギマランイス"), "Bruno Cifuentes"};
    QList<qreal> widths;
    QList<qreal> least;
    for (const QString& name : names) {
        font.setPixelSize(10);
        widths.append(PitchFit::LineWidth(name, font));
        font.setPixelSize(8);
        least.append(PitchFit::LineWidth(name, font));
    }
    const QList<QPointF> row {{0.3, 0.3}, {0.5, 0.7}};
    const QSizeF field(200, 100);
    const qreal cut = PitchFit::TileWidth(row, field, 60, 10, 20, 1.3, 0, widths);
    const qreal whole = PitchFit::TileWidth(row, field, 60, 10, 20, 1.3, 0, widths, 0, least);
    EXPECT_LT(whole, cut) << "the tiles narrow for the whole names";
    QList<QSizeF> labels;
    for (const qreal width : least) {
        labels.append({width, 20});
    }
    EXPECT_TRUE(PitchFit::Apart(row, field, 0, {whole, whole}, {whole / 2, whole / 2}, labels));

    const QList<qreal> rooms = PitchFit::LabelRooms(row, field, whole, 20, 0, widths, 1.3 * whole, 0, least);
    const PitchDrawing drawing = PitchFit::Drawing(field, whole, 20, 0, widths, least, 0, rooms, 1.3 * whole, 0);
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        ASSERT_LT(1.3 * whole, least[i]) << "less room than the name needs in the least type";
        EXPECT_GE(rooms[i], least[i]);
        EXPECT_GE(drawing.labels[i].width(), least[i]);
        EXPECT_GE(drawing.leastLabels[i].width(), least[i]);
        // As a token writes it: in the largest type that fits its room, the name is whole.
        const int size = PitchFit::FittingSize(names[i], font, 1, rooms[i], 10, 8);
        font.setPixelSize(size);
        EXPECT_EQ(PitchFit::NameLines(names[i], font, rooms[i], 1), names[i]) << "in type " << size;
    }
}

/// Starters as the squad's pitch measured them, and how it drew them: at the four sizes of a phone and a tablet and on
/// a short phone on its side, in both languages, as a manager's formation lays them out and after drops.
struct Starters {
    QString what;
    QSizeF field;
    qreal widest = 0;
    QList<QPointF> places;
    /// The formation's spots, where the players were dropped elsewhere.
    QList<QPointF> spots;
    QList<qreal> names;
    QList<qreal> rooms;
    QList<qreal> lineRooms;
    qreal span = 0;
    int lines = 0;
    qreal tile = 0;
    QList<qreal> labelRooms;
};

// The measures of every token: the least tiles, the row of figures and the lines of a name under it.
constexpr qreal narrowest = 27;
constexpr qreal smallest = 21.599999999999998;
constexpr qreal below = 25;
constexpr qreal lineHeight = 15;
constexpr qreal figures = 48.4375;
// The row of figures, from the middle of a tile's bottom: it rises a little over the picture.
const QRectF row(-figures / 2, -4, figures, 13);
constexpr qreal gap = 8;

const std::vector<Starters>& Drawn()
{
    static const std::vector<Starters> drawn = [] {
        QFile file(":/tests/drawn-pitches.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto reals = [](const QJsonValue& value) {
            QList<qreal> all;
            for (const auto& each : value.toArray()) {
                all.append(each.toDouble());
            }
            return all;
        };
        const auto points = [](const QJsonValue& value) {
            QList<QPointF> all;
            for (const auto& each : value.toArray()) {
                all.append({each[0].toDouble(), each[1].toDouble()});
            }
            return all;
        };
        std::vector<Starters> all;
        for (const auto& each : QJsonDocument::fromJson(file.readAll()).array()) {
            const QJsonObject c = each.toObject();
            const QJsonArray field = c["field"].toArray();
            all.push_back({.what = c["what"].toString(),
                .field = {field[0].toDouble(), field[1].toDouble()},
                .widest = c["widest"].toDouble(),
                .places = points(c["places"]),
                .spots = points(c["spots"]),
                .names = reals(c["names"]),
                .rooms = reals(c["rooms"]),
                .lineRooms = reals(c["lineRooms"]),
                .span = c["span"].toDouble(),
                .lines = c["lines"].toInt(),
                .tile = c["tile"].toDouble(),
                .labelRooms = reals(c["labelRooms"])});
        }
        return all;
    }();
    return drawn;
}

PitchDrawing Draw(const Starters& c)
{
    return PitchFit::Starters(c.places, c.spots.isEmpty() ? c.places : c.spots, c.field, c.widest, narrowest, smallest,
        below, lineHeight, row, gap, c.names, c.rooms, c.lineRooms);
}

TEST(PitchFitTest, ThePitchWritesTheNamesTheFirstWayThatLeavesTheTilesAsWideAsItAllows)
{
    ASSERT_EQ(Drawn().size(), 13U);
    for (const Starters& c : Drawn()) {
        SCOPED_TRACE(c.what.toStdString());
        const PitchDrawing drawing = Draw(c);
        EXPECT_EQ(drawing.span, c.span);
        EXPECT_EQ(drawing.lines, c.lines);
        EXPECT_EQ(drawing.tile, c.tile);
        EXPECT_EQ(drawing.rooms, c.labelRooms);
        // What a drop keeps clear of is what is drawn.
        const QList<qreal>& least = c.lines > 1 ? c.rooms : c.lineRooms;
        EXPECT_EQ(drawing.labels,
            PitchFit::Drawing(c.field, c.tile, below, c.lines > 1 ? lineHeight : 0, c.names, least, figures,
                c.labelRooms, c.span * c.tile, gap)
                .labels);
    }
}

TEST(PitchFitTest, RowsOfFiguresThatEvenTheLeastTilesLeaveMeetingMoveAsideAndNoOthers)
{
    // The row under each tile, as the pitch draws a tile: on its place, kept on the field with its label under it.
    const auto rows = [](const Starters& c, const PitchDrawing& drawing) {
        QList<QRectF> drawn;
        for (qsizetype i = 0; i < c.places.size(); ++i) {
            const qreal tile = drawing.tile;
            const qreal left = std::clamp(c.places[i].x() * c.field.width() - tile / 2, 0.0, c.field.width() - tile);
            const qreal top = std::clamp(c.places[i].y() * c.field.height() - tile / 2, 0.0,
                c.field.height() - tile - drawing.labels[i].height());
            drawn.append(row.translated(left + tile / 2 + drawing.rowShifts.value(i), top + tile));
        }
        return drawn;
    };
    // Rows nearer than two points read as one: those move aside, until they no longer meet.
    const auto meeting = [](const QList<QRectF>& drawn, qreal nearer) {
        int count = 0;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            for (qsizetype j = i + 1; j < drawn.size(); ++j) {
                count += drawn[i].adjusted(-nearer, 0, nearer, 0).intersects(drawn[j]) ? 1 : 0;
            }
        }
        return count;
    };
    int moved = 0;
    for (const Starters& c : Drawn()) {
        SCOPED_TRACE(c.what.toStdString());
        const PitchDrawing drawing = Draw(c);
        PitchDrawing centred = drawing;
        centred.rowShifts.clear();
        EXPECT_EQ(meeting(rows(c, drawing), 0), 0);
        if (meeting(rows(c, centred), 2) == 0) {
            EXPECT_EQ(drawing.rowShifts, QList<qreal>(c.places.size(), 0)) << "rows apart stay in the middle";
            continue;
        }
        ++moved;
        for (qsizetype i = 0; i < c.places.size(); ++i) {
            EXPECT_LE(std::abs(drawing.rowShifts[i]), (figures - drawing.tile) / 2) << "the tile stays under its row";
        }
    }
    EXPECT_GT(moved, 0) << "the keeper and the centre back beside him on a short phone on its side";
}

TEST(PitchFitTest, AnUprightPitchGrowsNoHigherThanTheScreenWhereACrowdedFormationStillStandsApartAndWhole)
{
    // Three centre backs, the middle one just in front of the keeper: (across, up) in percent.
    QList<QPointF> spots;
    for (const auto& [across, up] : {std::pair {52, 6}, {28, 22}, {52, 20}, {75, 22}, {40, 42}, {65, 46}, {12, 54},
             {90, 54}, {52, 66}, {34, 82}, {64, 88}}) {
        spots.append({across / 100.0, 1 - up / 100.0});
    }
    // The field that a small phone's screen leaves, under the bar and over the hint.
    const QSizeF field(312, 540);
    const qreal widest = std::min({112.0, field.width() / 5.6, field.height() / 8.5});
    for (const qsizetype fixture : {0, 1}) {
        const Starters& c = Drawn()[static_cast<std::size_t>(fixture)];
        SCOPED_TRACE(c.what.toStdString());
        const auto least = [&](qreal highest) {
            return PitchFit::LeastHeight(spots, field.width(), highest, narrowest, below, lineHeight, figures, c.rooms);
        };
        ASSERT_GT(least(4 * field.width()), field.height()) << "the formation would take more than the screen";
        EXPECT_EQ(least(field.height()), field.height());
        // There the names are whole and every player stands apart, the tiles smaller or the names on fewer lines.
        const PitchDrawing drawing = PitchFit::Starters(spots, spots, field, widest, narrowest, smallest, below,
            lineHeight, row, gap, c.names, c.rooms, c.lineRooms);
        EXPECT_GE(drawing.tile, smallest);
        const QList<qreal>& whole = drawing.lines > 1 ? c.rooms : c.lineRooms;
        for (qsizetype i = 0; i < spots.size(); ++i) {
            EXPECT_GE(drawing.rooms[i], whole[i]) << "the name of " << i << " is elided";
        }
        EXPECT_TRUE(PitchFit::Apart(
            spots, field, 0, {drawing.tile, drawing.tile}, {drawing.tile / 2, drawing.tile / 2}, drawing.labels));
    }
}

TEST(PitchFitTest, PlayersDroppedCloseOnAPitchOnItsSideKeepEveryPictureOffTheOtherPlayersNames)
{
    // Three centre backs, a holding midfielder and a playmaker, a midfielder dropped between them and the second
    // striker dropped diagonally beside the playmaker on a small upright phone, seen turned on its side in Japanese:
    // (across, down) of the pitch lying on its side. Even the smallest tiles leave the striker's name under the
    // playmaker's picture.
    const QList<QPointF> places {{0.06, 0.52}, {0.22, 0.28}, {0.2, 0.52}, {0.22, 0.75}, {0.42, 0.4}, {0.5, 0.599230769},
        {0.54, 0.12}, {0.54, 0.9}, {0.66, 0.52}, {0.610447761, 0.364230769}, {0.88, 0.64}};
    QList<QPointF> spots = places;
    spots[5] = {0.46, 0.65};
    spots[9] = {0.82, 0.34};
    const QSizeF field(273.6, 272);
    const QList<qreal> names {48.17, 56.61, 57.22, 46.63, 78.7, 67.38, 78.36, 77.36, 67.03, 77.48, 68.36};
    const QList<qreal> rooms {30.95, 40.94, 39.64, 30.95, 60.91, 50.92, 60.91, 60.81, 50.92, 60.91, 50.92};
    const QList<qreal> lineRooms {38.72, 45.47, 45.95, 38.48, 63.14, 54.08, 62.86, 62.06, 53.8, 62.17, 54.88};
    const PitchDrawing drawing = PitchFit::Starters(
        places, spots, field, 32.188, narrowest, smallest, below, lineHeight, row, gap, names, rooms, lineRooms);
    EXPECT_LT(drawing.tile, smallest) << "the tiles shrink past the smallest only for this";
    EXPECT_GE(drawing.tile, std::floor(narrowest / 2));
    // Each picture, kept on the field with its label under it, and each name as a token writes it: under the row of
    // figures, in its room at most, centred under its picture and kept on the field.
    const qreal tile = drawing.tile;
    QList<QRectF> pictures;
    QList<QRectF> written;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const qreal height = drawing.labels[i].height();
        const QRectF picture(std::clamp(places[i].x() * field.width() - tile / 2, 0.0, field.width() - tile),
            std::clamp(places[i].y() * field.height() - tile / 2, 0.0, field.height() - tile - height), tile, tile);
        const qreal width = std::min(names[i], drawing.rooms[i]);
        const qreal left = std::clamp(picture.center().x() - width / 2, 0.0, field.width() - width);
        pictures.append(picture);
        written.append({left, picture.bottom() + below - lineHeight, width, height - (below - lineHeight)});
    }
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (qsizetype j = 0; j < places.size(); ++j) {
            EXPECT_TRUE(i == j || !pictures[i].intersects(written[j]))
                << "the picture of " << i << " covers the name of " << j;
        }
    }
}

} // namespace
} // namespace tarnix
