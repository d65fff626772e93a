/*
 * Opens the stores of the user's lists and offers them to the rest of the application. The player
 * and manager menus receive functions that test, add and remove entries, so they need not know the
 * stores. Live updates start the filling of the shortlist and refresh the condition ratings in My
 * Team.
 */
#include "app/wiring/ListsWiring.h"

namespace tarnix {

// The shortlist controller is constructed with a store that is not open yet; the store is opened
// in the body, before any signal is connected to the controller.
ListsWiring::ListsWiring(
    Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens)
    : myTeam(data.Databases(), shell.Toast())
    , myClubController(shell.Navigation())
    , transferTargets(shell.Toast())
    , shortList(playerScreens.Context(), shortListStore, shell.Navigation(), shell.Toast())
{
    // A file that cannot be opened is left as it is, and the application runs without that list.
    Attempt("Opening My Team", [&] { myTeam.Open(services.folder.File(stores::myTeam)); });
    // Each store has its own attempt, so one that fails does not keep the next from being opened.
    Attempt(
        "Opening the transfer targets", [&] { transferTargets.Open(services.folder.File(stores::transferTargets)); });
    Attempt("Opening the shortlist", [&] { shortListStore.Open(services.folder.File(stores::shortlist)); });

    shell.PlayerMenu().addToShortList
        = std::bind_front(&ShortListController::InstantiatePlayerShortListItem, &shortList);
    // The three functions come in the order test, add, remove. Adding needs a lambda because the
    // store takes a second argument, fixed at 1 here, while the menu passes only the player's id.
    shell.PlayerMenu().myTeam = {std::bind_front(&SimpleMyClubQuery::CheckIfPlayerAlreadyInDatabase, &myTeam),
        [this](PlayerId id) { myTeam.AddPlayerToMyClub(id, 1); },
        std::bind_front(&SimpleMyClubQuery::RemovePlayerFromMyClub, &myTeam)};
    shell.PlayerMenu().transferTargets
        = {std::bind_front(&SimpleTransferTargetQuery::CheckIfPlayerAlreadyInDatabase, &transferTargets),
            std::bind_front(&SimpleTransferTargetQuery::AddToPlayerTransferTargets, &transferTargets),
            std::bind_front(&SimpleTransferTargetQuery::RemovePlayerFromTransferTargets, &transferTargets)};
    // My Team holds managers as well as players, so the same store serves this menu through its
    // manager methods.
    shell.ManagerMenu().myTeam = {std::bind_front(&SimpleMyClubQuery::CheckIfManagerAlreadyInDatabase, &myTeam),
        std::bind_front(&SimpleMyClubQuery::AddManagerToMyclub, &myTeam),
        std::bind_front(&SimpleMyClubQuery::RemoveManagerFromMyClub, &myTeam)};

    // One below the other side panels, so the shortlist has a layer of its own beside My Team's
    // panel.
    shell.Overlays().Add(SidePanels - 1, View::Of("Search/ShortListPanel", {{"shortList", &shortList}}));
    shell.Overlays().Add(SidePanels, View::Of("Search/MyTeamPanel", {{"myClub", &myClubController}}));
    shell.Home().Actions()->Add(0, View::Of("Search/ShortListButton", {{"shortList", &shortList}}));

    // A plain callback, not a signal: the live update calls it directly when the ratings are to be
    // refreshed.
    update.Live().updatePlayerConditionRatings = [this] { myTeam.UpdatePlayerConditionRatings(); };
    QObject::connect(&update.Live(), &LiveUpdate::shortListWanted, &shortList,
        &ShortListController::StartPopulatingPlayerShortListAtStart);
    // Leads to the same method as the player menu's action above, so both ways of adding behave
    // alike.
    QObject::connect(&playerScreens.Player(), &FocusedPlayerScript::shortlistWanted, &shortList,
        &ShortListController::InstantiatePlayerShortListItem);
    QObject::connect(&shortList, &ShortListController::playerWanted, &shell.Controller(), &Controller::OpenPlayer);
    // The signal is forwarded to another signal, so whatever shows the names reads them again in
    // the new language.
    QObject::connect(&services.terms, &Terms::languageChanged, &myClubController, &MyClubController::namesChanged);
}

} // namespace tarnix
