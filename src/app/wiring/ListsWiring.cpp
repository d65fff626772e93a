#include "app/wiring/ListsWiring.h"

namespace tarnix {

ListsWiring::ListsWiring(
    Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update, PlayerScreensWiring& playerScreens)
    : myTeam(data.databases, shell.toast)
    , myClubController(shell.navigation)
    , transferTargets(shell.toast)
    , shortList(playerScreens.context, shortListStore, shell.navigation, shell.toast)
{
    // A file that cannot be opened is left as it is, and the application runs without that list.
    Attempt("Opening My Team", [&] { myTeam.Open(services.folder.File(stores::myTeam)); });
    Attempt(
        "Opening the transfer targets", [&] { transferTargets.Open(services.folder.File(stores::transferTargets)); });
    Attempt("Opening the shortlist", [&] { shortListStore.Open(services.folder.File(stores::shortlist)); });

    shell.playerMenu.addToShortList = std::bind_front(&ShortListController::InstantiatePlayerShortListItem, &shortList);
    shell.playerMenu.myTeam = {std::bind_front(&SimpleMyClubQuery::CheckIfPlayerAlreadyInDatabase, &myTeam),
        [this](PlayerId id) { myTeam.AddPlayerToMyClub(id, 1); },
        std::bind_front(&SimpleMyClubQuery::RemovePlayerFromMyClub, &myTeam)};
    shell.playerMenu.transferTargets
        = {std::bind_front(&SimpleTransferTargetQuery::CheckIfPlayerAlreadyInDatabase, &transferTargets),
            std::bind_front(&SimpleTransferTargetQuery::AddToPlayerTransferTargets, &transferTargets),
            std::bind_front(&SimpleTransferTargetQuery::RemovePlayerFromTransferTargets, &transferTargets)};
    shell.managerMenu.myTeam = {std::bind_front(&SimpleMyClubQuery::CheckIfManagerAlreadyInDatabase, &myTeam),
        std::bind_front(&SimpleMyClubQuery::AddManagerToMyclub, &myTeam),
        std::bind_front(&SimpleMyClubQuery::RemoveManagerFromMyClub, &myTeam)};

    shell.overlays.Add(SidePanels - 1, View::Of("Search/ShortListPanel", {{"shortList", &shortList}}));
    shell.overlays.Add(SidePanels, View::Of("Search/MyTeamPanel", {{"myClub", &myClubController}}));
    shell.home.Actions()->Add(0, View::Of("Search/ShortListButton", {{"shortList", &shortList}}));

    update.live.updatePlayerConditionRatings = [this] { myTeam.UpdatePlayerConditionRatings(); };
    QObject::connect(&update.live, &LiveUpdate::shortListWanted, &shortList,
        &ShortListController::StartPopulatingPlayerShortListAtStart);
    QObject::connect(&playerScreens.player, &FocusedPlayerScript::shortlistWanted, &shortList,
        &ShortListController::InstantiatePlayerShortListItem);
    QObject::connect(&shortList, &ShortListController::playerWanted, &shell.controller, &Controller::OpenPlayer);
    QObject::connect(&services.terms, &Terms::languageChanged, &myClubController, &MyClubController::namesChanged);
}

} // namespace tarnix
