/*
 * Draws a placeholder picture for a requested path. A table pairs path patterns with painters, and
 * the first pattern that matches the whole path decides; its captures tell the painter what to
 * draw. Colours and shapes come from dice seeded with the id or a checksum of the name, or are
 * fixed, so the same path gives the same picture each time. Faces go through `DrawPortrait` with
 * the base player id, which gives a player the same face on different pictures.
 */
#include "tools/sample_content/SampleArt.h"

#include "data/CardIdentity.h"
#include "tools/sample_content/Canvas.h"
#include "tools/sample_content/Dice.h"
#include "tools/sample_content/Portrait.h"

#include <QRegularExpression>

namespace tarnix {
namespace {

using Match = QRegularExpressionMatch;

// Without an alpha byte, which `QColor` ignores when built from a `QRgb`, so the colours come out
// opaque.
constexpr QRgb vivid[] = {0x7C4DFF, 0x12A37F, 0xE0446D, 0x2D7FF0, 0xE0A62B, 0xF0662B, 0x16A5C4};

void Backdrop(Canvas& canvas, const QColor& color)
{
    const QRectF bounds = canvas.Bounds();
    QLinearGradient fall(bounds.topLeft(), bounds.bottomRight());
    fall.setStops({{0, color}, {1, color.darker(300)}});
    canvas.painter.fillRect(bounds, fall);
    // The bands slant to the left on their way down, in proportion to the height. At a height of
    // 100 the first one runs from 42 to 62 at the top and from 0 to 20 at the bottom.
    const qreal lean = bounds.height() * 0.42;
    for (const auto& [left, width] : {std::pair {42.0, 20.0}, {70.0, 6.0}}) {
        canvas.Polygon(
            {{{left, 0}, {left + width, 0}, {left + width - lean, bounds.height()}, {left - lean, bounds.height()}}},
            QColor(255, 255, 255, 24));
    }
}

// Leaves its font and pen set on the painter. Left-aligned text gives up 45 units on the right,
// which keeps most of a poster's portrait free of it; longer text wraps.
void Headline(Canvas& canvas, const QString& text, int size, const QColor& color, Qt::Alignment alignment)
{
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(QFont::Bold);
    canvas.painter.setFont(font);
    canvas.painter.setPen(color);
    canvas.painter.drawText(
        canvas.Bounds().adjusted(6, 0, alignment & Qt::AlignLeft ? -45 : -6, 0), Qt::TextWordWrap | alignment, text);
}

QImage Face(const Match& name)
{
    // The size follows the second capture: `Player/12_l.png` gives 360 pixels and `Player/12_.png`
    // 180. The variation pattern has an empty second group for this reason and gets the small
    // size.
    return DrawPortrait(BasePlayerId(name.captured(1).toLongLong()), name.captured(2) == "l" ? 360 : 180, false);
}

QImage ManagerFace(const Match& name)
{
    return DrawPortrait(name.captured(1).toLongLong(), 240, true);
}

QImage CardArt(const Match& name)
{
    static const QHash<QString, QRgb> families {{"0000", 0x3D4B6B}, {"0100", 0xE0A62B}, {"0300", 0x7C4DFF},
        {"0301", 0x7C4DFF}, {"0400", 0x2D7FF0}, {"0500", 0x12A37F}, {"0501", 0xE0446D}, {"0600", 0x16A5C4},
        {"0601", 0xF0662B}};
    // An unlisted family gets the colour of `0000`. An id between family and layer is not
    // captured, so the cards of a family share one picture.
    const QColor color(families.value(name.captured(1), 0x3D4B6B));
    const QString layer = name.captured(2);
    Canvas canvas(layer == "m01" ? QSize(120, 140) : QSize(300, 420));
    // Layers ending in 01 are filled; others, such as `b02`, get a thin frame and nothing else.
    if (layer == "m01" || layer.endsWith("01")) {
        Backdrop(canvas, color);
    } else {
        canvas.painter.setPen(QPen(QColor(255, 255, 255, 46), 0.8));
        canvas.painter.drawRoundedRect(canvas.Bounds().adjusted(2, 2, -2, -2), 7, 7);
    }
    return canvas.Finish();
}

QImage Emblem(const Match& name)
{
    Dice dice(name.captured(2).toULongLong());
    const QColor field(dice.Pick(vivid));
    const QColor trim(0xF2F5FA);
    Canvas canvas({128, 128});
    // Both shapes are painted twice, the smaller one on top, so the trim is left as a rim. The
    // shape uses no dice, and the same number has the same colour and star in either form.
    if (name.captured(1) == "e") {
        canvas.Shape({{12, 14}, {50, -4}, {88, 14}, {94, 76}, {50, 97}, {6, 76}, {12, 14}}, trim);
        canvas.Shape({{17, 17}, {50, 3}, {83, 17}, {87, 73}, {50, 91}, {13, 73}, {17, 17}}, field);
    } else {
        canvas.Oval({50, 50}, 47, 47, trim);
        canvas.Oval({50, 50}, 42, 42, field.darker(150));
    }
    const int points = dice.Between(4, 8);
    QPolygonF star;
    // Outer and inner corners alternate at radius 24 and 10. Five points make ten corners, 36
    // degrees apart; the first is at 90 degrees, which Qt's polar lines place straight up, at (50,
    // 24).
    for (int i = 0; i < 2 * points; ++i) {
        star << QLineF::fromPolar(i % 2 == 0 ? 24 : 10, 90 + 180.0 * i / points).p2() + QPointF(50, 48);
    }
    canvas.Polygon(star, trim);
    return canvas.Finish();
}

QImage Flag(const Match& name)
{
    Dice dice(name.captured(1).toULongLong());
    Canvas canvas({120, 80});
    const QRectF bounds = canvas.Bounds();
    const bool upright = dice.Percent(50);
    canvas.painter.fillRect(bounds, QColor(0xF2F5FA));
    // Paints the outer thirds only; the middle one keeps the pale ground.
    for (const int third : {0, 2}) {
        const QRectF stripe = upright ? QRectF(third * bounds.width() / 3, 0, bounds.width() / 3, bounds.height())
                                      : QRectF(0, third * bounds.height() / 3, bounds.width(), bounds.height() / 3);
        canvas.painter.fillRect(stripe, QColor(dice.Pick(vivid)));
    }
    return canvas.Finish();
}

QImage Poster(const QString& text, std::int64_t person)
{
    Dice dice(person);
    Canvas canvas({800, 400});
    Backdrop(canvas, dice.Pick(vivid));
    // 44 units at 8 pixels each are 352 pixels, so the portrait is drawn at the size it is shown
    // and needs no scaling.
    canvas.painter.drawImage(QRectF(52, 6, 44, 44), DrawPortrait(person, 352, false));
    Headline(canvas, text, 8, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    return canvas.Finish();
}

QImage Banner(const Match& name)
{
    // A checksum stays the same between runs, unlike Qt's seeded hashes, so a banner keeps its
    // colour and face. It has 16 bits, so two texts can share a look.
    return Poster(name.captured(1), qChecksum(name.captured(1).toUtf8()));
}

QImage IconicMoment(const Match& name)
{
    return Poster("Iconic Moment", BasePlayerId(name.captured(1).toLongLong()));
}

QImage Button(const Match& name)
{
    Canvas canvas({480, 96});
    canvas.painter.setBrush(QColor(0xC6F24E));
    canvas.painter.drawRoundedRect(canvas.Bounds(), 10, 10);
    Headline(canvas, name.captured(1), 7, QColor(0x0B0F17), Qt::AlignCenter);
    return canvas.Finish();
}

QImage CreatorBackground(const Match& name)
{
    Dice dice(qChecksum(name.captured(1).toUtf8()));
    Canvas canvas({546, 768});
    Backdrop(canvas, dice.Pick(vivid));
    for (int ring = 1; ring <= 3; ++ring) {
        // Rings of radius 14, 28 and 42; without a brush they stay hollow and the backdrop shows
        // through.
        canvas.painter.setPen(QPen(QColor(255, 255, 255, 30), 1.2));
        canvas.painter.setBrush(Qt::NoBrush);
        canvas.painter.drawEllipse(QPointF(50, 70), 14.0 * ring, 14.0 * ring);
    }
    return canvas.Finish();
}

QImage CreatorForeground(const Match& name)
{
    const QColor metal = name.captured(1).startsWith("Gold") ? QColor(0xE3B84A) : QColor(0xC9D1DE);
    Canvas canvas({546, 768});
    canvas.painter.setPen(QPen(metal, 3));
    // No brush, so both frames leave the middle open for what lies beneath this layer.
    canvas.painter.setBrush(Qt::NoBrush);
    canvas.painter.drawRoundedRect(canvas.Bounds().adjusted(3, 3, -3, -3), 6, 6);
    canvas.painter.setPen(QPen(metal, 0.8));
    canvas.painter.drawRoundedRect(canvas.Bounds().adjusted(6, 6, -6, -6), 4, 4);
    return canvas.Finish();
}

/// A shirt's picture laid out front | back, in the colours of its club and kind.
QImage Kit(const Match& name)
{
    // Club and kind both enter the seed, so the kits of one club can differ in colour and number.
    Dice dice(name.captured(1).toULongLong() * 31 + qChecksum(name.captured(2).toUtf8()));
    const QColor body(dice.Pick(vivid));
    const QColor trim = name.captured(2).contains("GK") ? QColor(0x262A33) : QColor(0xF2F5FA);
    Canvas canvas({1024, 512});
    canvas.painter.fillRect(canvas.Bounds(), body);
    // The picture is 100 units wide and 50 high; each half gets the same collar strip and stripe,
    // the front from 0 and the back from 50.
    for (const qreal half : {0.0, 50.0}) {
        canvas.painter.fillRect(QRectF(half, 0, 50, 4), trim);
        canvas.painter.fillRect(QRectF(half + 22, 0, 6, 50), QColor(trim.red(), trim.green(), trim.blue(), 90));
    }
    // The front carries a badge, the back a number.
    canvas.Oval({35, 14}, 4, 4, trim);
    QFont font("Inter");
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    canvas.painter.setFont(font);
    canvas.painter.setPen(trim);
    canvas.painter.drawText(QRectF(50, 8, 50, 30), Qt::AlignCenter, QString::number(dice.Between(1, 23)));
    return canvas.Finish();
}

// The match is unused, but the parameter is needed to fit the table's function pointer type.
QImage KitMaker(const Match& /*name*/)
{
    Canvas canvas({240, 96});
    canvas.painter.setBrush(QColor(0xF2F5FA));
    canvas.painter.drawRoundedRect(canvas.Bounds(), 8, 8);
    canvas.Polygon({{{8, 30}, {20, 10}, {30, 30}, {20, 23}}}, QColor(0x0B0F17));
    Headline(canvas, "Kit Maker", 10, QColor(0x0B0F17), Qt::AlignRight | Qt::AlignVCenter);
    return canvas.Finish();
}

} // namespace

QImage DrawSamplePicture(const QString& path)
{
    // Order matters where patterns overlap: `variation/0300_f01_12_.png` also fits the `CardArt`
    // pattern, so the `Face` row for it has to stand first. Each painter relies on the number and
    // order of the groups in its own pattern. Names of more than 40 characters match no `.{1,40}`
    // row.
    const std::pair<const char*, QImage (*)(const Match&)> painters[] = {
        {R"(Player/(\d+)_(l?)\.png)", Face},
        {R"(variation/030[01]_f01_(\d+)_()\.png)", Face},
        {R"(variation/(\d{4})_(?:-?\d+_)?([mfb]0\d).*\.png)", CardArt},
        {R"(coach/coach_(\d+)\.png)", ManagerFace},
        {R"(symbol/Emblem(?:LC)?/(e|emb)_(\d+)\.png)", Emblem},
        {R"(symbol/Nationality/(\d+)\.png)", Flag},
        {R"((?:banners|events)/(.{1,40})\.png)", Banner},
        {R"(iconicmoments/(\d+)\.jpg)", IconicMoment},
        {R"(buttons/(.{1,40})\.png)", Button},
        {R"(cardcreator/backgrounds/(.{1,40})\.png)", CreatorBackground},
        {R"(cardcreator/foregrounds/(.{1,40})\.png)", CreatorForeground},
        {R"(kits/(\d+)/(.{1,40})\.png)", Kit},
        {R"(kits/maker\.png)", KitMaker},
    };
    for (const auto& [pattern, paint] : painters) {
        // Anchoring makes the pattern cover the whole path; otherwise a longer path that merely
        // contains a known one would match.
        if (const Match name = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(path);
            name.hasMatch()) {
            return paint(name);
        }
    }
    // A path that fits no pattern gives a null image, which callers can test with `isNull`.
    return {};
}

} // namespace tarnix
