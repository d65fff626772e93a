#pragma once

#include "search/ConditionBuilder.h"
#include "search/filters/LabelledInput.h"

#include <QAbstractListModel>

namespace tarnix {

class RangeGroup;

/// The ranges of a `RangeGroup`, a row each, whose roles are the range's `label`, its `column`, its ends `from` and
/// `to`, its bounds `low` and `high`, and whether it is `narrowing`. A change of one range's bounds changes its row
/// alone, so that a slider that moves a step a frame leaves the other rows be.
class RangeList : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        LabelRole = Qt::UserRole,
        ColumnRole,
        FromRole,
        ToRole,
        LowRole,
        HighRole,
        NarrowingRole,
    };

    explicit RangeList(const RangeGroup& group);

    /// The bounds of the range at `row`, or of every range, have changed.
    void BoundsChanged(int row);
    void AllBoundsChanged();

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    const RangeGroup& group;
    /// In the current language.
    QStringList labels;
};

/// A lower and an upper bound for each of several columns. A bound at the end of its range filters nothing.
class RangeGroup : public tarnix::LabelledInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its form owns it")
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)
    /// How many ranges filter anything.
    Q_PROPERTY(int narrowed READ Narrowed NOTIFY changed)

public:
    struct Range {
        QString column;
        int minValue = 0;
        int maxValue = 0;
    };

    /// The labels are the columns' own.
    RangeGroup(const Terms& terms, std::vector<Range> ranges);

    [[nodiscard]] int Count() const { return static_cast<int>(ranges.size()); }
    /// Names the row in every language.
    [[nodiscard]] QString Column(int index) const { return ranges.at(index).column; }
    [[nodiscard]] int MinValue(int index) const { return ranges.at(index).minValue; }
    [[nodiscard]] int MaxValue(int index) const { return ranges.at(index).maxValue; }
    /// Each bound stops at the other and at the end of the range. A text that is no number unsets it.
    Q_INVOKABLE void SetLow(int index, const QString& text);
    Q_INVOKABLE void SetHigh(int index, const QString& text);
    /// Both bounds at once, as a slider's two handles give them, the low one set first.
    Q_INVOKABLE void SetBounds(int index, int low, int high);
    void Reset();

    [[nodiscard]] int Low(int index) const { return lows[index]; }
    [[nodiscard]] int High(int index) const { return highs[index]; }
    /// Whether the range filters anything.
    [[nodiscard]] bool Narrows(int index) const
    {
        return lows[index] > MinValue(index) || highs[index] < MaxValue(index);
    }
    [[nodiscard]] int Narrowed() const;
    /// `form` gives the twin of each column that is meant, as "MAX%1" does.
    void AddTo(ConditionBuilder& condition, const QString& form = "%1") const;

signals:
    void changed();

private:
    QAbstractItemModel* Rows() { return &rows; }
    /// Takes the bounds, which are within the range and in order, and tells of them if they are new.
    void Apply(int index, int low, int high);

    const std::vector<Range> ranges;
    QList<int> lows;
    QList<int> highs;
    RangeList rows {*this};
};

} // namespace tarnix
