#pragma once

#include "data/IdentifierStore.h"

namespace tarnix {

/// The cards and managers that the user has marked, in a database of their own.
class SimpleFavoritesQuery {
public:
    /// Creates the file when there is none. One that cannot be opened is left as it is, and holds no marks.
    explicit SimpleFavoritesQuery(const QString& file);

    [[nodiscard]] bool CheckIfPlayerAlreadyInDatabase(PlayerId id);
    /// Marks a card, or changes the level kept with its mark.
    void AddToPlayerFavorites(PlayerId id, int playerLevel);
    void RemovePlayerFromFavorites(PlayerId id);
    [[nodiscard]] std::vector<PlayerId> FavoritePlayers();

    [[nodiscard]] bool CheckIfManagerAlreadyInDatabase(int id);
    void AddToManagerFavorites(int id);
    void RemoveManagerFromFavorites(int id);
    [[nodiscard]] std::vector<std::int64_t> FavoriteManagers();

private:
    DatabaseManager database;
    IdentifierStore players {database, "Favorites", "FavoritePlayerID"};
    IdentifierStore managers {database, "ManagerFavorites", "FavoriteManagerID"};
};

} // namespace tarnix
