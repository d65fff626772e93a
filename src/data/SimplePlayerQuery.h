#pragma once

#include "data/Databases.h"
#include "data/GridSearch.h"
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

    // The card grid's lists. They give identifiers, so that only the cards near the screen are ever read.
    [[nodiscard]] std::vector<PlayerId> OSAFeaturedPlayerSearch(const GridSearch& search, bool searchMaxStats) const;
    [[nodiscard]] std::vector<PlayerId> OSAPayerOfTheSeasonSearch() const;
    [[nodiscard]] std::vector<PlayerId> OSAFilteredPlayerSearch(
        const QString& condition, SqlValues values, int resultLimit) const;

private:
    [[nodiscard]] DatabaseManager& DatabaseOf(PlayerSource source) const;

    Databases& databases;
};

} // namespace tarnix
