#pragma once

#include "shell/navigation/Screen.h"

#include <functional>
#include <map>

namespace tarnix {

class CatergoryButtonScript;

/// The order in which the back key is offered to handlers; the first that takes it ends the step.
enum class BackRank {
    // What covers the whole window, from the front.
    FullScreenAd,
    SetUp,
    UpdatePanel,
    Popup,
    Overlay,
    // What belongs to one screen.
    SquadPlayerSelection,
    ComparePlayerScreen,
    MyTeamScreen,
    SpecialPlayerScreen,
    FocusScreen,
    AdditionalMenuScreen,
    KitFocusScreen,
    CardCreatorScreen,
    PlayerFocusScreen,
    SquadBuilder,
    PlayerDatabaseSearchScreen,
    ManagerDBScreen,
    SettingsScreen,
    SpecialAgentScreen,
    OSAPlayerScreen,
};

/// Keeps the screens, of which one is shown at a time, the history of the buttons that opened them, and the back key.
class UXManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QVariant screens READ Screens CONSTANT)

public:
    using Button = CatergoryButtonScript;

    /// Screens register before the window opens.
    Screen& Register(const QString& name, const View& view);
    [[nodiscard]] QVariant Screens() const;
    /// Closes the screen shown so far, if it is another.
    void Show(Screen& screen, Screen::Slide slide = Screen::Slide::None);
    void DisableAllScreens();

    /// Appends the button, or moves it to the end.
    void AddToUXHistory(Button& button);
    void RemoveLastItemFromUXHistory();
    void ResetUXHistory() { categoryHistoryList.clear(); }
    /// The last entry is the current screen; on the home screen there is none.
    [[nodiscard]] const std::vector<Button*>& History() const { return categoryHistoryList; }
    [[nodiscard]] Button* GetCurrentScreen() const { return FromEnd(0); }

    /// `handler` tells whether it took the press. Within a rank the one added last is asked first.
    void AddBackHandler(BackRank rank, std::function<bool()> handler);
    /// The same, asked only while `screen` is shown.
    void AddBackHandler(BackRank rank, const Screen& screen, std::function<bool()> handler);
    /// The same, asked only while `current` is the latest in the history.
    void AddBackHandler(BackRank rank, const Button& current, std::function<bool()> handler);
    /// When the entry before the current one is a button that `returnsTo` accepts, back shows that button's screen as
    /// it was left instead of pressing the button again, and then calls `returned`.
    void AddDirectReturn(
        BackRank rank, std::function<bool(const Button&)> returnsTo, std::function<void()> returned = {});
    Q_INVOKABLE void BackButton();
    /// Leaves the current screen for the card grid as it was, if that was opened after the search; else for the search.
    void CheckForPreviousPlayerSearchResultScreen(Button& search, Screen& grid);

signals:
    /// For whatever lies over a screen and must close with it.
    void screensDisabled();
    /// Every press that gets past the overlays and the squad builder's selection.
    void backPressed();
    void historyRanEmpty();

private:
    [[nodiscard]] Button* FromEnd(std::size_t steps) const;
    [[nodiscard]] bool Offer(BackRank first, BackRank last) const;

    std::vector<std::unique_ptr<Screen>> screens;
    Screen* shown = nullptr;
    /// The latest first; these keep their QML.
    std::vector<Screen*> latest;
    std::vector<Button*> categoryHistoryList;
    std::multimap<BackRank, std::function<bool()>> backHandlers;
};

} // namespace tarnix
