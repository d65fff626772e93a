/*
 * Keeps the guide's panels, title and possession tabs in step with the selected category, and
 * opens the view or the menu of a pressed entry. A menu button sets selectedCategory, settles
 * whether the tabs show, and then shows the panel that inPossession names; a tab changes
 * inPossession and shows the matching panel of the same category. Entry presses come in through
 * the connections made in the constructor. State is stored before its signal goes out, so
 * listeners read the new values.
 */
#include "guide/GuideController.h"

#include "shell/settings/GameSettings.h"

namespace tarnix {

GuideController::GuideController(FrameLoop& loop, const GameSettings& game, FocusedScreen& focusedScreen,
    AdditionalMenuScript& additionalMenu, std::vector<GuideCategory*> controlPanelList)
    : game(game)
    , focusedScreen(focusedScreen)
    , additionalMenu(additionalMenu)
    , ControlPanelList(std::move(controlPanelList))
    , scrolling(loop)
{
    // Goes through the member, because the parameter of nearly the same name has already been
    // moved from. Both tabs listen to each category, as one panel change can take the mark from
    // one tab and give it to the other.
    for (GuideCategory* category : ControlPanelList) {
        for (PossessionButtonScript* tab : {&inPossessionButton, &outPossessionButton}) {
            connect(category, &GuideCategory::panelChanged, tab, &PossessionButtonScript::markedChanged);
        }
        for (ControlButtonScript* entry : category->AllEntries()) {
            connect(
                entry, &ControlButtonScript::pressed, this, [this](ControlButtonScript* pressed) { Open(*pressed); });
        }
    }
}

void GuideController::Open(ControlButtonScript& entry)
{
    if (entry.IsGroup()) {
        ShowAdditionalScreen(entry);
    } else {
        ShowFocusedScreen(entry);
    }
}

void GuideController::OpenTechnique(const ControlsGuide& guide, const Technique& technique)
{
    if (ControlButtonScript* entry = guide.EntryFor(technique)) {
        Open(*entry);
    }
}

void GuideController::ShowFocusedScreen(ControlButtonScript& entry)
{
    if (focusedScreen.Show(entry, game.ConsoleControlType())) {
        emit bannerHidden();
    }
}

void GuideController::ShowAdditionalScreen(ControlButtonScript& entry)
{
    // The method is public, so an entry without a list can also come here past Open; it leaves the
    // menu and its backdrop as they are.
    if (entry.skillList.empty()) {
        return;
    }
    additionalMenu.Backdrop()->FadeBackgroundColor();
    additionalMenu.Show();
    additionalMenu.AdditionalControls(entry);
}

void GuideController::CategoryButtonClicked(const QObject& button)
{
    // Matches by the button's address. A button of another feature gives a null category, which
    // hides the guide's panels and tabs but keeps the last title.
    const auto found = std::ranges::find(ControlPanelList, &button, &GuideCategory::button);
    GuideCategory* category = found != ControlPanelList.end() ? *found : nullptr;
    // Set before the panels change, because the tabs read it when panelChanged arrives.
    selectedCategory = category;
    DisableAllCategoryPanels(category);
    // Has to run before Show, since it may put inPossession back to true: coming from an
    // out-of-possession panel to a category without one, Show then gets InPossession.
    PossessionPanel(category);
    if (!category) {
        return;
    }
    ControlsScrollViewTitle(*category);
    category->Show(inPossession ? GuideCategory::Panel::InPossession : GuideCategory::Panel::OutPossession);
}

void GuideController::ControlsScrollViewTitle(const GuideCategory& category)
{
    controlsCategoryTitle = category.Label();
    emit titleChanged();
}

void GuideController::DisableAllCategoryPanels(const GuideCategory* kept)
{
    for (GuideCategory* category : ControlPanelList) {
        if (category != kept) {
            category->Hide();
        }
    }
}

void GuideController::PossessionPanel(const GuideCategory* category)
{
    const bool tabs = category && category->HasOutPossessionPanel();
    SetPossessionPanel(tabs);
    if (!tabs) {
        SetInPossession(true);
    }
}

void GuideController::SwitchPossession(bool shownInPossession)
{
    SetInPossession(shownInPossession);
    DisableAllCategoryPanels(selectedCategory);
    if (selectedCategory) {
        selectedCategory->Show(
            shownInPossession ? GuideCategory::Panel::InPossession : GuideCategory::Panel::OutPossession);
    }
    ScrollToTop();
}

void GuideController::ScrollToTop()
{
    scrolling.Restart(ScrollWhenLaidOut());
}

Task<> GuideController::ScrollWhenLaidOut()
{
    co_await EndOfFrame();
    emit scrollToTopRequested();
}

void GuideController::CloseOverlays()
{
    if (additionalMenu.IsShown()) {
        additionalMenu.CloseAdditionalScreen();
    }
    if (focusedScreen.IsShown()) {
        focusedScreen.CloseFocusScreen();
    }
}

void GuideController::backTotitleScreen()
{
    CloseOverlays();
    selectedCategory = nullptr;
    controlsCategoryTitle.clear();
    emit titleChanged();
    DisableAllCategoryPanels();
    SetPossessionPanel(false);
    SetInPossession(true);
}

bool GuideController::CloseFocusScreen()
{
    // False tells the caller that there was nothing to close here.
    if (!focusedScreen.IsShown()) {
        return false;
    }
    focusedScreen.CloseFocusScreen();
    return true;
}

bool GuideController::CloseAdditionalScreen()
{
    if (!additionalMenu.IsShown()) {
        return false;
    }
    additionalMenu.CloseAdditionalScreen();
    return true;
}

void GuideController::SetInPossession(bool value)
{
    // exchange stores the new value and returns the old, so setting true over true sends no
    // signal.
    if (std::exchange(inPossession, value) != value) {
        emit inPossessionChanged();
    }
}

void GuideController::SetPossessionPanel(bool shown)
{
    if (std::exchange(possessionPanel, shown) != shown) {
        emit possessionPanelChanged();
    }
}

} // namespace tarnix
