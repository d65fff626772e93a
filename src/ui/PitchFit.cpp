#include "ui/PitchFit.h"

#include "ui/NameBreaks.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace tarnix {

bool PitchFit::Apart(const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile, QPointF anchor, QSizeF label)
{
    return Apart(places, field, inset, tile, anchor, QList<QSizeF>(places.size(), label));
}

namespace {

/// Each player's tile, then his label, which is empty without one.
using Drawn = QList<std::pair<QRectF, QRectF>>;

Drawn Draw(
    const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile, QPointF anchor, const QList<QSizeF>& labels)
{
    const QSizeF room(field.width() - 2 * inset, field.height() - 2 * inset);
    Drawn players;
    players.reserve(places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QPointF& place = places[i];
        const QSizeF label = labels.value(i);
        const qreal x = inset + place.x() * room.width() - anchor.x();
        const qreal y = inset + place.y() * room.height() - anchor.y();
        const QPointF topLeft(std::clamp(x, 0.0, std::max(0.0, field.width() - tile.width())),
            std::clamp(y, 0.0, std::max(0.0, field.height() - tile.height() - label.height())));
        const QRectF square(topLeft, tile);
        // A label wider than its tile moves aside at a touchline rather than leave the field; one wider than the
        // field, as while the screen is still being laid out, starts at its left.
        const qreal leftmost = std::min(0.0, square.left());
        const qreal labelLeft = std::clamp(square.center().x() - label.width() / 2, leftmost,
            std::max(leftmost, std::max(square.right(), field.width()) - label.width()));
        players.append({square, QRectF(labelLeft, square.bottom(), label.width(), label.height())});
    }
    return players;
}

bool Meet(const QRectF& one, const QRectF& other)
{
    return !one.isEmpty() && one.intersects(other);
}

} // namespace

bool PitchFit::Apart(
    const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile, QPointF anchor, const QList<QSizeF>& labels)
{
    const Drawn players = Draw(places, field, inset, tile, anchor, labels);
    for (qsizetype i = 0; i < players.size(); ++i) {
        for (qsizetype j = i + 1; j < players.size(); ++j) {
            const auto& [tileOne, labelOne] = players[i];
            const auto& [tileOther, labelOther] = players[j];
            if (Meet(tileOne, tileOther) || Meet(tileOne, labelOther) || Meet(labelOne, tileOther)
                || Meet(labelOne, labelOther)) {
                return false;
            }
        }
    }
    return true;
}

namespace {

/// A label of `room` at most for a name of `name` on one line: a wider name takes a second line, where there is
/// one. Either way it is as wide as `least` at least, so that the name is whole, in smaller type where it must.
QSizeF Label(qreal name, qreal least, qreal room, qreal below, qreal lineHeight, qreal leastLabel)
{
    const qreal width = std::max(std::min(name, std::max(room, least)), leastLabel);
    if (name <= room || lineHeight <= 0) {
        return {width, below};
    }
    return {width, below + lineHeight};
}

} // namespace

qreal PitchFit::TileWidth(const QList<QPointF>& places, QSizeF field, qreal widest, qreal narrowest, qreal below,
    qreal labelSpan, qreal lineHeight, const QList<qreal>& nameWidths, qreal leastLabel, const QList<qreal>& nameRooms,
    const QList<QPointF>& spots, bool namesGiveWay)
{
    if (!spots.isEmpty()) {
        widest = TileWidth(
            spots, field, widest, narrowest, below, labelSpan, lineHeight, nameWidths, leastLabel, nameRooms);
    }
    if (!spots.isEmpty() && namesGiveWay) {
        qreal width = std::floor(widest);
        QList<QSizeF> rows(places.size());
        for (; width > narrowest; width -= 1) {
            for (qsizetype i = 0; i < places.size(); ++i) {
                const qreal room = width * labelSpan;
                const QSizeF label
                    = Label(nameWidths.value(i, room), nameRooms.value(i), room, below, lineHeight, leastLabel);
                rows[i] = {leastLabel, label.height()};
            }
            if (Apart(places, field, 0, {width, width}, {width / 2, width / 2}, rows)) {
                return width;
            }
        }
        return std::max(narrowest, 0.0);
    }
    qreal width = std::floor(widest);
    QList<QSizeF> labels(places.size());
    for (; width > narrowest; width -= 1) {
        for (qsizetype i = 0; i < places.size(); ++i) {
            const qreal room = width * labelSpan;
            labels[i] = Label(nameWidths.value(i, room), nameRooms.value(i), room, below, lineHeight, leastLabel);
        }
        if (Apart(places, field, 0, {width, width}, {width / 2, width / 2}, labels)) {
            return width;
        }
    }
    return std::max(narrowest, 0.0);
}

namespace {

/// A way of writing the starters' names: how many times as wide as its tile a name may be, on how many lines, and
/// whether the tiles may get as small as the smallest for it rather than only the narrowest. The spans are single
/// precision: a name's room is a product of one, and a name that just fits its room keeps fitting.
struct NameWay {
    float span;
    int lines;
    bool smallest;
};

constexpr std::array nameWays {NameWay {2, 2, false}, NameWay {1.6F, 2, false}, NameWay {1.3F, 2, false},
    NameWay {1.3F, 2, true}, NameWay {2, 1, false}, NameWay {1.6F, 1, false}, NameWay {1.3F, 1, false},
    NameWay {1.3F, 1, true}};

/// Whether no player's picture in `drawing` covers another player's name as a token writes it: in his room at most,
/// as wide as `nameWidths` has it on one line, centred under his picture and kept on the field, `nameTop` under the
/// top of his label.
bool NamesUncovered(const QList<QPointF>& places, QSizeF field, const PitchDrawing& drawing,
    const QList<qreal>& nameWidths, qreal nameTop)
{
    const qreal tile = drawing.tile;
    const Drawn players = Draw(places, field, 0, {tile, tile}, {tile / 2, tile / 2}, drawing.labels);
    QList<QRectF> names;
    for (qsizetype i = 0; i < players.size(); ++i) {
        // As a token writes it: in its room at most, centred under its picture, moved aside at a touchline.
        const auto& [square, label] = players[i];
        const qreal width = std::min(nameWidths.value(i), drawing.rooms.value(i));
        const qreal left = std::clamp(square.center().x() - width / 2, 0.0, std::max(0.0, field.width() - width));
        names.append({left, label.top() + nameTop, width, label.height() - nameTop});
    }
    for (qsizetype i = 0; i < players.size(); ++i) {
        for (qsizetype j = 0; j < players.size(); ++j) {
            if (i != j && Meet(players[i].first, names[j])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

PitchDrawing PitchFit::Starters(const QList<QPointF>& places, const QList<QPointF>& spots, QSizeF field, qreal widest,
    qreal narrowest, qreal smallest, qreal below, qreal lineHeight, QRectF row, qreal gap,
    const QList<qreal>& nameWidths, const QList<qreal>& nameRooms, const QList<qreal>& lineRooms)
{
    const qreal figures = row.width();
    // The first way at which the tiles need not be narrower than it allows; else, the names giving way, the first at
    // which they need not, or the last.
    const NameWay* chosen = nullptr;
    qreal tile = 0;
    for (const bool giveWay : {false, true}) {
        for (const NameWay& way : nameWays) {
            // The least tile, in the precision of the spans.
            const qreal least = static_cast<float>(way.smallest ? smallest : narrowest);
            const qreal secondLine = way.lines > 1 ? lineHeight : 0;
            // A pixel below the least is the answer when none fits.
            tile = TileWidth(places, field, widest, least - 1, below, way.span, secondLine, nameWidths, figures,
                secondLine > 0 ? nameRooms : lineRooms, spots, giveWay);
            if (tile >= least || (giveWay && &way == &nameWays.back())) {
                chosen = &way;
                tile = std::max(tile, least);
                break;
            }
        }
        if (chosen) {
            break;
        }
    }
    const qreal span = chosen->span;
    const qreal secondLine = chosen->lines > 1 ? lineHeight : 0;
    const QList<qreal>& leastRooms = chosen->lines > 1 ? nameRooms : lineRooms;
    const auto drawn = [&](qreal width) {
        const QList<qreal> rooms
            = LabelRooms(places, field, width, below, secondLine, nameWidths, span * width, figures, leastRooms, gap);
        PitchDrawing drawing
            = Drawing(field, width, below, secondLine, nameWidths, leastRooms, figures, rooms, span * width, gap);
        drawing.rooms = rooms;
        return drawing;
    };
    PitchDrawing drawing = drawn(tile);
    // Players dropped close together at another size may leave even the smallest tiles with a name under another
    // player's picture, as one diagonally beside another on a short pitch on its side: there, and only there, the
    // tiles shrink on, down to half the narrowest, until every picture is off every other player's name.
    const qreal lowest = std::floor(narrowest / 2);
    for (qreal width = std::ceil(tile) - 1;
         width >= lowest && !NamesUncovered(places, field, drawing, nameWidths, below - lineHeight); width -= 1) {
        drawing = drawn(width);
    }
    drawing.span = span;
    drawing.lines = chosen->lines;
    drawing.rowShifts = RowShifts(places, field, drawing.tile, drawing.labels, row, below - lineHeight, gap);
    return drawing;
}

QList<qreal> PitchFit::RowShifts(const QList<QPointF>& places, QSizeF field, qreal tile, const QList<QSizeF>& labels,
    QRectF figures, qreal row, qreal gap)
{
    constexpr qreal step = 0.5;
    // Rows nearer than this read as one; and an overall may be drawn a little wider than the widest that `figures`
    // measures.
    constexpr qreal touching = 2;
    const Drawn players = Draw(places, field, 0, {tile, tile}, {tile / 2, tile / 2}, labels);
    QList<qreal> shifts(players.size(), 0);
    const auto rowOf = [&](qsizetype i) {
        const QRectF& square = players[i].first;
        return figures.translated(square.center().x() + shifts[i], square.bottom());
    };
    // A row, `across` from every other player's picture and name, the name being his label under his row, and
    // `rows` from every other row.
    const auto clear = [&](qsizetype i, qreal across, qreal rows) {
        const QRectF mine = rowOf(i).adjusted(-across, 0, across, 0);
        const QRectF spread = rowOf(i).adjusted(-rows, 0, rows, 0);
        for (qsizetype j = 0; j < players.size(); ++j) {
            const QRectF name = players[j].second.adjusted(0, row, 0, 0);
            if (j != i && (Meet(mine, players[j].first) || Meet(spread, rowOf(j)) || Meet(mine, name))) {
                return false;
            }
        }
        return true;
    };
    for (qsizetype i = 0; i < players.size(); ++i) {
        if (clear(i, 0, touching)) {
            continue;
        }
        // Never so far that the tile leaves the row, nor further out of the field than the row in the middle.
        const QRectF middle = rowOf(i);
        const qreal farthest = std::max(0.0, (figures.width() - tile) / 2);
        const qreal leftmost = std::min(0.0, middle.left()) - middle.left();
        const qreal rightmost = std::max(field.width(), middle.right()) - middle.right();
        const auto aside = [&](qreal across, qreal rows) {
            for (qreal by = step; by <= farthest; by += step) {
                for (const qreal shift : {-by, by}) {
                    if (shift >= leftmost && shift <= rightmost) {
                        shifts[i] = shift;
                        if (clear(i, across, rows)) {
                            return true;
                        }
                    }
                }
            }
            shifts[i] = 0;
            return false;
        };
        if (!aside(gap, gap) && !aside(0, touching)) {
            aside(0, 0);
        }
    }
    return shifts;
}

qreal PitchFit::LeastHeight(const QList<QPointF>& spots, qreal width, qreal highest, qreal narrowest, qreal below,
    qreal lineHeight, qreal figures, const QList<qreal>& nameRooms)
{
    // The last way on two lines.
    const NameWay& last
        = *std::ranges::find_if(nameWays | std::views::reverse, [](const NameWay& way) { return way.lines > 1; });
    qreal label = std::max(static_cast<qreal>(last.span) * narrowest, figures);
    for (const qreal room : nameRooms) {
        label = std::max(label, room);
    }
    return FieldHeight(spots, width, 0, {narrowest, narrowest}, 0, highest, {label, below + lineHeight});
}

PitchDrawing PitchFit::Drawing(QSizeF field, qreal tile, qreal below, qreal lineHeight, const QList<qreal>& nameWidths,
    const QList<qreal>& nameRooms, qreal leastLabel, const QList<qreal>& rooms, qreal least, qreal gap)
{
    PitchDrawing drawing {.field = field, .tile = tile, .gap = gap};
    for (qsizetype i = 0; i < nameWidths.size(); ++i) {
        const qreal name = nameWidths[i];
        const qreal room = std::max(rooms.value(i, least), least);
        // A room below the whole name's is one in which the name is elided, as the pitch found no other.
        drawing.labels.append(Label(name, std::min(nameRooms.value(i), room), room, below, lineHeight, leastLabel));
        drawing.leastLabels.append(Label(name, nameRooms.value(i), least, below, lineHeight, leastLabel));
    }
    return drawing;
}

bool PitchFit::Clear(
    const QList<QPointF>& places, qsizetype index, QSizeF field, qreal tile, const QList<QSizeF>& labels, qreal gap)
{
    const Drawn players = Draw(places, field, 0, {tile, tile}, {tile / 2, tile / 2}, labels);
    const auto widened
        = [gap](const QRectF& drawn) { return drawn.isEmpty() ? drawn : drawn.adjusted(-gap, -gap, gap, gap); };
    const QRectF square = widened(players[index].first);
    const QRectF label = widened(players[index].second);
    return std::ranges::none_of(players, [&](const auto& other) {
        return &other != &players[index]
            && (Meet(square, other.first) || Meet(label, other.first) || Meet(label, other.second)
                || Meet(square, other.second));
    });
}

QList<qreal> PitchFit::LabelRooms(const QList<QPointF>& places, QSizeF field, qreal tile, qreal below, qreal lineHeight,
    const QList<qreal>& nameWidths, qreal least, qreal leastLabel, const QList<qreal>& nameRooms, qreal gap)
{
    constexpr qreal step = 2;
    QList<qreal> rooms(places.size(), least);
    QList<QSizeF> labels(places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        labels[i] = Label(nameWidths.value(i, least), nameRooms.value(i), least, below, lineHeight, leastLabel);
    }
    // A wider label, and the place of its player, which moves up at the goal line to keep it on the field, may meet
    // no other player; the label, which widens across, keeps `across` from every other.
    const auto clear = [&](const QList<QSizeF>& drawn, qsizetype i, qreal across) {
        const Drawn players = Draw(places, field, 0, {tile, tile}, {tile / 2, tile / 2}, drawn);
        const QRectF& square = players[i].first;
        const QRectF label = players[i].second.adjusted(-across, 0, across, 0);
        return std::ranges::none_of(players, [&](const auto& other) {
            return &other != &players[i]
                && (Meet(label, other.first) || Meet(label, other.second) || Meet(square, other.second));
        });
    };
    for (qsizetype i = 0; i < places.size(); ++i) {
        const qreal name = nameWidths.value(i, least);
        const QSizeF before = labels[i];
        for (qreal room = name; room > least; room = std::max(least, room - step)) {
            labels[i] = Label(name, nameRooms.value(i), room, below, lineHeight, leastLabel);
            if (clear(labels, i, gap)) {
                rooms[i] = room;
                break;
            }
            labels[i] = before;
        }
        rooms[i] = std::max(rooms[i], nameRooms.value(i));
    }
    // Where even the least tiles leave a whole name no room but over another player's picture or name, that name gives
    // up being whole: it takes the widest room, down to `least`, that keeps the gap, else that meets no one, and is
    // elided there. The names alone count here, as wide as they are written, whatever the figures over them.
    QList<QSizeF> names(places.size());
    const auto written = [&](qsizetype i, qreal whole) {
        return Label(nameWidths.value(i, least), whole, rooms[i], below, lineHeight, 0);
    };
    for (qsizetype i = 0; i < places.size(); ++i) {
        names[i] = written(i, nameRooms.value(i));
    }
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (clear(names, i, 0)) {
            continue;
        }
        const qreal whole = rooms[i];
        const qreal lowest = std::min(whole, least);
        const auto widest = [&](qreal across, qreal floor) {
            for (rooms[i] = whole - step; rooms[i] > floor; rooms[i] -= step) {
                names[i] = written(i, 0);
                if (clear(names, i, across)) {
                    return true;
                }
            }
            return false;
        };
        // Tiles that players dropped at another size keep apart, yet less than their names need, leave a name the
        // room of the row of figures over it, if it must.
        if (!widest(gap, lowest) && !widest(0, lowest) && !widest(0, std::min(whole, leastLabel))) {
            rooms[i] = lowest;
            names[i] = written(i, 0);
        }
    }
    return rooms;
}

qreal PitchFit::LineWidth(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();
    return laidOut.naturalTextWidth();
}

QString PitchFit::NameLines(const QString& name, const QFont& font, qreal room, int lines)
{
    const QFontMetricsF metrics(font);
    const auto fits = [&](const QString& line) { return LineWidth(line, font) <= room; };
    const auto elided = [&](const QString& line) { return metrics.elidedText(line, Qt::ElideRight, room); };
    if (fits(name)) {
        return name;
    }
    const QList<NameBreak> breaks = NameBreaks(name);
    if (lines < 2 || breaks.isEmpty()) {
        return elided(name);
    }
    // The latest break whose first line fits, or the first: both lines fit there if they fit at any break.
    NameBreak chosen = breaks.front();
    for (const NameBreak& each : breaks) {
        if (fits(name.left(each.end))) {
            chosen = each;
        }
    }
    return elided(name.left(chosen.end)) + u'\n' + elided(name.mid(chosen.start));
}

qreal PitchFit::NameBox(const QString& name, const QFont& font, qreal room, qreal pad)
{
    return std::min(LineWidth(name, font) + pad, room);
}

qreal PitchFit::NameRoom(const QString& name, const QFont& font, int lines)
{
    qreal room = LineWidth(name, font);
    if (lines >= 2) {
        for (const auto& [end, start] : NameBreaks(name)) {
            room = std::min(room, std::max(LineWidth(name.left(end), font), LineWidth(name.mid(start), font)));
        }
    }
    return room;
}

bool PitchFit::FitsBeside(const QString& name, const QFont& font, qreal room, qreal beside, int lines)
{
    return room - beside >= NameRoom(name, font, lines);
}

int PitchFit::FittingSize(const QString& name, QFont font, int lines, qreal room, int largest, int least)
{
    for (int size = largest; size > least; --size) {
        font.setPixelSize(size);
        if (NameRoom(name, font, lines) <= room) {
            return size;
        }
    }
    return least;
}

namespace {

/// The lefts of labels `widths` wide in a row `width` wide, each as near to standing centred on its entry of
/// `middles` as keeps it `gap` from the next: labels that would come too near move aside together, as one, centred
/// on where they would stand.
QList<qreal> Spread(const QList<qreal>& middles, const QList<qreal>& widths, qreal width, qreal gap)
{
    struct Block {
        qsizetype first;
        qreal width;
        /// The sum of where its labels would put its left.
        qreal wanted;
        qsizetype count;
        [[nodiscard]] qreal Left(qreal room) const
        {
            return std::clamp(wanted / static_cast<qreal>(count), 0.0, std::max(0.0, room - this->width));
        }
    };
    QList<Block> blocks;
    for (qsizetype i = 0; i < middles.size(); ++i) {
        Block block {i, widths[i], middles[i] - widths[i] / 2, 1};
        while (!blocks.isEmpty() && blocks.back().Left(width) + blocks.back().width + gap > block.Left(width)) {
            const Block before = blocks.takeLast();
            const qreal offset = before.width + gap;
            block = {before.first, offset + block.width,
                before.wanted + block.wanted - offset * static_cast<qreal>(block.count), before.count + block.count};
        }
        blocks.append(block);
    }
    QList<qreal> lefts;
    for (const Block& block : blocks) {
        qreal left = block.Left(width);
        for (qsizetype i = block.first; i < block.first + block.count; ++i) {
            lefts.append(left);
            left += widths[i] + gap;
        }
    }
    return lefts;
}

} // namespace

RowDrawing PitchFit::Rows(const QStringList& names, QFont font, qreal width, qreal spacing, qreal largest, int most,
    int largestSize, int leastSize, qreal pad)
{
    const auto count = static_cast<int>(names.size());
    const int players = std::max(count, 1);
    most = std::clamp(most, 1, players);
    // The tiles keep the size that a full row gives them, and fewer to a row spread over its width.
    const qreal tile = std::max(0.0, std::floor(std::min(largest, (width - (most - 1) * spacing) / most)));
    const qreal span = most * tile + (most - 1) * spacing;
    RowDrawing drawing;
    for (int rows = (players + most - 1) / most; rows <= players; ++rows) {
        // As few to a row as these rows need, so that they are as even as they may be.
        const int perRow = (players + rows - 1) / rows;
        if (rows > 1 && perRow == (players + rows - 2) / (rows - 1)) {
            continue;
        }
        const qreal across = perRow > 1 ? std::max(spacing, (span - perRow * tile) / (perRow - 1)) : spacing;
        const qreal room = tile + across - spacing - pad;
        QList<qreal> middles;
        for (int i = 0; i < count; ++i) {
            middles.append((i % perRow) * (tile + across) + tile / 2);
        }
        // The type steps down only where a word too wide for its tile finds no room that its neighbours leave, and
        // before the names take another row.
        for (int size = largestSize; size >= std::min(leastSize, largestSize); --size) {
            drawing = {.perRow = perRow, .tile = tile, .spacing = across, .nameSize = size};
            font.setPixelSize(size);
            for (int i = 0; i < count; ++i) {
                drawing.names.append(
                    std::min(LineWidth(names[i], font), std::max(room, NameRoom(names[i], font, 2))) + pad);
            }
            // Each row's names, spread apart where they must; each still reaches under the middle of its own tile.
            bool apart = true;
            for (int first = 0; first < count; first += perRow) {
                const int last = std::min(count, first + perRow);
                const QList<qreal> row = middles.mid(first, last - first);
                const QList<qreal> lefts = Spread(row, drawing.names.mid(first, last - first), width, spacing);
                for (int i = first; i < last; ++i) {
                    const qreal left = lefts[i - first];
                    const qreal name = drawing.names[i];
                    apart = apart && left <= middles[i] && middles[i] <= left + name && left + name <= width;
                    drawing.shifts.append(left + name / 2 - middles[i]);
                }
            }
            if (apart) {
                return drawing;
            }
        }
    }
    return drawing;
}

qreal PitchFit::FieldHeight(
    const QList<QPointF>& places, qreal width, qreal inset, QSizeF tile, qreal lowest, qreal highest, QSizeF label)
{
    qreal height = std::ceil(lowest);
    for (; height < highest; height += 1) {
        if (Apart(places, {width, height}, inset, tile, {tile.width() / 2, tile.height() / 2}, label)) {
            return height;
        }
    }
    return std::max(highest, lowest);
}

} // namespace tarnix
