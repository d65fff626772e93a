/*
 * Looks boosts up by `BoostID` in the Boost table and adds absent ones. Reading and adding share
 * one lookup, and nothing is cached, so each call queries the database, which must outlive this
 * object.
 */
#include "progression/PlayerSpecialBoostManager.h"

#include "data/Schema.h"
#include "platform/Guarded.h"

#include <QLoggingCategory>

namespace tarnix {
namespace {

Q_LOGGING_CATEGORY(boostLog, "tarnix.boosts")

} // namespace

PlayerSpecialBoostManager::PlayerSpecialBoostManager(DatabaseManager& database)
    : database(database)
{
}

Abilities PlayerSpecialBoostManager::GetBoosterValues(std::int64_t boostID) const
{
    // Zero means no boost, so it returns without a query or a log line.
    if (boostID == 0) {
        return {};
    }
    std::optional<PlayerBoost> boost;
    Attempt("Reading a boost", [&] { boost = Find(boostID); });
    if (!boost) {
        qCInfo(boostLog, "Player BoostID not in boost array");
    }
    return boost.value_or(PlayerBoost()).increments;
}

void PlayerSpecialBoostManager::AddBoosts(const std::vector<PlayerBoost>& boosts)
{
    database.Transaction([&] {
        for (const PlayerBoost& boost : boosts) {
            qCInfo(boostLog).noquote() << boost.Name;
            // Checked inside the loop, so an identifier repeated in `boosts` meets the row
            // inserted earlier in the same transaction.
            if (!Find(boost.BoostID)) {
                Insert(database, "Boost", PlayerBoost::Columns(), boost);
            }
        }
    });
}

std::optional<PlayerBoost> PlayerSpecialBoostManager::Find(std::int64_t boostID) const
{
    return database.QueryFirst<PlayerBoost>("SELECT * FROM Boost WHERE BoostID = ?", {boostID});
}

} // namespace tarnix
