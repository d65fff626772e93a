#pragma once

#include <QList>
#include <QStringView>

namespace tarnix {

/// A place where a name may go on to a second line: the first line ends at `end`, the second starts at `start`, and
/// the spaces between them show on neither.
struct NameBreak {
    qsizetype end = 0;
    qsizetype start = 0;

    bool operator==(const NameBreak&) const = default;
};

/// Where `name` may break over two lines, in order: only between its words, at a space or an ideographic space, after
/// a middle dot ("・", "･"), an equals sign ("=", "＝", "゠") or a hyphen between two letters, each of which stays on
/// the first line. A word is never split, so that a name of one word has none: kana and kanji, which a text item
/// would break between any two of them, keep together.
[[nodiscard]] QList<NameBreak> NameBreaks(QStringView name);

} // namespace tarnix
