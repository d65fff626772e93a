/*
 * Compares the tab's own side with the panel shown by the controller's selected category, and
 * hands presses on to the controller, keeping no marked state itself.
 */
#include "guide/PossessionButtonScript.h"

#include "guide/GuideController.h"

namespace tarnix {

PossessionButtonScript::PossessionButtonScript(GuideController& controller, bool inPossession)
    : controller(controller)
    , inPossession(inPossession)
{
    setObjectName(inPossession ? "inPossession" : "outOfPossession");
}

bool PossessionButtonScript::IsMarked() const
{
    const GuideCategory* category = controller.SelectedCategory();
    // With no category selected, neither tab is marked.
    return category
        && category->ShownPanel()
        == (inPossession ? GuideCategory::Panel::InPossession : GuideCategory::Panel::OutPossession);
}

void PossessionButtonScript::PossessionButtonClicked()
{
    controller.SwitchPossession(inPossession);
}

} // namespace tarnix
