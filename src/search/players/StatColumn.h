#pragma once

#include <QString>

#include <vector>

namespace tarnix {

/// A column of the player table, which may have a twin for the level cap.
struct StatColumn {
    [[nodiscard]] const QString& Name(bool maxStats) const
    {
        return maxStats && !maxStatColumnName.isEmpty() ? maxStatColumnName : normalColumnName;
    }
    [[nodiscard]] QString Label() const;

    QString normalColumnName;
    QString maxStatColumnName = {};
};

/// The 30 columns that the result table can show.
[[nodiscard]] const std::vector<StatColumn>& TableColumns();
/// The 51 sort keys.
[[nodiscard]] const std::vector<StatColumn>& CreateSortOrderList();

} // namespace tarnix
