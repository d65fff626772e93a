/*
 * Lays the fixtures of all categories out as one flat list of cells, cut into rows of equal width.
 * New categories and a new width both pass through `ResetData`, which rebuilds the cells, hands
 * each row its share in a model of its own and then resets the outer model. `data` gives the view
 * a row's heading and that inner model.
 */
#include "teams_real_life/football/FixtureCategoryGrid.h"

namespace tarnix {

FixtureRowCells::FixtureRowCells()
    : Records<GridCell>({
        {"cellIndex", [](const GridCell& c) { return c.index; }},
        {"valid", [](const GridCell& c) { return c.cell.type == CellType::VALID; }},
        {"league", [](const GridCell& c) { return c.cell.leagueName; }},
        {"homeTeam", [](const GridCell& c) { return c.cell.homeTeam; }},
        {"awayTeam", [](const GridCell& c) { return c.cell.awayTeam; }},
        {"homeScore", [](const GridCell& c) { return QString::number(c.cell.goalsHome); }},
        {"awayScore", [](const GridCell& c) { return QString::number(c.cell.goalsAway); }},
        {"homeStrong", [](const GridCell& c) { return c.cell.goalsHome > c.cell.goalsAway; }},
        {"awayStrong", [](const GridCell& c) { return c.cell.goalsAway > c.cell.goalsHome; }},
        {"date", [](const GridCell& c) { return c.cell.date; }},
        {"status", [](const GridCell& c) { return StatusText(c.cell.status); }},
        {"wld", [](const GridCell& c) { return c.cell.wld; }},
        {"wldColor",
            [](const GridCell& c) {
                // Headings and fillers get a colour with zero alpha, so nothing is drawn for them.
                // The colour of a match keeps its alpha through `HexArgb`.
                return c.cell.type == CellType::VALID ? c.cell.wldColor.name(QColor::HexArgb) : QString("#00000000");
            }},
        {"opens", [](const GridCell& c) { return IsInProgress(c.cell.status) || IsFinished(c.cell.status); }},
    })
{
}

void FixtureCategoryGrid::GetFixtures(std::vector<CategoryModel2> categories)
{
    // The categories are kept so that a change of width can lay them out again without a new
    // request.
    _Categories = std::move(categories);
    ResetData();
}

void FixtureCategoryGrid::SetCellsPerRow(int n)
{
    // The width is a divisor in `ResetData` and `rowCount`, so it must never be 0.
    n = std::max(n, 1);
    if (n != _LastKnownNumberOfCellsPerGroup) {
        _LastKnownNumberOfCellsPerGroup = n;
        // The cells are laid out anew before the signal, so whoever reacts to it already finds
        // rows of the new width.
        ResetData();
        emit cellsPerRowChanged();
    }
}

int FixtureCategoryGrid::MatchCount() const
{
    return static_cast<int>(std::ranges::count(cells, CellType::VALID, &CellModel2::type));
}

void FixtureCategoryGrid::ResetData()
{
    std::vector<CellModel2> newCells
        = ConvertCategoriesToListOfItemModels(_LastKnownNumberOfCellsPerGroup, _Categories);
    const std::size_t n = _LastKnownNumberOfCellsPerGroup;
    // Nine cells at a width of 3 make three rows, and row 1 holds cells 3 to 5. The division
    // rounds down, so the conversion has to fill up the last row of each category.
    const std::size_t rows = newCells.size() / n;
    // Row models are only added, never removed, so a pointer that the view got from `data` stays
    // valid when the grid shrinks.
    while (rowCells.size() < rows) {
        rowCells.push_back(std::make_unique<FixtureRowCells>());
    }
    for (std::size_t row = 0; row < rowCells.size(); ++row) {
        std::vector<GridCell> own;
        // For a row model beyond the new count, `row < rows` fails at once and the model is
        // emptied.
        for (std::size_t i = row * n; row < rows && i < (row + 1) * n; ++i) {
            // The index counts through the whole grid: at a width of 3, row 2 starts with 6.
            own.push_back({static_cast<int>(i), newCells[i]});
        }
        rowCells[row]->Replace(std::move(own));
    }
    // This comes after the row models are filled, because `newCells` is moved away here and
    // because the view may ask `data` for the new rows as soon as they exist.
    ReplaceRows(
        static_cast<int>(rows), [this] { cells.clear(); }, [&] { cells = std::move(newCells); });
    emit contentChanged();
}

int FixtureCategoryGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::ssize(cells) / _LastKnownNumberOfCellsPerGroup);
}

QVariant FixtureCategoryGrid::data(const QModelIndex& index, int role) const
{
    const std::size_t first = static_cast<std::size_t>(index.row()) * _LastKnownNumberOfCellsPerGroup;
    // An invalid index has row -1, which makes `first` meaningless, so validity is tested before
    // `first` is used.
    if (!index.isValid() || first >= cells.size()) {
        return {};
    }
    const CellModel2& lead = cells[first];
    if (role == HeaderRole) {
        // The first cell speaks for its row: only a row that starts with a separating cell has a
        // heading, the others give an empty one.
        return lead.type == CellType::IN_ROW_SEPARATING_CATEGORIES && lead.parentCategory ? lead.parentCategory->name
                                                                                          : QString();
    }
    if (role != CellsRole) {
        return {};
    }
    return QVariant::fromValue<QObject*>(rowCells.at(static_cast<std::size_t>(index.row())).get());
}

QHash<int, QByteArray> FixtureCategoryGrid::roleNames() const
{
    return {{HeaderRole, "header"}, {CellsRole, "cells"}};
}

} // namespace tarnix
