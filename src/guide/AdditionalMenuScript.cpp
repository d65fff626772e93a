/*
 * Fills and empties the overlay of a skill group, announcing every step through one shared signal,
 * so that filling it emits twice.
 */
#include "guide/AdditionalMenuScript.h"

namespace tarnix {

AdditionalMenuScript::AdditionalMenuScript(FrameLoop& loop)
    : backdrop(loop)
{
}

void AdditionalMenuScript::Show()
{
    shown = true;
    emit changed();
}

void AdditionalMenuScript::AdditionalControls(const ControlButtonScript& selectedFocusObject)
{
    AdditionalTitle(selectedFocusObject);
    copies.clear();
    // Each copy goes directly below the title, before those already there.
    for (ControlButtonScript* skill : selectedFocusObject.skillList) {
        // These are pointers to the group's own entries, not new objects; skills A, B, C end up as
        // C, B, A.
        copies.prepend(skill);
    }
    emit changed();
}

void AdditionalMenuScript::AdditionalTitle(const ControlButtonScript& selectedFocusObject)
{
    titleShown = true;
    title = selectedFocusObject.Label();
    emit changed();
}

void AdditionalMenuScript::CloseAdditionalScreen()
{
    backdrop.UnFadeBackgroundColor();
    // On an overlay already hidden, only the fade above is undone.
    if (shown) {
        copies.clear();
        shown = false;
        emit changed();
    }
}

} // namespace tarnix
