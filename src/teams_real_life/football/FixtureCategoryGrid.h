#pragma once

#include "teams_real_life/football/FixtureCells.h"
#include "ui/RowList.h"

#include <qqmlintegration.h>

namespace tarnix {

/// The fixtures as rows of `cellsPerRow` cells, for a list that makes views only for the rows in sight. A row that
/// begins a category carries its `header`; its `cells` are maps of what a cell shows, with `valid` false for fillers.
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
    [[nodiscard]] static QVariantMap CellView(const CellModel2& cell);

    std::vector<CellModel2> cells;
    std::vector<CategoryModel2> _Categories;
    int _LastKnownNumberOfCellsPerGroup = 1;
};

} // namespace tarnix
