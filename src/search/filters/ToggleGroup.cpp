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
    if (!chosen.removeOne(index) && index >= 0 && index < Labels().size()) {
        chosen.append(index);
    }
    emit changed();
}

void ToggleGroup::Reset()
{
    chosen = defaults;
    emit changed();
}

} // namespace tarnix
