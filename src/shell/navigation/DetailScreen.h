#pragma once

#include "shell/navigation/MainMenu.h"

namespace tarnix {

/// Opens a screen that shows one player or one manager, whom its caller has loaded into it already.
class DetailScreen : public QObject {
    Q_OBJECT

public:
    DetailScreen(UXManager& navigation, MainMenu& menu, Screen& screen);

    /// Adds the screen to the history and shows it. With `doNotUpdate` it comes back as it was left.
    void ShowFocusedScreen(bool doNotUpdate = false);
    /// From a link: the history stays as it is.
    void DeepLinkShowFocusedScreen();

    [[nodiscard]] const CatergoryButtonScript& HistoryButton() const { return button; }

signals:
    /// Menus and side panels must get out of the way.
    void opening();
    /// The screen shows someone new: time to scroll to the top and to load what the filling leaves out.
    void refreshing();

private:
    UXManager& navigation;
    MainMenu& menu;
    CatergoryButtonScript& button;
};

} // namespace tarnix
