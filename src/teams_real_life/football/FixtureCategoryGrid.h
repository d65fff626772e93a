#pragma once

#include "teams_real_life/football/FixtureCells.h"
#include "teams_real_life/football/RecordRows.h"

#include <qqmlintegration.h>

namespace tarnix {

/// A cell of the grid with its index among all cells.
struct GridCell {
    int index = 0;
    CellModel2 cell;
};

/// The cells of one row of the grid: rows of `cellIndex`, `valid` (false for the cells of a header and the fillers),
/// `league`, `homeTeam`, `awayTeam`, `homeScore`, `awayScore`, `homeStrong`, `awayStrong`, `date`, `status` (in the
/// current language), `wld`, `wldColor` and `opens` (a tap opens the match).
class FixtureRowCells : public Records<GridCell> {
public:
    FixtureRowCells();
};

/// The fixtures as rows of `cellsPerRow` cells, for a list that makes views only for the rows in sight. A row that
/// begins a category carries its `header`; its `cells` are a `FixtureRowCells`.
class FixtureCategoryGrid : public tarnix::RowList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fixtures screen owns it")
    Q_PROPERTY(int cellsPerRow READ CellsPerRow WRITE SetCellsPerRow NOTIFY cellsPerRowChanged)
    Q_PROPERTY(int matchCount READ MatchCount NOTIFY contentChanged)

public:
    enum Role { HeaderRole = Qt::UserRole, CellsRole };

    /// Replaces the content (`ResetData`).
    void GetFixtures(std::vector<CategoryModel2> categories);
    /// The header and filler cells are made anew for the new width.
    void SetCellsPerRow(int n);

    [[nodiscard]] int CellsPerRow() const { return _LastKnownNumberOfCellsPerGroup; }
    [[nodiscard]] int MatchCount() const;
    [[nodiscard]] const std::vector<CellModel2>& Data() const { return cells; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void cellsPerRowChanged();
    void contentChanged();

private:
    void ResetData();
    std::vector<CellModel2> cells;
    /// One for each row shown, kept for the next content, so that a view never holds one that is gone.
    std::vector<std::unique_ptr<FixtureRowCells>> rowCells;
    std::vector<CategoryModel2> _Categories;
    int _LastKnownNumberOfCellsPerGroup = 1;
};

} // namespace tarnix
