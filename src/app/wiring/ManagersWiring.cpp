/*
 * Builds the manager search, the manager detail screen and the recent changes on the home screen,
 * all sharing one query and context. Results lead to the detail screen, and edits made there
 * refresh the result rows. Three menu buttons can lead to the one search screen: all managers, My
 * Managers and, once there are changes, Manager Updates. The costly listing of formations waits
 * until that screen is wanted.
 */
#include "app/wiring/ManagersWiring.h"

#include "managers/ManagerSuggestions.h"

namespace tarnix {

// The context gathers the query and settings that the results, the detail screen and the recent
// changes are built from, so it comes before them. The screens follow the objects their views
// point to, and the search button comes last because it needs its screen.
ManagersWiring::ManagersWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    UpdateWiring& update, PlayerScreensWiring& playerScreens, ListsWiring& lists, SearchWiring& search)
    : query(data.Databases())
    , context {query, playerScreens.Favourites(), data.Urls(), settings.Localization(), settings.Game()}
    , form(services.terms, settings.Game(), playerScreens.Favourites())
    , results(context, form, shell.Toast())
    , manager(context)
    , recentChanges(context)
    , searchScreen(shell.Navigation().Register("managerSearch",
          View::Of("Managers/ManagerSearchScreen",
              {{"navigation", &shell.Navigation()}, {"form", &form}, {"results", &results}})))
    , managerScreen(shell.Navigation(), shell.Menu(),
          shell.Navigation().Register("managerScreen",
              View::Of("Managers/ManagerScreen", {{"navigation", &shell.Navigation()}, {"manager", &manager}})),
          DetailScreen::Banner::Kept)
    , searchButton(shell.Menu().Add(searchScreen,
          {.name = "managers",
              .label = [] { return tr("Managers"); },
              .icon = "sports",
              .group = MenuGroup::Database,
              .rank = 5,
              .shortcut = true}))
{
    ConnectSearchScreen(shell, lists);
    ConnectManagerScreen(shell);
    // Adds managers as a source of the shared search box; the suggestions are given the results
    // object too.
    search.AutoComplete().sources[AutoCompleteManager::Managers] = ManagerSuggestions(context, results);

    shell.Home().Sections()->Add(
        TitleScreen::Managers, View::Of("Managers/RecentManagers", {{"changes", &recentChanges}}));
    // The updates button is added only when recent changes appear, so the menu has no such entry
    // before that.
    connect(&recentChanges, &RecentManagerChangesManager::appeared, this,
        [this, &shell] { AddUpdatesButton(shell.Menu()); });
    connect(&update.Live(), &LiveUpdate::recentManagerChangesWanted, &recentChanges,
        &RecentManagerChangesManager::ShowRecentManagerChangesOnHomescreen);
    // Reading every manager is left until the search is first wanted, well after the first frame.
    connect(&update.Live(), &LiveUpdate::databaseReady, this, [this] {
        // Set on each arrival of a database, so a later one makes the formations due again.
        formationsDue = true;
        // If the search is already open, no press is coming to trigger the listing, so it is done
        // now.
        if (searchScreen.IsShown()) {
            OfferFormations();
        }
    });
    connect(&shell.Menu(), &MainMenu::categoryPreparing, this, [this](const CatergoryButtonScript& pressed) {
        // Compares the target screen, not the button, because several buttons lead to the search.
        if (&pressed.Target() == &searchScreen) {
            OfferFormations();
        }
    });

    // Names, localisation and game mode all affect what is displayed, so each of them refreshes
    // the same three objects.
    connect(&services.terms, &Terms::languageChanged, this, &ManagersWiring::Refresh);
    connect(&settings.Localization(), &LocalizationController::changed, this, &ManagersWiring::Refresh);
    connect(&settings.Game(), &GameSettings::gameModeChanged, this, &ManagersWiring::Refresh);
}

void ManagersWiring::OfferFormations()
{
    // The flag is cleared before the read, so the managers are read once for each time they become
    // due. Two presses after one arrival read once; a press before the first arrival reads
    // nothing. A failed read is not repeated until the database is ready again.
    if (std::exchange(formationsDue, false)) {
        Attempt("Listing the formations", [this] { form.OfferFormationsOf(query.All(ManagerSource::Main)); });
    }
}

void ManagersWiring::ConnectSearchScreen(ShellWiring& shell, ListsWiring& lists)
{
    // Opens the screen under the general Managers button; My Managers has its own signal below.
    connect(&results, &ManagerResults::screenWanted, &searchButton, &CatergoryButtonScript::CategoryButtonClicked);

    auto& myManagers = shell.Menu().Add(searchScreen,
        {.name = "myManagers",
            .label = [] { return tr("My Managers"); },
            .icon = "assignment_ind",
            .group = MenuGroup::Lists,
            .rank = 5});
    // The button's action asks for the list first. The category opens only when the results report
    // the list as shown, so that signal also covers requests that did not come from this button.
    myManagers.action = [this] { results.ShowMyClubManagers(); };
    connect(&results, &ManagerResults::myClubManagersShown, &myManagers, &CatergoryButtonScript::CategoryButtonClicked);
    connect(
        &results, &ManagerResults::myClubManagersShown, &lists.MyClubController(), &MyClubController::HideMyTeamPanel);
    // Removing a manager clicks the button, which goes through its action and so asks for the list
    // afresh.
    connect(&lists.MyTeam(), &SimpleMyClubQuery::managerRemoved, &myManagers, &CatergoryButtonScript::Click);

    // The predicate looks at the target of the previous button, so a return works from whichever
    // button opened the search.
    shell.Navigation().AddDirectReturn(
        BackRank::ManagerDBScreen, [this](const auto& previous) { return &previous.Target() == &searchScreen; });
    connect(&results, &ManagerResults::menuWanted, &shell.ManagerMenu(), &CoachContextMenuController::ShowContextMenu);
}

void ManagersWiring::ConnectManagerScreen(ShellWiring& shell)
{
    shell.Connect(managerScreen);
    // The detail screen is reached in three ways, each with its own method: from a result row,
    // from a request by the controller and from a deep link.
    connect(&results, &ManagerResults::managerWanted, &manager, &FocusedManagerScript::Open);
    connect(&shell.Controller(), &Controller::managerRequested, &manager, &FocusedManagerScript::OpenRequested);
    connect(&shell.DeepLinks(), &DeepLinkController::managerRequested, &manager, &FocusedManagerScript::OpenFromLink);
    // An ordinary opening and one from a link use different methods of the detail screen, so the
    // two signals are kept apart.
    connect(
        &manager, &FocusedManagerScript::screenWanted, &managerScreen, [this] { managerScreen.ShowFocusedScreen(); });
    connect(
        &manager, &FocusedManagerScript::linkedScreenWanted, &managerScreen, &DetailScreen::DeepLinkShowFocusedScreen);

    // The rows show favourites, so an edit on the detail screen must reach the list behind it.
    connect(&manager, &FocusedManagerScript::favouritesEdited, &results, &ManagerResults::RefreshRows);
    connect(&manager, &FocusedManagerScript::menuWanted, &shell.ManagerMenu(),
        &CoachContextMenuController::ShowContextMenu);
    // The menu receives functions for the name and title, so both are worked out by the context
    // when asked for.
    shell.ManagerMenu().nameOf = std::bind_front(&ManagerContext::PlainNameOf, &context);
    shell.ManagerMenu().titleOf = std::bind_front(&ManagerContext::TitleOf, &context);
}

void ManagersWiring::AddUpdatesButton(MainMenu& menu)
{
    // The button targets the same search screen as the others; only its action sets it apart.
    auto& button = menu.Add(searchScreen,
        {.name = "managerUpdates",
            .label = [] { return tr("Manager Updates"); },
            .icon = "published_with_changes",
            .group = MenuGroup::Database,
            .rank = 6});
    button.action = [this, &button] {
        // The category is opened first and the list shown after it, the reverse of My Managers,
        // where the list's signal opens the category.
        button.CategoryButtonClicked();
        results.ShowUpdatedManagers();
    };
    // Asking for the whole list from the home screen clicks this button, so both ways run the same
    // action.
    connect(&recentChanges, &RecentManagerChangesManager::listWanted, &button, &CatergoryButtonScript::Click);
}

void ManagersWiring::Refresh()
{
    // Only what is already shown is refreshed; the formations are not read again here.
    results.RefreshRows();
    manager.Refresh();
    recentChanges.Refresh();
}

} // namespace tarnix
