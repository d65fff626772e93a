/*
 * Paints a person from a number that seeds the dice, working from back to front: clothes and neck,
 * ears, face, beard, hair. The shapes have fixed coordinates whatever the pixel size, and the size
 * takes no part in the draws, so a small and a large picture show the same face. A draw inserted
 * between the others changes existing people.
 */
#include "tools/sample_content/Portrait.h"

#include "tools/sample_content/Canvas.h"
#include "tools/sample_content/Dice.h"

namespace tarnix {
namespace {

constexpr QRgb skins[] = {0xF6D3B3, 0xF0C39C, 0xE2AC82, 0xC98F63, 0xA56B45, 0x85573A, 0x68422D};
// Tones 0 to 2 may take any hair colour; from 3 upwards the dark ones are used.
constexpr int fairSkins = 3;
constexpr QRgb darkHair[] = {0x1B1512, 0x2A1C14, 0x14161C};
constexpr QRgb anyHair[] = {0x1B1512, 0x4A2F1B, 0x6B4423, 0xC9A04E, 0xA5532A};
constexpr QRgb shirts[] = {0x2563D9, 0xDC3442, 0xF5C518, 0x1BA664, 0xE9EEF5, 0xF07A24, 0x38B6E8, 0x20283A};

void DrawBody(Canvas& canvas, Dice& dice, const QColor& skin, bool inSuit)
{
    const QColor shirt = inSuit ? QColor(0x273046) : QColor(dice.Pick(shirts));
    canvas.Shape({{4, 100}, {6, 78}, {36, 73}, {50, 71}, {64, 73}, {94, 78}, {96, 100}}, shirt);
    canvas.Polygon({{{37, 72}, {50, inSuit ? 100.0 : 88.0}, {63, 72}}}, inSuit ? QColor(Qt::white) : shirt.darker(135));
    // The neck covers the top of the collar. In a suit it ends at 82 while the white front runs
    // down to 100, which leaves shirt showing around the tie.
    canvas.Shape(
        {{41, 56}, {42, 66}, {40, 73}, {50, inSuit ? 82.0 : 90.0}, {60, 73}, {58, 66}, {59, 56}}, skin.darker(114));
    if (inSuit) {
        canvas.Polygon(
            {{{47.5, 78}, {52.5, 78}, {53, 92}, {50, 100}, {47, 92}}}, QColor(dice.Pick(shirts)).darker(120));
    }
}

void DrawHair(Canvas& canvas, int style, const QColor& hair)
{
    switch (style) {
    case 0:
        canvas.Shape({{30, 38}, {27, 12}, {50, 12}, {73, 12}, {70, 38}, {68, 27}, {62, 24}, {50, 27}, {38, 24},
                         {32, 27}, {30, 38}},
            hair);
        break;
    case 1:
        canvas.Shape({{30, 39}, {23, 12}, {46, 9}, {76, 6}, {70, 39}, {69, 27}, {61, 21}, {48, 29}, {34, 28}, {31, 32},
                         {30, 39}},
            hair);
        break;
    case 2:
        for (const QPointF curl : {QPointF(33, 26), {38, 18}, {46, 14}, {55, 14}, {62, 18}, {67, 26}, {50, 18}}) {
            canvas.Oval(curl, 6.5, 7, hair);
        }
        break;
    default:
        canvas.Shape(
            {{30.5, 35}, {30, 14.5}, {50, 14.5}, {70, 14.5}, {69.5, 35}, {66, 22}, {50, 22}, {34, 22}, {30.5, 35}},
            hair);
    }
}

} // namespace

QImage DrawPortrait(std::int64_t person, int pixels, bool inSuit)
{
    Dice dice(person);
    const int tone = dice.Between(0, std::ssize(skins) - 1);
    const QColor skin(skins[tone]);
    const QColor natural(tone < fairSkins ? dice.Pick(anyHair) : dice.Pick(darkHair));
    // The extra draw happens only in a suit, so the same person can have another beard or
    // hairstyle there, while the skin, drawn earlier, stays.
    const QColor hair = inSuit && dice.Percent(50) ? QColor(0xA9AFB8) : natural;

    Canvas canvas({pixels, pixels});
    DrawBody(canvas, dice, skin, inSuit);
    // The ears go before the face, which hides their inner halves.
    canvas.Oval({30.5, 42}, 3.5, 5.5, skin.darker(108));
    canvas.Oval({69.5, 42}, 3.5, 5.5, skin.darker(108));
    canvas.Shape({{31, 38}, {30, 16}, {50, 16}, {70, 16}, {69, 38}, {69, 64}, {50, 67}, {31, 64}, {31, 38}}, skin);
    if (dice.Percent(28)) {
        canvas.Shape({{31.3, 43}, {31, 66}, {50, 68.5}, {69, 66}, {68.7, 43}, {65, 56}, {58, 54}, {50, 50}, {42, 54},
                         {35, 56}, {31.3, 43}},
            hair);
    }
    // Style 3 falls to the `default` branch, so a new case needs a wider range here.
    DrawHair(canvas, dice.Between(0, 3), hair);
    return canvas.Finish();
}

} // namespace tarnix
