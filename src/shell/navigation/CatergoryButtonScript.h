#pragma once

#include "shell/navigation/Screen.h"

#include <functional>

namespace tarnix {

class MainMenu;

/// The side menu's groups, from the top.
enum class MenuGroup { Hidden, Database, Lists, Cards, Featured, Upcoming, Guide, Application };

/// Opens one screen and stands for it in the history. It may show in the side menu and among the home shortcuts.
class CatergoryButtonScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)

public:
    struct Setup {
        QString name;
        /// Asked again after a change of language.
        std::function<QString()> label;
        QString icon;
        MenuGroup group = MenuGroup::Hidden;
        /// Lower comes first within the group.
        int rank = 0;
        bool shortcut = false;
        bool showBannerAd = false;
    };

    CatergoryButtonScript(MainMenu& menu, Screen& target, Setup setup);

    [[nodiscard]] QString Label() const { return setup.label ? setup.label() : QString(); }
    [[nodiscard]] QString Icon() const { return setup.icon; }
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] Screen& Target() const { return target; }

    /// What a tap does: `action` if there is one, else the plain press.
    Q_INVOKABLE void Click();
    /// The plain press, which makes its screen the current one.
    void CategoryButtonClicked();
    /// The press, unless its screen is shown already, by this button or another, so that what it shows stays in place.
    void PressUnlessShown();
    /// The press, unless this button is the latest in the history already.
    void PressUnlessCurrent();

    const Setup setup;
    /// For a button that does more than the press, such as starting the list that its screen shows.
    std::function<void()> action;

signals:
    void changed();

private:
    MainMenu& menu;
    Screen& target;
};

} // namespace tarnix
