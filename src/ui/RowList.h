#pragma once

#include <QAbstractListModel>
#include <qqmlintegration.h>

#include <functional>

namespace tarnix {

/// A list model whose rows are swapped all at once. Fewer rows come by removing the surplus from the end and changing
/// the rest; more come by a reset. Either way `rowsReplaced` follows, at which a view goes back to its start, as after
/// a reset. A view over it builds no rows ahead of its edge (`cacheBuffer: 0`): Qt 6.4 forgets a row that is removed
/// while it is being built in the background, and later cancels it by its old index, warning "DelegateModel::cancel:
/// index out range".
class RowList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

signals:
    void rowsReplaced();

protected:
    /// `clear` leaves no row, and `fill` brings `count` new ones.
    void ReplaceRows(int count, const std::function<void()>& clear, const std::function<void()>& fill);
};

} // namespace tarnix
