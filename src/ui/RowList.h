#pragma once

#include <QAbstractListModel>
#include <qqmlintegration.h>

#include <functional>

namespace tarnix {

/// A list model whose rows are swapped all at once. After a reset a list view cancels the row that it was still
/// building in the background by its old index, at which Qt 6.4 warns "DelegateModel::cancel: index out range" when
/// the new rows are fewer. So fewer rows come by removing the surplus from the end and changing the rest; more come by
/// a reset. Either way `rowsReplaced` follows, at which a view goes back to its start, as after a reset.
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
