/*
 * Keeps the category buttons sorted and runs the press that leads from one screen to the next.
 * `Press` records the button in the history, closes the old screen, lets features act through
 * signals and then shows the target. The lists for QML are all filtered by `Where` and are read
 * again after `entriesChanged`, while `looksChanged` makes the buttons refresh their labels and
 * selection.
 */
#include "shell/navigation/MainMenu.h"

#include "platform/Guarded.h"

namespace tarnix {

MainMenu::MainMenu(UXManager& navigation)
    : navigation(navigation)
    , panel(navigation)
{
}

CatergoryButtonScript& MainMenu::Add(Screen& target, const CatergoryButtonScript::Setup& setup)
{
    const auto order = [](const auto& button) { return std::pair(button->setup.group, button->setup.rank); };
    // The upper bound puts a button behind those of equal group and rank: with ranks 1, 1, 2 a new
    // 1 becomes the third.
    const auto place = std::ranges::upper_bound(buttons, std::pair(setup.group, setup.rank), {}, order);
    // The vector holds pointers, so references handed out earlier survive later insertions.
    CatergoryButtonScript& button
        = **buttons.insert(place, std::make_unique<Guarded<CatergoryButtonScript>>(*this, target, setup));
    emit entriesChanged();
    return button;
}

bool MainMenu::IsCurrent(const CatergoryButtonScript& button) const
{
    return navigation.GetCurrentScreen() == &button;
}

void MainMenu::Press(CatergoryButtonScript& button)
{
    // Comes before the signals, so that their receivers already find this button as the current
    // one.
    navigation.AddToUXHistory(button);
    navigation.DisableAllScreens();
    // Whatever a feature's part does, the user must end up on a screen.
    const auto step = [](const auto& part) { Attempt("Opening a category", part); };
    step([&] { emit categoryEntered(); });
    step([&] { emit interstitialRequested(); });
    step([&] { emit bannerRequested(button.setup.showBannerAd); });
    step([&] { emit categoryPreparing(button); });
    step([&] { button.Target().Prepare(); });
    // Set before `looksChanged`, because the buttons compare themselves with it when they are read
    // again.
    selectedCategory = &button;
    emit looksChanged();
    step([&] { emit categoryOpening(button); });
    panel.Hide();
    navigation.Show(button.Target(), Screen::Slide::In);
    step([&] { emit categoryOpened(button); });
}

void MainMenu::SetListed(const CatergoryButtonScript& button, bool listed)
{
    if (listed) {
        // The set is keyed by address, and repeating a call with the same value changes nothing in
        // it.
        unlisted.remove(&button);
    } else {
        unlisted.insert(&button);
    }
    emit entriesChanged();
}

void MainMenu::ClearSelection()
{
    selectedCategory = nullptr;
    emit looksChanged();
}

void MainMenu::Retranslate()
{
    // Labels follow from the first signal, group titles from the second.
    emit looksChanged();
    emit entriesChanged();
}

void MainMenu::ToggleFold(int code)
{
    // At most one group is open: with 4 open, code 4 gives -1 and code 5 gives 5.
    unfolded = unfolded == code ? -1 : code;
    emit unfoldedChanged();
}

QVariantList MainMenu::Groups() const
{
    using enum MenuGroup;
    // This table sets the order on display. `Hidden` is left out on purpose of the list, so its
    // buttons appear in no group; a new group needs a row here.
    const std::pair<MenuGroup, QString> titles[]
        = {{Database, tr("Database")}, {Lists, tr("My lists")}, {Cards, tr("Cards")}, {Featured, tr("Featured")},
            {Upcoming, tr("Upcoming")}, {Guide, tr("Guide")}, {Application, tr("Application")}};
    QVariantList groups;
    for (const auto& titled : titles) {
        if (const auto members = Where([&](const auto& setup) { return setup.group == titled.first; });
            !members.isEmpty()) {
            groups.append(QVariantMap {{"title", titled.second}, {"code", static_cast<int>(titled.first)},
                {"folds", titled.first == Featured || titled.first == Upcoming},
                {"buttons", QVariant::fromValue(members)}});
        }
    }
    return groups;
}

CatergoryButtonScript* MainMenu::Listed(const QString& name) const
{
    // Where names repeat, the first in menu order wins. Buttons of the `Hidden` group are found
    // too.
    const QList<QObject*> named = Where([&name](const auto& setup) { return setup.name == name; });
    return named.isEmpty() ? nullptr : qobject_cast<CatergoryButtonScript*>(named.first());
}

QVariant MainMenu::Shortcuts() const
{
    // The member pointer serves as the filter; the group plays no part, only the flag and being
    // listed.
    return QVariant::fromValue(Where(&CatergoryButtonScript::Setup::shortcut));
}

QList<QObject*> MainMenu::Where(const std::function<bool(const CatergoryButtonScript::Setup&)>& wanted) const
{
    QList<QObject*> found;
    for (const auto& button : buttons) {
        if (wanted(button->setup) && !unlisted.contains(button.get())) {
            found.append(button.get());
        }
    }
    return found;
}

} // namespace tarnix
