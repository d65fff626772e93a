#include "search/filters/NameField.h"

#include "platform/DatabaseManager.h"

namespace tarnix {
namespace {

constexpr int mostSuggestions = 12;
/// Longer than any name, and far below SQLite's limit for a pattern.
constexpr int longestPattern = 200;

struct Source {
    QString select;
    QStringList matchedColumns;
    QString order;
};

QString Statement(NameField::Kind kind)
{
    static const Source sources[] = {
        {"Name, TeamId FROM teams", {"AccentedName", "Name", "NameJapanese"}, ""},
        {"LeagueName, IdCompetition FROM Regulation", {"LeagueName", "LeagueNameAccented"},
            "ORDER BY IdCompetition DESC"},
        {"CountryName, CountryID FROM CountryBin", {"CountryName"}, "ORDER BY CountryID DESC"},
    };
    const Source& source = sources[static_cast<int>(kind)];
    QStringList tests;
    for (const QString& column : source.matchedColumns) {
        tests << column + " LIKE ?1" << column + " LIKE ?2";
    }
    return QString("SELECT DISTINCT %1 WHERE %2 %3 LIMIT ?3").arg(source.select, tests.join(" OR "), source.order);
}

} // namespace

NameField::NameField(DatabaseManager& database, Kind kind)
    : database(database)
    , kind(kind)
{
}

void NameField::Edit(const QString& typed)
{
    text = typed;
    suggestions.clear();
    if (!text.isEmpty()) {
        // LIKE ignores case in ASCII letters only, so an accented one is tried in both forms.
        const QString pattern = '%' + text.left(longestPattern) + '%';
        const auto names
            = database.QueryColumn<QString>(Statement(kind), {pattern, pattern.toUpper(), mostSuggestions});
        suggestions = QStringList(names.begin(), names.end());
    }
    emit changed();
}

void NameField::Fill(const QString& name)
{
    text = name;
    HideSuggestions();
}

void NameField::HideSuggestions()
{
    suggestions.clear();
    emit changed();
}

} // namespace tarnix
