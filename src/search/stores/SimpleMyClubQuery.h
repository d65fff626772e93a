#pragma once

#include "data/Databases.h"
#include "data/Player.h"

#include <QObject>

namespace tarnix {

class NotificationController;

/// Narrows and orders the kept cards.
struct MyTeamFilter {
    /// Cards that can play there at all.
    std::optional<Position> position;
    int lowestCondition = 0;
    /// An index into `SimpleMyClubQuery::SortKeyNames()`.
    int sortOrder = 0;
};

/// The user's own cards and managers: copies of their rows, in a database that outlives every content update.
class SimpleMyClubQuery : public QObject {
    Q_OBJECT

public:
    SimpleMyClubQuery(Databases& databases, NotificationController& toast);

    void Open(const QString& file);

    [[nodiscard]] bool CheckIfPlayerAlreadyInDatabase(PlayerId id) const;
    /// A new card starts at level 1; `playerLevel` is for one that is kept already.
    void AddPlayerToMyClub(PlayerId id, int playerLevel);
    void RemovePlayerFromMyClub(PlayerId id);
    /// Cards that the player database no longer has keep their condition.
    void UpdatePlayerConditionRatings();

    [[nodiscard]] static QStringList SortKeyNames();
    /// The kept cards in the grid's order. Tells their number.
    [[nodiscard]] std::vector<PlayerId> OSAFeaturedPlayerSearch(const MyTeamFilter& filter, bool searchMaxStats) const;

    [[nodiscard]] bool CheckIfManagerAlreadyInDatabase(int id) const;
    void AddManagerToMyclub(int id);
    void RemoveManagerFromMyClub(int id);

signals:
    // Both come before the removal's notice, so that it outlasts the notice of a refreshed list.
    void playerRemoved();
    void managerRemoved();

private:
    /// The searches join each card and manager to its country.
    void CopyMissingCountries();

    DatabaseManager& dbManager;
    DatabaseManager& myClubManager;
    NotificationController& toast;
};

} // namespace tarnix
