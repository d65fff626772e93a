#include "search/filters/RangeGroup.h"

#include "search/ColumnLabel.h"

#include <algorithm>

namespace tarnix {
namespace {

int Bound(const QString& text, int unset, int lowest, int highest)
{
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    return isNumber ? static_cast<int>(std::clamp<qlonglong>(number, lowest, highest)) : unset;
}

} // namespace

RangeGroup::RangeGroup(const Terms& terms, std::vector<Range> ranges)
    : LabelledInput(terms, [this] { return LabelsOf(LabelsOf(this->ranges, &Range::column), ColumnLabel); })
    , ranges(std::move(ranges))
{
    Reset();
}

void RangeGroup::SetLow(int index, const QString& text)
{
    const int lowest = MinValue(index);
    lows[index] = Bound(text, lowest, lowest, highs[index]);
    emit changed();
}

void RangeGroup::SetHigh(int index, const QString& text)
{
    const int highest = MaxValue(index);
    highs[index] = Bound(text, highest, lows[index], highest);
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
    emit changed();
}

QList<bool> RangeGroup::Narrowing() const
{
    QList<bool> narrowing;
    for (int i = 0; i < lows.size(); ++i) {
        narrowing.append(lows[i] > MinValue(i) || highs[i] < MaxValue(i));
    }
    return narrowing;
}

void RangeGroup::AddTo(ConditionBuilder& condition, const QString& form) const
{
    for (int i = 0; i < lows.size(); ++i) {
        if (lows[i] > MinValue(i)) {
            condition.AtLeast(form.arg(ranges[i].column), lows[i]);
        }
        if (highs[i] < MaxValue(i)) {
            condition.AtMost(form.arg(ranges[i].column), highs[i]);
        }
    }
}

} // namespace tarnix
