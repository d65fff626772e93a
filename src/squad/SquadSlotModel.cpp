/*
 * Tells the views which slots changed and builds a slot's view afresh through `describe` whenever
 * its row is read, so nothing is cached here.
 */
#include "squad/SquadSlotModel.h"

namespace tarnix {

void SquadSlotModel::Changed(int index)
{
    emit dataChanged(createIndex(index, 0), createIndex(index, 0));
}

void SquadSlotModel::ChangedAll()
{
    // Both ends of the range are inclusive, hence the minus one.
    emit dataChanged(createIndex(0, 0), createIndex(squadSlotCount - 1, 0));
}

QVariant SquadSlotModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::UserRole) {
        return {};
    }
    return QVariant::fromValue(describe(index.row()));
}

} // namespace tarnix
