#pragma once

#include "shell/popups/ContextMenu.h"

namespace tarnix {

/// The menu of a squad slot: the player's actions, then the roles that the slot may take.
class SquadSlotMenu : public ContextMenu {
    Q_OBJECT

public:
    using ContextMenu::ContextMenu;
    using ContextMenu::Entry;

    void Offer(const QString& title, std::vector<Entry> entries) { Open(title, std::move(entries)); }
};

} // namespace tarnix
