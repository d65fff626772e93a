#pragma once

#include "data/Manager.h"
#include "data/PersonalRecords.h"
#include "data/Player.h"
#include "platform/DatabaseManager.h"
#include "squad/PositionZones.h"

namespace tarnix {

/// A starter's role and place, as a saved squad keeps them: the place in percent of the pitch across and up.
struct StoredPlace {
    Position position = Position::GK;
    PitchPlace place;
};

/// One saved squad. What the store lacks of it stays empty.
struct StoredSquad {
    std::optional<Squad> header;
    /// By slot index; each record has its `CurrentPlayerLevel`.
    std::vector<std::pair<int, Player>> players;
    std::optional<std::array<StoredPlace, 11>> formation;
    std::optional<Manager> manager;
};

/// The saved squads: an SQLite file of their own with a header, the players, the formation and the manager of each,
/// all by the squad's id. A file that is no store of ours is left as it is, and nothing is read from or written to it.
class SimpleSquadQuery {
public:
    /// Gives a store that lacks tables or columns what it lacks. False, with the file untouched, for a file that is no
    /// database, a damaged one, or one whose tables have another shape.
    bool Open(const QString& file);
    [[nodiscard]] bool IsUsable() const { return usable; }

    /// Highest id + 1; 1 for an empty store.
    [[nodiscard]] int CreateSquadID();
    /// Replaces the squad stored under its header's id, all or nothing. Throws `DatabaseError` when it fails.
    void SaveSquad(const Squad& header, const std::vector<std::pair<int, Player>>& players,
        const std::array<StoredPlace, 11>& formation, const Manager& manager);
    /// Nothing at all for an unknown id.
    [[nodiscard]] StoredSquad LoadSquad(int id);
    void UpdateSquadDate(int id);
    /// The squad last saved or loaded; squads without a date come last.
    [[nodiscard]] std::optional<Squad> LatestSquad();
    /// In the store's order.
    [[nodiscard]] std::vector<Squad> LoadSquadList();
    /// An empty squad named after its id; gives the id.
    int AddNewSquad();
    void SetSquadName(const QString& name, int id);
    /// All or nothing.
    void DeleteSquad(int id);

    /// The columns of the store's `player export`, in their order.
    [[nodiscard]] static const QStringList& PlayerColumns();

private:
    void DeleteRows(int id);

    DatabaseManager database;
    bool usable = false;
};

} // namespace tarnix
