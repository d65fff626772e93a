/*
 * Keeps marked cards and managers in two tables of one database, with an identifier store for
 * each. The constructor opens the file before the stores create their tables, and most methods
 * just pass on to a store.
 */
#include "data/SimpleFavoritesQuery.h"

#include "platform/Guarded.h"

namespace tarnix {

SimpleFavoritesQuery::SimpleFavoritesQuery(const QString& file)
{
    Attempt("Opening the favourites", [&] {
        database.Open(file);
        // The level is a further column beside the store's own identifier, which is why
        // AddToPlayerFavorites writes it with its own statement.
        players.CreateTable({"FavoritePlayerLevel INTEGER"});
        managers.CreateTable();
    });
}

bool SimpleFavoritesQuery::CheckIfPlayerAlreadyInDatabase(PlayerId id)
{
    return players.Contains(id);
}

void SimpleFavoritesQuery::AddToPlayerFavorites(PlayerId id, int playerLevel)
{
    // The row must exist before the UPDATE, which would otherwise change nothing for a newly
    // marked card. For a card already marked, the UPDATE replaces its level.
    database.Transaction([&] {
        players.Add(id);
        database.Execute("UPDATE Favorites SET FavoritePlayerLevel = ? WHERE FavoritePlayerID = ?", {playerLevel, id});
    });
}

void SimpleFavoritesQuery::RemovePlayerFromFavorites(PlayerId id)
{
    players.Remove(id);
}

std::vector<PlayerId> SimpleFavoritesQuery::FavoritePlayers()
{
    return players.All();
}

bool SimpleFavoritesQuery::CheckIfManagerAlreadyInDatabase(int id)
{
    return managers.Contains(id);
}

void SimpleFavoritesQuery::AddToManagerFavorites(int id)
{
    managers.Add(id);
}

void SimpleFavoritesQuery::RemoveManagerFromFavorites(int id)
{
    managers.Remove(id);
}

std::vector<std::int64_t> SimpleFavoritesQuery::FavoriteManagers()
{
    return managers.All();
}

} // namespace tarnix
