#pragma once

#include "data/Databases.h"
#include "data/Player.h"
#include "data/PlayerRequest.h"

namespace tarnix {

/// The queries on player cards. It keeps no results: each belongs to its caller. Every subject has a file of its own.
class SimplePlayerQuery {
public:
    explicit SimplePlayerQuery(Databases& databases)
        : databases(databases)
    {
    }

    // Single cards.
    [[nodiscard]] std::optional<Player> SearchPlayerId(
        PlayerId id, PlayerSource source = PlayerSource::Main, HistoryKey history = {}) const;
    /// The empty text for an unknown card.
    [[nodiscard]] QString GetPlayerName(PlayerId id) const;

private:
    [[nodiscard]] DatabaseManager& DatabaseOf(PlayerSource source) const;

    Databases& databases;
};

} // namespace tarnix
