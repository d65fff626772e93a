#pragma once

#include "data/PlayerBoost.h"
#include "platform/DatabaseManager.h"

namespace tarnix {

/// The special boosts of the player database, found by their identifier wherever their row lies.
class PlayerSpecialBoostManager {
public:
    explicit PlayerSpecialBoostManager(DatabaseManager& database);

    /// No increments for 0 or for an unknown boost.
    [[nodiscard]] Abilities GetBoosterValues(std::int64_t boostID) const;
    /// Inserts, all or none, the boosts whose identifiers are absent.
    void AddBoosts(const std::vector<PlayerBoost>& boosts);

private:
    [[nodiscard]] std::optional<PlayerBoost> Find(std::int64_t boostID) const;

    DatabaseManager& database;
};

} // namespace tarnix
