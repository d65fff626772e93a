#pragma once

#include "guide/AdditionalMenuScript.h"
#include "guide/ControlsGuide.h"
#include "guide/FocusedScreen.h"
#include "guide/GuideCategory.h"
#include "guide/PossessionButtonScript.h"
#include "platform/Guarded.h"

namespace tarnix {

class GameSettings;

/// Opens the guide's categories, views and menus, and keeps which possession panel they show.
class GuideController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide owns it")
    Q_PROPERTY(bool inPossession READ InPossession NOTIFY inPossessionChanged)
    /// The possession tabs are shown.
    Q_PROPERTY(bool possessionPanel READ IsPossessionPanelShown NOTIFY possessionPanelChanged)
    Q_PROPERTY(QString controlsCategoryTitle READ ControlsCategoryTitle NOTIFY titleChanged)
    Q_PROPERTY(tarnix::PossessionButtonScript* inPossessionButton READ InPossessionButton CONSTANT)
    Q_PROPERTY(tarnix::PossessionButtonScript* outPossessionButton READ OutPossessionButton CONSTANT)

public:
    /// `controlPanelList` holds the categories in their order.
    GuideController(FrameLoop& loop, const GameSettings& game, FocusedScreen& focusedScreen,
        AdditionalMenuScript& additionalMenu, std::vector<GuideCategory*> controlPanelList);

    [[nodiscard]] bool InPossession() const { return inPossession; }
    [[nodiscard]] bool IsPossessionPanelShown() const { return possessionPanel; }
    [[nodiscard]] const QString& ControlsCategoryTitle() const { return controlsCategoryTitle; }
    [[nodiscard]] PossessionButtonScript* InPossessionButton() { return &inPossessionButton; }
    [[nodiscard]] PossessionButtonScript* OutPossessionButton() { return &outPossessionButton; }
    [[nodiscard]] GuideCategory* SelectedCategory() const { return selectedCategory; }

    /// What a press on an entry does: a group opens its menu, any other entry its view.
    void Open(ControlButtonScript& entry);
    /// The entry of a technique of the player cards; a technique that the guide does not list opens nothing.
    void OpenTechnique(const ControlsGuide& guide, const Technique& technique);
    void ShowFocusedScreen(ControlButtonScript& entry);
    void ShowAdditionalScreen(ControlButtonScript& entry);

    /// A menu button's press, the guide's own or another: the guide's panels make way for its screen.
    void CategoryButtonClicked(const QObject& button);
    void ControlsScrollViewTitle(const GuideCategory& category);
    /// All but `kept`, which its caller shows anew.
    void DisableAllCategoryPanels(const GuideCategory* kept = nullptr);
    /// `category` is null for a button of another feature.
    void PossessionPanel(const GuideCategory* category);
    /// Switches the selected category to one of its panels, as a tab's press does.
    void SwitchPossession(bool shownInPossession);
    /// Once the new list is laid out.
    void ScrollToTop();

    /// Closes what is open of the guide, as every screen does when it closes.
    void CloseOverlays();
    void backTotitleScreen();

    /// The back key's two handlers.
    bool CloseFocusScreen();
    bool CloseAdditionalScreen();

signals:
    void inPossessionChanged();
    void possessionPanelChanged();
    void titleChanged();
    void scrollToTopRequested();
    /// Views of the guide have no banner below them.
    void bannerHidden();

private:
    void SetInPossession(bool value);
    void SetPossessionPanel(bool shown);
    Task<> ScrollWhenLaidOut();

    const GameSettings& game;
    FocusedScreen& focusedScreen;
    AdditionalMenuScript& additionalMenu;
    std::vector<GuideCategory*> ControlPanelList;
    GuideCategory* selectedCategory = nullptr;
    bool inPossession = true;
    bool possessionPanel = false;
    QString controlsCategoryTitle;
    Guarded<PossessionButtonScript> inPossessionButton {*this, true};
    Guarded<PossessionButtonScript> outPossessionButton {*this, false};
    TaskScope scrolling;
};

} // namespace tarnix
