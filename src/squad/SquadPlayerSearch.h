#pragma once

#include "data/Databases.h"
#include "data/Player.h"

namespace tarnix {

/// One search of the automatic builder for a slot.
struct AutoSearch {
    Position position = Position::GK;
    int minOverall = 40;
    int maxOverall = 109;
    /// The lowest condition code.
    int condition = 0;
    /// For ten games; only the other positions at the level cap are held to it.
    int maxContractCost = 0;
    /// My Team's cards of every kind, instead of the player database's standard cards.
    bool myTeamSearch = false;
    /// By the figures at the level cap instead of those at level 1.
    bool levelCap = false;
};

/// The automatic builder's queries: the best cards for a position, registered there or only able to play it.
class SquadPlayerSearch {
public:
    explicit SquadPlayerSearch(Databases& databases)
        : databases(databases)
    {
    }

    /// At most eleven cards, best first.
    [[nodiscard]] std::vector<PlayerId> Search(const AutoSearch& search, bool mainPosition) const;
    /// The whole row of one of them.
    [[nodiscard]] std::optional<Player> Row(PlayerId id, bool myTeamSearch) const;

private:
    Databases& databases;
};

} // namespace tarnix
