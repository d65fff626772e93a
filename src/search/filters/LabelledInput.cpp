/*
 * Forwards every language change as a label change, so that bound views read again.
 */
#include "search/filters/LabelledInput.h"

#include "platform/Terms.h"

namespace tarnix {

LabelledInput::LabelledInput(const Terms& terms, LabelSource source)
    : source(std::move(source))
{
    connect(&terms, &Terms::languageChanged, this, &LabelledInput::labelsChanged);
}

} // namespace tarnix
