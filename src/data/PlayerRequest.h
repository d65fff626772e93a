#pragma once

#include "data/CardIdentity.h"
#include "data/Position.h"
#include "data/TrainingGroup.h"

#include <optional>

namespace tarnix {

enum class PlayerSource { Main, MyTeam, PreviousPack, History };

/// Addresses one of a card's rows in the data-pack history.
struct HistoryKey {
    int gameYear = 0;
    int datapackVersion = 0;
    int datapackID = 0;
};

/// Which card to open, and how its screen starts.
struct PlayerRequest {
    PlayerId id = 0;
    PlayerSource source = PlayerSource::Main;
    HistoryKey history;
    Allocation allocation;
    /// Starts from `allocation` even while lists show max stats.
    bool ignoreSearchByMaxStatsToggle = false;
    int tps = 70;
    /// In place of the registered position.
    std::optional<Position> autoAllocatePosition;
    /// With the level slider at the card's cap.
    bool atLevelCap = false;
};

} // namespace tarnix
