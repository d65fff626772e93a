/*
 * Moves the selection and signals it, ignoring indexes without a label.
 */
#include "search/filters/Choice.h"

namespace tarnix {

void Choice::Choose(int index)
{
    if (index >= 0 && index < Labels().size()) {
        current = index;
        emit changed();
    }
}

} // namespace tarnix
