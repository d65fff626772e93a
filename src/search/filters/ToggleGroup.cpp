/*
 * Keeps the chosen indexes of a labelled list and turns them into codes for a search condition.
 */
#include "search/filters/ToggleGroup.h"

namespace tarnix {

ToggleGroup::ToggleGroup(const Terms& terms, LabelSource source, QList<int> defaults)
    : LabelledInput(terms, std::move(source))
    , defaults(std::move(defaults))
    , chosen(this->defaults)
{
}

void ToggleGroup::Toggle(int index)
{
    // Removal comes first, so an index beyond the labels can still be switched off, but not on.
    if (!chosen.removeOne(index) && index >= 0 && index < Labels().size()) {
        chosen.append(index);
    }
    emit changed();
}

void ToggleGroup::SetChosen(QList<int> indexes)
{
    chosen = std::move(indexes);
    emit changed();
}

void ToggleGroup::AddAnyTo(ConditionBuilder& condition, const QString& column, int firstCode) const
{
    std::vector<std::int64_t> codes;
    for (const int index : chosen) {
        // With a `firstCode` of 1, entries 0 and 2 give codes 1 and 3.
        codes.push_back(firstCode + index);
    }
    if (!codes.empty()) {
        condition.OneOf(column, codes);
    }
}

} // namespace tarnix
