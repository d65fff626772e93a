/*
 * Ties a button to its menu and its target screen. A tap runs `action` if one is set, and
 * otherwise goes to `MainMenu::Press`, which does the real work.
 */
#include "shell/navigation/CatergoryButtonScript.h"

#include "shell/navigation/MainMenu.h"

namespace tarnix {

CatergoryButtonScript::CatergoryButtonScript(MainMenu& menu, Screen& target, Setup setup)
    : setup(std::move(setup))
    , menu(menu)
    , target(target)
{
    // The parameter of the same name has been moved from by now, so the member is read.
    setObjectName(this->setup.name);
    connect(&menu, &MainMenu::looksChanged, this, &CatergoryButtonScript::changed);
}

bool CatergoryButtonScript::IsSelected() const
{
    return menu.SelectedCategory() == this;
}

void CatergoryButtonScript::Click()
{
    if (action) {
        action();
    } else {
        CategoryButtonClicked();
    }
}

void CatergoryButtonScript::CategoryButtonClicked()
{
    menu.Press(*this);
}

void CatergoryButtonScript::PressUnlessShown()
{
    // Looks at the screen, not the history, since several buttons may share one target.
    if (!target.IsShown()) {
        CategoryButtonClicked();
    }
}

void CatergoryButtonScript::PressUnlessCurrent()
{
    if (!menu.IsCurrent(*this)) {
        CategoryButtonClicked();
    }
}

} // namespace tarnix
