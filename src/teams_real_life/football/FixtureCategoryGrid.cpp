#include "teams_real_life/football/FixtureCategoryGrid.h"

namespace tarnix {

void FixtureCategoryGrid::GetFixtures(std::vector<CategoryModel2> categories)
{
    _Categories = std::move(categories);
    ResetData();
}

void FixtureCategoryGrid::SetCellsPerRow(int n)
{
    n = std::max(n, 1);
    if (n != _LastKnownNumberOfCellsPerGroup) {
        _LastKnownNumberOfCellsPerGroup = n;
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
    ReplaceRows(
        static_cast<int>(newCells.size()), [this] { cells.clear(); }, [&] { cells = std::move(newCells); });
    emit contentChanged();
}

int FixtureCategoryGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::ssize(cells) / _LastKnownNumberOfCellsPerGroup);
}

QVariant FixtureCategoryGrid::data(const QModelIndex& index, int role) const
{
    const std::size_t first = static_cast<std::size_t>(index.row()) * _LastKnownNumberOfCellsPerGroup;
    if (!index.isValid() || first >= cells.size()) {
        return {};
    }
    const CellModel2& lead = cells[first];
    if (role == HeaderRole) {
        return lead.type == CellType::IN_ROW_SEPARATING_CATEGORIES && lead.parentCategory ? lead.parentCategory->name
                                                                                          : QString();
    }
    if (role != CellsRole) {
        return {};
    }
    QVariantList row;
    for (std::size_t i = first; i < first + _LastKnownNumberOfCellsPerGroup && i < cells.size(); ++i) {
        QVariantMap cell = CellView(cells[i]);
        cell.insert("index", static_cast<int>(i));
        row.append(cell);
    }
    return row;
}

QVariantMap FixtureCategoryGrid::CellView(const CellModel2& cell)
{
    if (cell.type != CellType::VALID) {
        return {{"valid", false}};
    }
    return {{"valid", true}, {"league", cell.leagueName}, {"homeTeam", cell.homeTeam}, {"awayTeam", cell.awayTeam},
        {"homeScore", QString::number(cell.goalsHome)}, {"awayScore", QString::number(cell.goalsAway)},
        {"homeStrong", cell.goalsHome > cell.goalsAway}, {"awayStrong", cell.goalsAway > cell.goalsHome},
        {"date", cell.date}, {"status", cell.status}, {"wld", cell.wld}, {"wldColor", cell.wldColor},
        {"opens", IsInProgress(cell.status) || IsFinished(cell.status)}};
}

QHash<int, QByteArray> FixtureCategoryGrid::roleNames() const
{
    return {{HeaderRole, "header"}, {CellsRole, "cells"}};
}

} // namespace tarnix
