/*
 * Owns the stores behind the user's lists and the controllers that present them, and hands out
 * references that stay valid as long as this object lives.
 */
#pragma once

#include "app/wiring/PlayerScreensWiring.h"
#include "search/stores/MyClubController.h"
#include "search/stores/ShortListController.h"
#include "search/stores/SimpleTransferTargetQuery.h"

namespace tarnix {

/// The user's own lists: My Team, the transfer targets and the shortlist.
class ListsWiring {
public:
    // Opens the three files at once, so the lists can be read as soon as construction ends.
    ListsWiring(Services& services, DataWiring& data, ShellWiring& shell, UpdateWiring& update,
        PlayerScreensWiring& playerScreens);

    [[nodiscard]] SimpleMyClubQuery& MyTeam() { return myTeam; }
    [[nodiscard]] tarnix::MyClubController& MyClubController() { return myClubController; }
    [[nodiscard]] SimpleTransferTargetQuery& TransferTargets() { return transferTargets; }
    [[nodiscard]] SimpleShortlistQuery& ShortListStore() { return shortListStore; }
    [[nodiscard]] ShortListController& ShortList() { return shortList; }

private:
    SimpleMyClubQuery myTeam;
    Guarded<tarnix::MyClubController> myClubController;
    SimpleTransferTargetQuery transferTargets;
    // Declared before the controller that is constructed with it, and so destroyed after it.
    SimpleShortlistQuery shortListStore;
    Guarded<ShortListController> shortList;
};

} // namespace tarnix
