#include "app/wiring/ManagersWiring.h"

#include "managers/ManagerSuggestions.h"

namespace tarnix {

ManagersWiring::ManagersWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
    UpdateWiring& update, PlayerScreensWiring& playerScreens, ListsWiring& lists, SearchWiring& search)
    : query(data.databases)
    , context {query, playerScreens.favourites, data.urls, settings.localization, settings.game}
    , form(services.terms, settings.game, playerScreens.favourites)
    , results(context, form, shell.toast)
    , manager(context)
    , recentChanges(context)
    , searchScreen(shell.navigation.Register("managerSearch",
          View::Of("Managers/ManagerSearchScreen",
              {{"navigation", &shell.navigation}, {"form", &form}, {"results", &results}})))
    , managerScreen(shell.navigation, shell.menu,
          shell.navigation.Register("managerScreen",
              View::Of("Managers/ManagerScreen", {{"navigation", &shell.navigation}, {"manager", &manager}})),
          DetailScreen::Banner::Kept)
    , searchButton(shell.menu.Add(searchScreen,
          {.name = "managers",
              .label = [] { return tr("Managers"); },
              .icon = "sports",
              .group = MenuGroup::Database,
              .rank = 5,
              .shortcut = true}))
{
    ConnectSearchScreen(shell, lists);
    ConnectManagerScreen(shell);
    search.autoComplete.sources[AutoCompleteManager::Managers] = ManagerSuggestions(context, results);

    shell.home.Sections()->Add(
        TitleScreen::Managers, View::Of("Managers/RecentManagers", {{"changes", &recentChanges}}));
    connect(
        &recentChanges, &RecentManagerChangesManager::appeared, this, [this, &shell] { AddUpdatesButton(shell.menu); });
    connect(&update.live, &LiveUpdate::recentManagerChangesWanted, &recentChanges,
        &RecentManagerChangesManager::ShowRecentManagerChangesOnHomescreen);
    connect(&update.live, &LiveUpdate::databaseReady, this, [this] {
        Attempt("Listing the formations", [this] { form.OfferFormationsOf(query.All(ManagerSource::Main)); });
    });

    connect(&services.terms, &Terms::languageChanged, this, &ManagersWiring::Refresh);
    connect(&settings.localization, &LocalizationController::changed, this, &ManagersWiring::Refresh);
    connect(&settings.game, &GameSettings::gameModeChanged, this, &ManagersWiring::Refresh);
}

void ManagersWiring::ConnectSearchScreen(ShellWiring& shell, ListsWiring& lists)
{
    connect(&results, &ManagerResults::screenWanted, &searchButton, &CatergoryButtonScript::CategoryButtonClicked);

    auto& myManagers = shell.menu.Add(searchScreen,
        {.name = "myManagers",
            .label = [] { return tr("My Managers"); },
            .icon = "assignment_ind",
            .group = MenuGroup::Lists,
            .rank = 5});
    myManagers.action = [this] { results.ShowMyClubManagers(); };
    connect(&results, &ManagerResults::myClubManagersShown, &myManagers, &CatergoryButtonScript::CategoryButtonClicked);
    connect(
        &results, &ManagerResults::myClubManagersShown, &lists.myClubController, &MyClubController::HideMyTeamPanel);
    connect(&lists.myTeam, &SimpleMyClubQuery::managerRemoved, &myManagers, &CatergoryButtonScript::Click);

    shell.navigation.AddDirectReturn(
        BackRank::ManagerDBScreen, [this](const auto& previous) { return &previous.Target() == &searchScreen; });
    connect(&results, &ManagerResults::menuWanted, &shell.managerMenu, &CoachContextMenuController::ShowContextMenu);
}

void ManagersWiring::ConnectManagerScreen(ShellWiring& shell)
{
    shell.Connect(managerScreen);
    connect(&results, &ManagerResults::managerWanted, &manager, &FocusedManagerScript::Open);
    connect(&shell.controller, &Controller::managerRequested, &manager, &FocusedManagerScript::OpenRequested);
    connect(&shell.deepLinks, &DeepLinkController::managerRequested, &manager, &FocusedManagerScript::OpenFromLink);
    connect(
        &manager, &FocusedManagerScript::screenWanted, &managerScreen, [this] { managerScreen.ShowFocusedScreen(); });
    connect(
        &manager, &FocusedManagerScript::linkedScreenWanted, &managerScreen, &DetailScreen::DeepLinkShowFocusedScreen);

    connect(&manager, &FocusedManagerScript::favouritesEdited, &results, &ManagerResults::RefreshRows);
    connect(
        &manager, &FocusedManagerScript::menuWanted, &shell.managerMenu, &CoachContextMenuController::ShowContextMenu);
    shell.managerMenu.nameOf = std::bind_front(&ManagerContext::PlainNameOf, &context);
    shell.managerMenu.titleOf = std::bind_front(&ManagerContext::TitleOf, &context);
}

void ManagersWiring::AddUpdatesButton(MainMenu& menu)
{
    auto& button = menu.Add(searchScreen,
        {.name = "managerUpdates",
            .label = [] { return tr("Manager Updates"); },
            .icon = "published_with_changes",
            .group = MenuGroup::Database,
            .rank = 6});
    button.action = [this, &button] {
        button.CategoryButtonClicked();
        results.ShowUpdatedManagers();
    };
    connect(&recentChanges, &RecentManagerChangesManager::listWanted, &button, &CatergoryButtonScript::Click);
}

void ManagersWiring::Refresh()
{
    results.RefreshRows();
    manager.Refresh();
    recentChanges.Refresh();
}

} // namespace tarnix
