#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <qqmlintegration.h>

namespace tarnix {

/// How a pitch draws its players now: its field, the tiles' width and each player's label, in the order of his place.
/// A player's tile stands on its centre with the label under it, as `PitchFit::TileWidth` lays them out.
struct PitchDrawing {
    Q_GADGET
    QML_VALUE_TYPE(pitchDrawing)
    Q_PROPERTY(qreal tile MEMBER tile)
    Q_PROPERTY(qreal span MEMBER span)
    Q_PROPERTY(int lines MEMBER lines)
    Q_PROPERTY(QList<qreal> rooms MEMBER rooms)
    Q_PROPERTY(QList<qreal> rowShifts MEMBER rowShifts)

public:
    bool operator==(const PitchDrawing&) const = default;

    QSizeF field;
    qreal tile = 0;
    /// How many times as wide as a tile a name may be at least, and on how many lines it is written.
    qreal span = 1;
    int lines = 1;
    /// Each name's room, as `PitchFit::LabelRooms` gives it.
    QList<qreal> rooms;
    /// How far each player's row of figures moves aside from the middle of his tile, where players stand so close
    /// that even the least tiles leave the rows meeting.
    QList<qreal> rowShifts;
    /// The labels as drawn, each in the room that its neighbours leave it.
    QList<QSizeF> labels;
    /// The labels in the least room that the tile width was found for: what the pitch keeps however its players
    /// stand.
    QList<QSizeF> leastLabels;
    /// The room that a player placed anew keeps from the others, so that two names never read as one.
    qreal gap = 0;
};

/// How a row of players, such as a bench, stands: how many to a row, how wide each is and the one size of all their
/// names' type, with where each name lies.
struct RowDrawing {
    Q_GADGET
    QML_VALUE_TYPE(rowDrawing)
    Q_PROPERTY(int perRow MEMBER perRow)
    Q_PROPERTY(qreal tile MEMBER tile)
    Q_PROPERTY(qreal spacing MEMBER spacing)
    Q_PROPERTY(int nameSize MEMBER nameSize)
    Q_PROPERTY(QList<qreal> shifts MEMBER shifts)

public:
    bool operator==(const RowDrawing&) const = default;

    int perRow = 1;
    qreal tile = 0;
    /// How far apart the tiles of a row stand.
    qreal spacing = 0;
    int nameSize = 0;
    /// Each name's width, as its label lays it out in the tile's width less the pad, and the pad.
    QList<qreal> names;
    /// How far each name moves aside from the middle of its tile to stay within the row's room.
    QList<qreal> shifts;
};

/// Sizes the players drawn on a pitch so that none covers another, whatever the formation. It has no state.
///
/// A player is a tile whose `anchor` (a point of the tile, from its top left) stands on his place. A place is given in
/// fractions of the room across and down, the room being the field less `inset` on every side; a tile never leaves
/// the field.
class PitchFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The widest tile, from `widest` down to `narrowest`, at which no two players overlap. A tile is square and stands
    /// on its centre; under it hangs a label `below` high and `labelSpan` times as wide as the tile, centred, or moved
    /// aside as far as it must to stay on the field.
    /// With `nameWidths` (each player's name on one line), a label is as wide as its name, at most the span; a
    /// wider name takes a second line of `lineHeight` under the first. Either way it is as wide as its name needs to be
    /// whole, at least its entry of `nameRooms` (as `NameRoom` gives it on those lines, in the least type that the
    /// name may take), and never narrower than `leastLabel`, such as a row of figures over the name.
    /// With `spots`, the places that the formation gave the same players, the tile is no wider than they allow: a
    /// player moved from his spot never makes the others grow, only shrink where they must. With `namesGiveWay` too,
    /// for players dropped at another size whose names no tile size keeps apart, the names give way across instead
    /// (`LabelRooms`), elided where they must: the tiles shrink from the formation's only where one would meet another,
    /// or the row `leastLabel` wide under it, as high as its label.
    Q_INVOKABLE static qreal TileWidth(const QList<QPointF>& places, QSizeF field, qreal widest, qreal narrowest,
        qreal below, qreal labelSpan = 1, qreal lineHeight = 0, const QList<qreal>& nameWidths = {},
        qreal leastLabel = 0, const QList<qreal>& nameRooms = {}, const QList<QPointF>& spots = {},
        bool namesGiveWay = false);
    /// How the starters at `places` are drawn on `field`: the first way of writing their names, widest first, at which
    /// the tiles need not be narrower than it allows, and the tiles' width and the names' rooms in it. A name may be
    /// twice, 1.6 times or 1.3 times as wide as its tile, on two lines, the tiles no narrower than `narrowest` or at
    /// the last `smallest`; then the same on one line. Where no way is, as for players dropped close together at
    /// another size, the first at which the tiles keep apart with the names giving way across (`TileWidth`). `spots`
    /// are the formation's places of the same players, `nameWidths` each name on one line and `nameRooms` its least
    /// room on two, in the largest type, `lineRooms` its room on one line in the least; a second line is `lineHeight`
    /// high under the `below` of a name's first, and `figures` is the row of figures over it, its left from the middle
    /// of its tile and its top from the tile's bottom, of which the width counts as a label's least. Names keep `gap`
    /// apart where they may (`LabelRooms`). Where even the least tiles leave a row of figures meeting another player's
    /// tile, row or name, it moves aside as little as keeps it clear, `gap` clear where it may be, no further than
    /// keeps the whole tile under it nor than the field or the row in its middle reaches (`RowShifts`). Where even then
    /// a picture covers another player's name, as for players dropped close together at another size, the tiles shrink
    /// on, a point at a time down to half the `narrowest`, until none does.
    Q_INVOKABLE static tarnix::PitchDrawing Starters(const QList<QPointF>& places, const QList<QPointF>& spots,
        QSizeF field, qreal widest, qreal narrowest, qreal smallest, qreal below, qreal lineHeight, QRectF figures,
        qreal gap, const QList<qreal>& nameWidths, const QList<qreal>& nameRooms, const QList<qreal>& lineRooms);
    /// How far each player's row of `figures`, as in `Starters`, moves aside, as `Starters` has it, in a drawing of
    /// tiles `tile` wide with these labels, each name `row` under the top of its label.
    [[nodiscard]] static QList<qreal> RowShifts(const QList<QPointF>& places, QSizeF field, qreal tile,
        const QList<QSizeF>& labels, QRectF figures, qreal row, qreal gap);
    /// The least height of an upright pitch `width` wide at which the narrowest tiles on the formation's `spots`, their
    /// names written the last way on two lines, each label as wide as the longest needs, stand apart; but never more
    /// than `highest`, the room that the screen gives the pitch, so that all eleven are seen at once: there the tiles
    /// shrink or the names take fewer lines, as `Starters` finds.
    Q_INVOKABLE static qreal LeastHeight(const QList<QPointF>& spots, qreal width, qreal highest, qreal narrowest,
        qreal below, qreal lineHeight, qreal figures, const QList<qreal>& nameRooms);
    /// Each player's label room, in the order of `places`, once the tiles are `tile` wide: at least `least`, the room
    /// that the tile width was found for, and as much more, up to his whole name on one line, as leaves every player
    /// apart, his label `gap` across from each of them, so that two names never read as one; never less than his
    /// entry of `nameRooms`, in which his name is whole, unless his whole name would meet another player's tile or name
    /// (the names alone count there, as they are written, not the row of figures over them): then the widest room
    /// down to `least` that keeps the gap, else that meets no one, in which the name is elided. Labels are as in
    /// `TileWidth`; the earlier players are widened first, and give way first.
    Q_INVOKABLE static QList<qreal> LabelRooms(const QList<QPointF>& places, QSizeF field, qreal tile, qreal below,
        qreal lineHeight, const QList<qreal>& nameWidths, qreal least, qreal leastLabel = 0,
        const QList<qreal>& nameRooms = {}, qreal gap = 0);
    /// The drawing of tiles `tile` wide whose labels are as in `TileWidth`, each in its entry of `rooms` and at
    /// least in `least`; a room narrower than the name's entry of `nameRooms` is one in which it is elided.
    Q_INVOKABLE static tarnix::PitchDrawing Drawing(QSizeF field, qreal tile, qreal below, qreal lineHeight,
        const QList<qreal>& nameWidths, const QList<qreal>& nameRooms, qreal leastLabel, const QList<qreal>& rooms,
        qreal least, qreal gap);
    /// Whether player `index`, his tile and his label, keeps `gap` from every other player's tile and label in the
    /// drawing, each label as `labels` has it.
    [[nodiscard]] static bool Clear(const QList<QPointF>& places, qsizetype index, QSizeF field, qreal tile,
        const QList<QSizeF>& labels, qreal gap = 0);
    /// The width that a text item gives `line` in `font`: its advance, and as far again as its last letter reaches
    /// past it, as a "y" does. Every name's room is measured so.
    Q_INVOKABLE static qreal LineWidth(const QString& line, const QFont& font);
    /// A player's name in `room`: whole on one line where it fits, else, where `lines` allows two, broken between its
    /// words as `NameBreaks` has them. A word is never split: a line still too long is elided.
    Q_INVOKABLE static QString NameLines(const QString& name, const QFont& font, qreal room, int lines);
    /// The width of a player's name on a pitch, in `room`: the name on one line in `font` and `pad`, at most the room,
    /// which is all that the pitch laid out for it, on one line or two. `NameLines` writes it in that width.
    Q_INVOKABLE static qreal NameBox(const QString& name, const QFont& font, qreal room, qreal pad);
    /// The least room in which `NameLines` writes the name whole on at most `lines` lines.
    Q_INVOKABLE static qreal NameRoom(const QString& name, const QFont& font, int lines);
    /// Whether a picture `beside` wide, with the spacing after it, leaves the name beside it in `room` the least room
    /// in which `NameLines` writes it whole on at most `lines` lines (`NameRoom`): a name breaks only between its
    /// words, so that its widest unbroken piece, such as a Japanese name's after its middle dot, must fit.
    Q_INVOKABLE static bool FitsBeside(const QString& name, const QFont& font, qreal room, qreal beside, int lines);
    /// The largest pixel size of `font`, from `largest` down to `least`, at which the name needs no more than `room`
    /// on at most `lines` lines; `least` where none is enough.
    Q_INVOKABLE static int FittingSize(const QString& name, QFont font, int lines, qreal room, int largest, int least);
    /// How `names`, in this order, stand in rows `width` wide and at least `spacing` apart: at most `most` to a row,
    /// tiles as wide as a full row allows and at most `largest`. Each name keeps on two lines within its tile's room,
    /// less `pad`; a word wider than that widens its name, which then takes room that its neighbours leave: names
    /// that would come nearer than `spacing` move aside, yet each stays under the middle of its own tile and within
    /// the width. All names take one size of type, the largest from `largestSize` down to `leastSize` at which they
    /// stand so, so that one long word makes no other name smaller where its neighbours leave it room. Where even the
    /// least type leaves them no way, the names take one more row, as evenly filled as they may be, whose tiles keep
    /// their size and spread over the full row's width.
    Q_INVOKABLE static tarnix::RowDrawing Rows(const QStringList& names, QFont font, qreal width, qreal spacing,
        qreal largest, int most, int largestSize, int leastSize, qreal pad);
    /// The lowest field height, from `lowest` up to `highest`, at which tiles of `tile` size, standing on their
    /// centre, do not overlap, nor the `label` centred under each, as in `Apart`.
    Q_INVOKABLE static qreal FieldHeight(const QList<QPointF>& places, qreal width, qreal inset, QSizeF tile,
        qreal lowest, qreal highest, QSizeF label = {});

    /// Whether the players stand apart on a field of this size: each a tile with an optional `label` centred under it.
    [[nodiscard]] static bool Apart(
        const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile, QPointF anchor, QSizeF label = {});
    /// The same with a label of its own for each player, in the order of `places`.
    [[nodiscard]] static bool Apart(const QList<QPointF>& places, QSizeF field, qreal inset, QSizeF tile,
        QPointF anchor, const QList<QSizeF>& labels);
};

} // namespace tarnix
