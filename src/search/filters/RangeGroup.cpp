/*
 * Keeps a lower and an upper bound for each column and turns them into search conditions, while a
 * list model shows them to the view. Edits go through Apply, which stores the bounds, tells the
 * list model and then emits `changed`; Reset refills both lists instead. The model holds no bounds
 * of its own and reads them back from the group, so both lists must be complete before either
 * signal goes out.
 */
#include "search/filters/RangeGroup.h"

#include "search/ColumnLabel.h"

#include <algorithm>

namespace tarnix {
namespace {

// Empty text, or text that is no number, gives `unset`. The parse is 64-bit so that a number too
// large for an int is clamped instead of rejected: with 40 to 80 allowed, "5000000000" gives 80.
int Bound(const QString& text, int unset, int lowest, int highest)
{
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    return isNumber ? static_cast<int>(std::clamp<qlonglong>(number, lowest, highest)) : unset;
}

} // namespace

RangeList::RangeList(const RangeGroup& group)
    : group(group)
    , labels(group.Labels())
{
    connect(&group, &LabelledInput::labelsChanged, this, [this] {
        labels = this->group.Labels();
        // An empty list has no last row to name in the signal.
        if (!labels.isEmpty()) {
            emit dataChanged(index(0), index(rowCount({}) - 1), {LabelRole});
        }
    });
}

void RangeList::BoundsChanged(int row)
{
    emit dataChanged(index(row), index(row), {LowRole, HighRole, NarrowingRole});
}

void RangeList::AllBoundsChanged()
{
    if (rowCount({}) > 0) {
        emit dataChanged(index(0), index(rowCount({}) - 1), {LowRole, HighRole, NarrowingRole});
    }
}

int RangeList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : group.Count();
}

QVariant RangeList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount({})) {
        return {};
    }
    const int row = index.row();
    switch (role) {
    case LabelRole:
        return labels.value(row);
    case ColumnRole:
        return group.Column(row);
    case FromRole:
        return group.MinValue(row);
    case ToRole:
        return group.MaxValue(row);
    case LowRole:
        return group.Low(row);
    case HighRole:
        return group.High(row);
    case NarrowingRole:
        return group.Narrows(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> RangeList::roleNames() const
{
    return {{LabelRole, "label"}, {ColumnRole, "column"}, {FromRole, "from"}, {ToRole, "to"}, {LowRole, "low"},
        {HighRole, "high"}, {NarrowingRole, "narrowing"}};
}

RangeGroup::RangeGroup(const Terms& terms, std::vector<Range> ranges)
    : LabelledInput(terms, [this] { return LabelsOf(LabelsOf(this->ranges, &Range::column), ColumnLabel); })
    , ranges(std::move(ranges))
{
    Reset();
}

void RangeGroup::SetLow(int index, const QString& text)
{
    const int lowest = MinValue(index);
    Apply(index, Bound(text, lowest, lowest, highs[index]), highs[index]);
}

void RangeGroup::SetHigh(int index, const QString& text)
{
    const int highest = MaxValue(index);
    Apply(index, lows[index], Bound(text, highest, lows[index], highest));
}

void RangeGroup::SetBounds(int index, int low, int high)
{
    // The new low is held against the old high, and the new high against the new low, so the two
    // cannot cross. In a range of 40 to 99 with bounds 40 and 60, a call with 70 and 80 gives 60
    // and 80.
    const int newLow = std::clamp(low, MinValue(index), highs[index]);
    Apply(index, newLow, std::clamp(high, newLow, MaxValue(index)));
}

void RangeGroup::Apply(int index, int low, int high)
{
    // Bounds that stay the same send no signal.
    if (low == lows[index] && high == highs[index]) {
        return;
    }
    lows[index] = low;
    highs[index] = high;
    rows.BoundsChanged(index);
    emit changed();
}

void RangeGroup::Reset()
{
    lows.clear();
    highs.clear();
    for (const Range& range : ranges) {
        lows.append(range.minValue);
        highs.append(range.maxValue);
    }
    rows.AllBoundsChanged();
    emit changed();
}

int RangeGroup::Narrowed() const
{
    int narrowed = 0;
    for (int i = 0; i < Count(); ++i) {
        narrowed += Narrows(i) ? 1 : 0;
    }
    return narrowed;
}

void RangeGroup::AddTo(ConditionBuilder& condition, const QString& form) const
{
    for (int i = 0; i < lows.size(); ++i) {
        // With a range of 40 to 99 and bounds of 40 and 85, only the upper condition is added.
        if (lows[i] > MinValue(i)) {
            condition.AtLeast(form.arg(ranges[i].column), lows[i]);
        }
        if (highs[i] < MaxValue(i)) {
            condition.AtMost(form.arg(ranges[i].column), highs[i]);
        }
    }
}

} // namespace tarnix
