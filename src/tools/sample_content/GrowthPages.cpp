/*
 * Turns the player database into plain text figures and builds a web page for one card from them.
 * `GrowthFigures` writes a line per card; `GrowthPage` finds the line by identifier, computes the
 * abilities for each level and puts them into a script as arrays. The two share the line layout
 * without a common definition, so a change to the fields in one needs the same change in the
 * other.
 */
#include "tools/sample_content/GrowthPages.h"

#include "data/Player.h"
#include "platform/DatabaseManager.h"
#include "ratings/OverallRatingCalculator.h"

namespace tarnix {
namespace {

/// The page gives the highest level in two digits.
constexpr int highestLevel = 99;

QString Array(const std::vector<int>& values)
{
    QStringList texts;
    for (const int value : values) {
        texts.append(QString::number(value));
    }
    return '[' + texts.join(',') + ']';
}

} // namespace

QByteArray GrowthFigures(const QString& database)
{
    DatabaseManager cards;
    cards.Open(database, DatabaseManager::Access::ReadOnly);
    QByteArray figures;
    for (const Player& card : cards.Query<Player>("SELECT * FROM `player export`")) {
        // Five leading fields, then two for each ability: its present value and its maximum.
        QStringList fields {QString::number(card.PlayerID), QString::number(card.LevelCap),
            QString::number(static_cast<int>(card.RegisteredPosition)), QString::number(card.Height),
            QString::number(card.abilities[Ability::WeakFootAccuracy])};
        for (const Ability ability : allAbilities) {
            fields << QString::number(card.abilities[ability]) << QString::number(card.maxAbilities[ability]);
        }
        figures += fields.join(' ').toUtf8() + '\n';
    }
    return figures;
}

std::optional<QByteArray> GrowthPage(const QByteArray& figures, PlayerId id)
{
    // The space ends the number, so that a search for 10 does not find 101. The line break in the
    // search below guards the front in the same way.
    const QByteArray key = QByteArray::number(id) + ' ';
    qsizetype start = 0;
    if (!figures.startsWith(key)) {
        start = figures.indexOf('\n' + key);
        if (start < 0) {
            return std::nullopt;
        }
        // Steps over the line break that was part of the match.
        ++start;
    }
    const qsizetype end = figures.indexOf('\n', start);
    const QList<QByteArray> fields = figures.sliced(start, (end < 0 ? figures.size() : end) - start).split(' ');
    constexpr int leading = 5;
    // The fields are read by index from here on, so a line of another length is treated like an
    // unknown card.
    if (fields.size() != leading + 2 * std::ssize(allAbilities)) {
        return std::nullopt;
    }
    const int cap = std::clamp(fields[1].toInt(), 1, highestLevel);
    const auto position = static_cast<Position>(fields[2].toInt());
    const int height = fields[3].toInt();

    // Row by row: the level, the overall, the progress points, weak-foot accuracy, then the abilities in the order of
    // the screens. Each row runs from level 0, which repeats level 1, to the cap.
    std::vector<std::vector<int>> rows(4 + allAbilities.size());
    for (int level = 0; level <= cap; ++level) {
        Abilities stats;
        for (const Ability ability : allAbilities) {
            const int base = fields[leading + 2 * static_cast<int>(ability)].toInt();
            const int atCap = std::max(base, fields[leading + 2 * static_cast<int>(ability) + 1].toInt());
            // With base 60, maximum 80 and cap 21, level 11 gives 60 + 20 * 10 / 20 = 70.
            // Multiplying first keeps the integer division exact at the cap; a cap of 1 is handled
            // apart as it would divide by zero.
            stats[ability] = cap == 1 ? base : base + (atCap - base) * (std::max(level, 1) - 1) / (cap - 1);
        }
        // Weak-foot accuracy does not grow, so every level gets the stored value.
        stats[Ability::WeakFootAccuracy] = fields[4].toInt();
        rows[0].push_back(level);
        rows[1].push_back(Overall(stats, position, height));
        // Two points for each level after the first: level 10 has 18, levels 0 and 1 have none.
        rows[2].push_back(std::max(2 * level - 2, 0));
        rows[3].push_back(stats[Ability::WeakFootAccuracy]);
        for (std::size_t row = 0; row < allAbilities.size(); ++row) {
            rows[4 + row].push_back(stats[displayedAbilities[row]]);
        }
    }
    QStringList arrays;
    for (const std::vector<int>& row : rows) {
        arrays.append(Array(row));
    }

    QString page = "<!DOCTYPE html>\n<html><head><title>Player growth</title>\n";
    for (const char* name : {"site", "menu", "search", "ads", "consent", "charts", "tables", "share"}) {
        page += QString("<script src=\"/static/%1.js\"></script>\n").arg(name);
    }
    page += "</head><body>\n<div id=\"growth\"></div>\n";
    page += "<script>var stats = [" + arrays.join(',') + "];</script>\n";
    // Pads the level to two digits, so a cap of 7 is written as `07`.
    page += QString("<script>var player = {maxLevel: \"%1\", id: %2};</script>\n").arg(cap, 2, 10, QChar('0')).arg(id);
    page += "<script>drawGrowth(stats, player);</script>\n</body></html>\n";
    return page.toUtf8();
}

} // namespace tarnix
