/*
 * Holds the open flag of a panel and registers a back handler for it on construction. The handler
 * captures the panel and `UXManager` has no way to remove it, so the panel must last as long as
 * back presses come.
 */
#include "shell/navigation/SlideOutPanelScript.h"

namespace tarnix {

SlideOutPanelScript::SlideOutPanelScript(UXManager& navigation, BackRank rank)
{
    navigation.AddBackHandler(rank, [this] {
        if (!open) {
            return false;
        }
        Hide();
        emit closedByBack();
        return true;
    });
}

void SlideOutPanelScript::SetOpen(bool wanted)
{
    if (std::exchange(open, wanted) != wanted) {
        emit openChanged();
    }
}

} // namespace tarnix
