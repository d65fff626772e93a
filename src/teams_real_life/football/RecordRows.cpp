/*
 * Maps a list of records onto Qt's model interface: field i of a row is served under role
 * Qt::UserRole + i, with the name held at that position.
 */
#include "teams_real_life/football/RecordRows.h"

namespace tarnix {

RecordRows::RecordRows(std::vector<QByteArray> fieldNames)
    : fieldNames(std::move(fieldNames))
{
}

int RecordRows::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : Count();
}

QVariant RecordRows::data(const QModelIndex& index, int role) const
{
    const int field = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= Count() || field < 0 || field >= std::ssize(fieldNames)) {
        return {};
    }
    return Field(index.row(), field);
}

QHash<int, QByteArray> RecordRows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        names.insert(Qt::UserRole + static_cast<int>(i), fieldNames[i]);
    }
    return names;
}

} // namespace tarnix
