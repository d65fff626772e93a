#pragma once

#include "data/CardIdentity.h"
#include "data/PlayerRequest.h"
#include "shell/popups/ContextMenu.h"

namespace tarnix {

class ShareController;

/// The menu of a player. Features provide its actions.
class ContextMenuController : public ContextMenu {
    Q_OBJECT

public:
    ContextMenuController(UXManager& navigation, Haptics& haptics, ShareController& share);

    void ShowContextMenu(PlayerId id, bool previousVersionBool = false);

    /// As the player database spells it, which is how a share names the card.
    std::function<QString(PlayerId)> nameOf;
    /// The heading, in the script that the lists show; without it the heading is `nameOf`.
    std::function<QString(PlayerId)> titleOf;
    /// Told `PlayerSource::MyTeam` for a card in My Team, so that its trained figures come along.
    std::function<void(PlayerId, PlayerSource)> compare;
    std::function<void(PlayerId)> addToShortList;
    Membership<PlayerId> myTeam;
    Membership<PlayerId> transferTargets;
    std::function<void(PlayerId)> showPreviousVersion;
    std::function<void(PlayerId)> viewCard;
    std::function<void(PlayerId)> editPlayer;
    /// Told the card's source as `compare` is.
    std::function<void(PlayerId, PlayerSource)> addToSquad;

private:
    ShareController& share;
};

/// The menu of a manager. Features provide its actions.
class CoachContextMenuController : public ContextMenu {
    Q_OBJECT

public:
    CoachContextMenuController(UXManager& navigation, Haptics& haptics, ShareController& share);

    void ShowContextMenu(int id);

    std::function<QString(int)> nameOf;
    /// The heading, in the script that the lists show; without it the heading is `nameOf`.
    std::function<QString(int)> titleOf;
    Membership<int> myTeam;
    std::function<void(int)> addToSquad;
    std::function<void(int)> makeOpposition;

private:
    ShareController& share;
};

} // namespace tarnix
