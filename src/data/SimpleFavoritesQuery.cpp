#include "data/SimpleFavoritesQuery.h"

#include "platform/Guarded.h"

namespace tarnix {

SimpleFavoritesQuery::SimpleFavoritesQuery(const QString& file)
{
    Attempt("Opening the favourites", [&] {
        database.Open(file);
        database.Execute(
            "CREATE TABLE IF NOT EXISTS Favorites (FavoritePlayerID INTEGER, FavoritePlayerLevel INTEGER)");
        database.Execute("CREATE TABLE IF NOT EXISTS ManagerFavorites (FavoriteManagerID INTEGER)");
    });
}

bool SimpleFavoritesQuery::CheckIfPlayerAlreadyInDatabase(PlayerId id)
{
    return database.IsOpen() && database.QueryValue<int>("SELECT 1 FROM Favorites WHERE FavoritePlayerID = ?", {id});
}

void SimpleFavoritesQuery::AddToPlayerFavorites(PlayerId id, int playerLevel)
{
    if (database.Execute("UPDATE Favorites SET FavoritePlayerLevel = ? WHERE FavoritePlayerID = ?", {playerLevel, id})
        == 0) {
        database.Execute(
            "INSERT INTO Favorites (FavoritePlayerID, FavoritePlayerLevel) VALUES (?, ?)", {id, playerLevel});
    }
}

void SimpleFavoritesQuery::RemovePlayerFromFavorites(PlayerId id)
{
    database.Execute("DELETE FROM Favorites WHERE FavoritePlayerID = ?", {id});
}

std::vector<PlayerId> SimpleFavoritesQuery::FavoritePlayers()
{
    return database.IsOpen() ? database.QueryColumn<PlayerId>("SELECT FavoritePlayerID FROM Favorites")
                             : std::vector<PlayerId>();
}

bool SimpleFavoritesQuery::CheckIfManagerAlreadyInDatabase(int id)
{
    return database.IsOpen()
        && database.QueryValue<int>("SELECT 1 FROM ManagerFavorites WHERE FavoriteManagerID = ?", {id});
}

void SimpleFavoritesQuery::AddToManagerFavorites(int id)
{
    if (!CheckIfManagerAlreadyInDatabase(id)) {
        database.Execute("INSERT INTO ManagerFavorites (FavoriteManagerID) VALUES (?)", {id});
    }
}

void SimpleFavoritesQuery::RemoveManagerFromFavorites(int id)
{
    database.Execute("DELETE FROM ManagerFavorites WHERE FavoriteManagerID = ?", {id});
}

std::vector<std::int64_t> SimpleFavoritesQuery::FavoriteManagers()
{
    if (!database.IsOpen()) {
        return {};
    }
    return database.QueryColumn<std::int64_t>("SELECT FavoriteManagerID FROM ManagerFavorites");
}

} // namespace tarnix
