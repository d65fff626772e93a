/*
 * Presents a flat list model as a grid, through one model that counts the rows and another that
 * exposes the entries of a single row. Both follow the source's signals and recompute their size
 * with `Fit`; their `Refit` then adds or removes rows only at the end. `GridRow` also reports
 * changed data, and while pooled it merely notes in `behind` that it has to catch up.
 */
#include "ui/GridRows.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tarnix {
namespace {

/// Calls `follow` with the first row that moved at every change of `source`'s rows, for as long as `receiver` lives.
void Follow(QAbstractItemModel* source, QObject* receiver, const std::function<void(int start)>& follow)
{
    const auto from = [follow](const QModelIndex&, int start, int) { follow(start); };
    QObject::connect(source, &QAbstractItemModel::rowsInserted, receiver, from);
    QObject::connect(source, &QAbstractItemModel::rowsRemoved, receiver, from);
    // Moves, resets and layout changes may touch any row, so they count as a change from row 0.
    QObject::connect(source, &QAbstractItemModel::rowsMoved, receiver, [follow] { follow(0); });
    QObject::connect(source, &QAbstractItemModel::modelReset, receiver, [follow] { follow(0); });
    QObject::connect(source, &QAbstractItemModel::layoutChanged, receiver, [follow] { follow(0); });
}

int Entries(const QAbstractItemModel* source)
{
    return source ? source->rowCount({}) : 0;
}

} // namespace

void GridRows::SetSource(QAbstractItemModel* model)
{
    if (model == source) {
        return;
    }
    if (source) {
        disconnect(source, nullptr, this, nullptr);
    }
    source = model;
    if (source) {
        // The position is ignored, because a grid row's only data is `row * columns`, which no
        // change of the source alters.
        Follow(source, this, [this](int) { Refit(); });
    }
    Relayout();
    emit sourceChanged();
}

void GridRows::SetColumns(int count)
{
    count = std::max(1, count);
    if (count == columns) {
        return;
    }
    columns = count;
    Relayout();
    emit columnsChanged();
}

QVariant GridRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows || role != FirstRole) {
        return {};
    }
    return index.row() * columns;
}

int GridRows::Fit() const
{
    // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows. `SetColumns` keeps the divisor
    // at one or more.
    return (Entries(source) + columns - 1) / columns;
}

void GridRows::Refit()
{
    const int fit = Fit();
    if (fit < rows) {
        beginRemoveRows({}, fit, rows - 1);
        rows = fit;
        endRemoveRows();
    } else if (fit > rows) {
        beginInsertRows({}, rows, fit - 1);
        rows = fit;
        endInsertRows();
    }
}

void GridRows::Relayout()
{
    // A new column count changes the `first` value of the rows, so a mere change of length would
    // not be enough.
    beginResetModel();
    rows = Fit();
    endResetModel();
}

void GridRow::SetSource(QAbstractItemModel* model)
{
    if (model == source) {
        return;
    }
    if (source) {
        // Drops every connection from the old source at once, `dataChanged` included.
        disconnect(source, nullptr, this, nullptr);
    }
    beginResetModel();
    source = model;
    size = Fit();
    endResetModel();
    if (source) {
        Follow(source, this, [this](int start) { Shifted(start); });
        connect(source, &QAbstractItemModel::dataChanged, this, &GridRow::Changed);
    }
    emit sourceChanged();
}

void GridRow::SetFirst(int row)
{
    if (row == first) {
        return;
    }
    first = row;
    if (pooled) {
        behind = true;
    } else {
        Refit(0);
    }
    emit firstChanged();
}

void GridRow::SetColumns(int count)
{
    count = std::max(1, count);
    if (count == columns) {
        return;
    }
    columns = count;
    if (pooled) {
        behind = true;
    } else {
        // The entries kept are the same.
        Refit(size);
    }
    emit columnsChanged();
}

void GridRow::SetPooled(bool waiting)
{
    if (waiting == pooled) {
        return;
    }
    pooled = waiting;
    // `pooled` is already false here; otherwise `Shifted` would only set `behind` again. Several
    // changes made while pooled lead to this one update.
    if (!pooled && std::exchange(behind, false)) {
        Shifted(0);
    }
    emit pooledChanged();
}

QVariant GridRow::data(const QModelIndex& index, int role) const
{
    if (!source || !index.isValid() || index.row() >= size) {
        return {};
    }
    return source->data(source->index(first + index.row(), 0), role);
}

QHash<int, QByteArray> GridRow::roleNames() const
{
    return source ? source->roleNames() : QHash<int, QByteArray> {};
}

int GridRow::Fit() const
{
    // With 10 entries, 3 columns and `first` at 9, one entry is left. A `first` beyond the end
    // gives a negative difference, which becomes 0.
    return std::clamp(Entries(source) - first, 0, columns);
}

void GridRow::Refit(int changedFrom)
{
    const int fit = Fit();
    // Entries that were there before and still are. Those just inserted are left out of
    // `dataChanged`, since views read them anyway.
    const int kept = std::min(fit, size);
    if (fit < size) {
        beginRemoveRows({}, fit, size - 1);
        size = fit;
        endRemoveRows();
    } else if (fit > size) {
        beginInsertRows({}, size, fit - 1);
        size = fit;
        endInsertRows();
    }
    if (changedFrom < kept) {
        emit dataChanged(index(changedFrom), index(kept - 1));
    }
}

void GridRow::Shifted(int start)
{
    if (pooled) {
        behind = true;
    } else if (first < Entries(source)) {
        // A change at source row 5 leaves the first two entries of a row that starts at 3 as they
        // were. A change before `first` shifts all of them.
        Refit(std::max(0, start - first));
    }
}

void GridRow::Changed(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (pooled) {
        behind = true;
        return;
    }
    // Cuts the changed range down to this row's entries: with `first` 6 and `size` 3, source rows
    // 7 to 20 become 1 to 2. Where they do not overlap, or the row is empty, `from` exceeds `to`
    // and nothing is emitted.
    const int from = std::max(topLeft.row(), first) - first;
    const int to = std::min(bottomRight.row(), first + size - 1) - first;
    if (from <= to) {
        emit dataChanged(index(from), index(to), roles);
    }
}

} // namespace tarnix
