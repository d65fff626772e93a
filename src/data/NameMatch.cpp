#include "data/NameMatch.h"

namespace tarnix {

NameMatch::NameMatch(const QStringList& columns, const QString& text)
{
    // Longer than any name, and far below SQLite's limit for a pattern.
    constexpr int longest = 200;
    const QString pattern = '%' + text.left(longest) + '%';
    values.emplace_back(pattern);
    // LIKE ignores case in ASCII letters only, so "müller" needs two forms to find both "Müller" and "MÜLLER".
    if (std::ranges::any_of(pattern, [](QChar letter) { return letter.unicode() > 0x7F && letter.isLower(); })) {
        values.emplace_back(pattern.toUpper());
    }
    QStringList tests;
    for (const QString& column : columns) {
        for (std::size_t form = 1; form <= values.size(); ++form) {
            tests.append(QString("%1 LIKE ?%2").arg(column).arg(form));
        }
    }
    test = '(' + tests.join(" OR ") + ')';
}

} // namespace tarnix
