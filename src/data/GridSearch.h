#pragma once

#include "data/CardIdentity.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarnix {

/// One of the card grid's lists. Of the restrictions the first that is given applies.
struct GridSearch {
    /// Exactly this name.
    QString playerName;
    std::optional<CardType> playerType;
    /// The lowest condition, together with `playerType`.
    int condition = 0;
    std::vector<PlayerId> ids;
    bool datapackChanges = false;
    bool newPlayers = false;
    /// The newest cards first, instead of the best.
    bool featuredPlayerSearch = false;
};

} // namespace tarnix
