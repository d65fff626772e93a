#pragma once

#include "search/ConditionBuilder.h"
#include "search/filters/LabelledInput.h"

namespace tarnix {

/// A lower and an upper bound for each of several columns. A bound at the end of its range filters nothing.
class RangeGroup : public tarnix::LabelledInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its form owns it")
    Q_PROPERTY(QList<int> lows MEMBER lows NOTIFY changed)
    Q_PROPERTY(QList<int> highs MEMBER highs NOTIFY changed)
    /// Whether each range filters anything.
    Q_PROPERTY(QList<bool> narrowing READ Narrowing NOTIFY changed)
    /// How many do.
    Q_PROPERTY(int narrowed READ Narrowed NOTIFY changed)

public:
    struct Range {
        QString column;
        int minValue = 0;
        int maxValue = 0;
    };

    /// The labels are the columns' own.
    RangeGroup(const Terms& terms, std::vector<Range> ranges);

    /// Names the row in every language.
    Q_INVOKABLE QString Column(int index) const { return ranges.at(index).column; }
    Q_INVOKABLE int MinValue(int index) const { return ranges.at(index).minValue; }
    Q_INVOKABLE int MaxValue(int index) const { return ranges.at(index).maxValue; }
    /// Each bound stops at the other and at the end of the range. A text that is no number unsets it.
    Q_INVOKABLE void SetLow(int index, const QString& text);
    Q_INVOKABLE void SetHigh(int index, const QString& text);
    void Reset();

    [[nodiscard]] int Low(int index) const { return lows[index]; }
    [[nodiscard]] QList<bool> Narrowing() const;
    [[nodiscard]] int Narrowed() const { return static_cast<int>(Narrowing().count(true)); }
    /// `form` gives the twin of each column that is meant, as "MAX%1" does.
    void AddTo(ConditionBuilder& condition, const QString& form = "%1") const;

signals:
    void changed();

private:
    const std::vector<Range> ranges;
    QList<int> lows;
    QList<int> highs;
};

} // namespace tarnix
