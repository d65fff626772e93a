/*
 * Keeps the shortlist's identifiers in a database of its own by forwarding each call to an
 * IdentifierStore; Open has to come first.
 */
#pragma once

#include "data/IdentifierStore.h"

namespace tarnix {

/// The identifiers of the shortlist, in the order of its panel.
class SimpleShortlistQuery {
public:
    void Open(const QString& file)
    {
        shortListQueryManager.Open(file);
        shortlist.CreateTable();
    }

    [[nodiscard]] std::vector<PlayerId> GetAllPlayersFromShortlistSql() const { return shortlist.All(); }
    void AddPlayerToShortlistSql(PlayerId id) { shortlist.Add(id); }
    void DeletePlayerFromShortlistSql(PlayerId id) { shortlist.Remove(id); }
    void ClearPlayerShortlistSql() { shortlist.Clear(); }

private:
    DatabaseManager shortListQueryManager;
    // Declared after the manager it is given, so that it is constructed later and destroyed
    // earlier.
    IdentifierStore shortlist {shortListQueryManager, "player shortlist", "playerId"};
};

} // namespace tarnix
