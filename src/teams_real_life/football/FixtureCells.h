#pragma once

#include "teams_real_life/football/FootballRecords.h"

#include <QColor>
#include <QDateTime>
#include <QTimeZone>

namespace tarnix {

enum class CellType { VALID, FOR_ROW_COMPLETION, IN_ROW_SEPARATING_CATEGORIES };

struct CategoryModel2;

/// One cell of the fixtures grid: a match, or a cell of a category's header row or of the filling of its last row.
struct CellModel2 {
    const CategoryModel2* parentCategory = nullptr;
    int id = -1;
    QString status;
    CellType type = CellType::VALID;
    QString homeTeam;
    QString awayTeam;
    int homeTeamID = 0;
    int awayTeamID = 0;
    QString leagueName;
    /// The local kick-off, as the en-US culture writes it.
    QString date;
    /// 0 for a match without a score.
    int goalsHome = 0;
    int goalsAway = 0;
    QColor wldColor;
    QString wld;
    /// What the list is sorted by.
    QDateTime kickOff;
};

struct CategoryModel2 {
    QString name;
    std::vector<CellModel2> items;
};

/// The win, draw or loss of the viewed team, and the colour of its marker.
struct FixtureMarker {
    bool operator==(const FixtureMarker&) const = default;

    QString wld;
    QColor wldColor;
};

[[nodiscard]] bool IsInProgress(const QString& status);
/// A match status as the current language says it; one that is not known shows as the service sent it.
[[nodiscard]] QString StatusText(const QString& status);
[[nodiscard]] bool IsFinished(const QString& status);

/// No letter for a match that has not started, for one without a score, and for one of two other teams.
[[nodiscard]] FixtureMarker SetWLDT(const QString& status, int homeTeamID, int awayTeamID, std::optional<int> goalsHome,
    std::optional<int> goalsAway, int teamViewed);

/// The instant of an ISO 8601 date and time with its offset, and how it reads in `zone` ("M/d/yyyy h:mm:ss AM").
/// An empty text for a date that cannot be read.
struct KickOff {
    QDateTime instant;
    QString text;
};
[[nodiscard]] KickOff ParseDate(const QString& iso, const QTimeZone& zone);

/// The matches of a fixtures body as cells, earliest first.
[[nodiscard]] std::vector<CellModel2> FixtureCells(const fixtures::Root& body, int teamViewed, const QTimeZone& zone);

/// Each category starts with a full row of `n` header cells and ends with filler cells up to a full row.
[[nodiscard]] std::vector<CellModel2> ConvertCategoriesToListOfItemModels(
    int n, const std::vector<CategoryModel2>& categories);

} // namespace tarnix
