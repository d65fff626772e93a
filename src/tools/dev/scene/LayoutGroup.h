#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tarnix {

/// Arranges its children in a row, a column or a grid while `arranging` is on; while it is off, they keep their
/// geometry. The developer scenes use it where a restyling must be able to pause the layout.
class LayoutGroup : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool arranging READ IsArranging WRITE SetArranging NOTIFY arrangingChanged)
    Q_PROPERTY(qreal spacing READ Spacing WRITE SetSpacing NOTIFY spacingChanged)

public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind, QQuickItem* parent = nullptr);

    [[nodiscard]] bool IsArranging() const { return arranging; }
    void SetArranging(bool on);
    [[nodiscard]] qreal Spacing() const { return spacing; }
    void SetSpacing(qreal gap);
    /// For a grid.
    int columns = 2;

signals:
    void arrangingChanged();
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    void Watch(QQuickItem& child);

    Kind kind;
    bool arranging = true;
    qreal spacing = 0;
};

class RowGroup : public LayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RowGroup(QQuickItem* parent = nullptr)
        : LayoutGroup(Kind::Row, parent)
    {
    }
};

class ColumnGroup : public LayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ColumnGroup(QQuickItem* parent = nullptr)
        : LayoutGroup(Kind::Column, parent)
    {
    }
};

class GridGroup : public LayoutGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns MEMBER columns NOTIFY columnsChanged)

public:
    explicit GridGroup(QQuickItem* parent = nullptr)
        : LayoutGroup(Kind::Grid, parent)
    {
    }

signals:
    void columnsChanged();
};

/// Sizes itself to its children while `arranging` is on.
class SizeFitter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool arranging READ IsArranging WRITE SetArranging NOTIFY arrangingChanged)

public:
    explicit SizeFitter(QQuickItem* parent = nullptr);

    [[nodiscard]] bool IsArranging() const { return arranging; }
    void SetArranging(bool on);

signals:
    void arrangingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    bool arranging = true;
};

} // namespace tarnix
