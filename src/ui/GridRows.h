#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <qqmlintegration.h>

namespace tarnix {

/// The rows of a grid over a list model, `columns` entries to a row, for a list view whose rows each show theirs
/// through a `GridRow`. A list view reuses the rows that scroll out for those that scroll in, where Qt 6.4's grid view
/// builds every cell anew. Rows come and go at the end as the source's entries do; other columns lay them out anew.
class GridRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns NOTIFY columnsChanged)

public:
    enum Role {
        /// The source's row of the row's first entry.
        FirstRole = Qt::UserRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QAbstractItemModel* Source() const { return source; }
    void SetSource(QAbstractItemModel* model);
    [[nodiscard]] int Columns() const { return columns; }
    /// At least one.
    void SetColumns(int count);

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{FirstRole, "first"}}; }

signals:
    void sourceChanged();
    void columnsChanged();

private:
    [[nodiscard]] int Fit() const;
    /// As many rows as the source's entries fill.
    void Refit();
    void Relayout();

    QPointer<QAbstractItemModel> source;
    int columns = 1;
    int rows = 0;
};

/// The entries of one row of a grid: `columns` rows of a source list model from `first` on, fewer at its end, with
/// the source's roles. A row that moves to another place changes its entries' data rather than its entries, so that a
/// repeater over it keeps its delegates; so does a row whose place leaves the source, until it has a place again.
class GridRow : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(int first READ First WRITE SetFirst NOTIFY firstChanged)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns NOTIFY columnsChanged)
    /// The row waits in a view's pool: it keeps its entries as they are through changes of the source, its place and
    /// its columns, and catches up with all of them at once as it leaves the pool. A view that is emptied and filled
    /// anew reuses its rows in another order, so a row that followed its old place would change its entries twice.
    Q_PROPERTY(bool pooled READ Pooled WRITE SetPooled NOTIFY pooledChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QAbstractItemModel* Source() const { return source; }
    void SetSource(QAbstractItemModel* model);
    [[nodiscard]] int First() const { return first; }
    void SetFirst(int row);
    [[nodiscard]] int Columns() const { return columns; }
    void SetColumns(int count);
    [[nodiscard]] bool Pooled() const { return pooled; }
    void SetPooled(bool waiting);

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : size; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void firstChanged();
    void columnsChanged();
    void pooledChanged();

private:
    [[nodiscard]] int Fit() const;
    /// Takes as many entries as there are from `first` on, and says that those kept from `changedFrom` on have
    /// changed.
    void Refit(int changedFrom);
    /// The source's rows from `start` on have moved. A row whose place has gone keeps its entries for the next place
    /// that a view gives it, rather than lose them and build them anew there.
    void Shifted(int start);
    void Changed(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QPointer<QAbstractItemModel> source;
    int first = 0;
    int columns = 1;
    int size = 0;
    bool pooled = false;
    /// Something changed while the row was pooled.
    bool behind = false;
};

} // namespace tarnix
