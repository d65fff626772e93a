/*
 * Swaps the rows inside Qt's begin and end calls, by which a view follows the change.
 */
#include "ui/RowList.h"

namespace tarnix {

void RowList::ReplaceRows(int count, const std::function<void()>& clear, const std::function<void()>& fill)
{
    const int before = rowCount({});
    if (count >= before) {
        beginResetModel();
        clear();
        fill();
        endResetModel();
        emit rowsReplaced();
        return;
    }
    // From 5 rows to 2, rows 2 to 4 go; an equal count was reset above.
    beginRemoveRows({}, count, before - 1);
    clear();
    fill();
    endRemoveRows();
    if (count > 0) {
        emit dataChanged(index(0), index(count - 1));
    }
    emit rowsReplaced();
}

} // namespace tarnix
