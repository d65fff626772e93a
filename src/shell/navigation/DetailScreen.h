#pragma once

#include "shell/navigation/MainMenu.h"

namespace tarnix {

/// Opens a screen that shows one player or one manager, whom its caller has loaded into it already.
class DetailScreen : public QObject {
    Q_OBJECT

public:
    /// Whether the banner ad gives way to the screen while it opens.
    enum class Banner { Hidden, Kept };

    DetailScreen(UXManager& navigation, MainMenu& menu, Screen& screen, Banner banner = Banner::Hidden);

    /// Adds the screen to the history and shows it. With `doNotUpdate` it comes back as it was left.
    void ShowFocusedScreen(bool doNotUpdate = false);
    /// From a link: the history stays as it is.
    void DeepLinkShowFocusedScreen();

    [[nodiscard]] const CatergoryButtonScript& HistoryButton() const { return button; }

signals:
    /// Menus and side panels must get out of the way.
    void opening();
    /// Right after `opening`, unless the screen keeps the banner.
    void bannerHidden();
    /// The screen shows someone new: time to scroll to the top and to load what the filling leaves out.
    void refreshing();

private:
    void Open();

    UXManager& navigation;
    MainMenu& menu;
    CatergoryButtonScript& button;
    const Banner banner;
};

} // namespace tarnix
