#pragma once

#include "app/wiring/PlayerScreensWiring.h"
#include "search/stores/MyClubController.h"
#include "search/stores/ShortListController.h"
#include "search/stores/SimpleTransferTargetQuery.h"

namespace tarnix {

/// The user's own lists: My Team, the transfer targets and the shortlist.
struct ListsWiring {
    ListsWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
        PlayerScreensWiring& playerScreens);

    SimpleMyClubQuery myTeam;
    Guarded<MyClubController> myClubController;
    SimpleTransferTargetQuery transferTargets;
    SimpleShortlistQuery shortListStore;
    Guarded<ShortListController> shortList;
};

} // namespace tarnix
