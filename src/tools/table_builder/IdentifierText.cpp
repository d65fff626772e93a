/*
 * Converts between lists of player identifiers and their text form, in which one blank follows
 * each number. Parsing is strict and all or nothing: the first bad piece throws, and no partial
 * list is returned.
 */
#include "tools/table_builder/IdentifierText.h"

#include <QStringList>

#include <stdexcept>

namespace tarnix {

PlayerId ParseIdentifier(const QString& piece, IdentifierRange range)
{
    const auto digits = piece.startsWith('-') ? QStringView(piece).sliced(1) : QStringView(piece);
    // Checked by hand because `toLongLong` would also take a plus sign or surrounding blanks. A
    // lone "-" leaves no digits and is refused.
    bool valid = !digits.isEmpty() && std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
    // `toLongLong` clears `valid` when the number does not fit 64 bits. "2147483648" does fit, and
    // fails only against the bounds of `identifiers32`.
    const PlayerId id = valid ? piece.toLongLong(&valid) : 0;
    if (!valid || id < range.lowest || id > range.highest) {
        throw std::invalid_argument("\"" + piece.toStdString() + "\" is not a player identifier from "
            + std::to_string(range.lowest) + " to " + std::to_string(range.highest));
    }
    return id;
}

std::vector<PlayerId> ParseIdentifierText(const QString& text, IdentifierRange range)
{
    const QString body = text.endsWith(' ') ? text.chopped(1) : text;
    if (body.isEmpty()) {
        throw std::invalid_argument("the list of player identifiers is empty");
    }
    std::vector<PlayerId> ids;
    // `split` keeps empty pieces, so "7  9" gives "7", "" and "9", and the middle one throws.
    for (const QString& piece : body.split(' ')) {
        ids.push_back(ParseIdentifier(piece, range));
    }
    return ids;
}

QString IdentifierText(const std::vector<PlayerId>& ids)
{
    QString text;
    for (const PlayerId id : ids) {
        text += QString::number(id) + ' ';
    }
    return text;
}

} // namespace tarnix
