#pragma once

#include "platform/DatabaseManager.h"
#include "platform/Task.h"

namespace tarnix {

/// Fills the data-pack history: the card that each changed player had in the data pack before, labelled with it.
/// The history only grows; a repeated run appends the same rows again.
class DatapackHistoryEditor {
public:
    /// `dbManager` is the current player database, only read; `editorDBManager` the history database with its
    /// tables `previousDP` and `player export`.
    DatapackHistoryEditor(DatabaseManager& dbManager, DatabaseManager& editorDBManager);

    void ChangedPlayerCount();
    /// The run that appends one history row per changed player with a previous row, one statement per step.
    Task<> StartDPStuff(int gameYear, int datapackVersion, int datapackID);

    /// The 190 columns that a history row names, in order. Long Ranger is `LongRange` here.
    [[nodiscard]] static const QStringList& HistoryColumns();

    int total = 0;
    int completed = 0; ///< Keeps counting across runs until `ChangedPlayerCount`.

private:
    Task<> AddPlayersToTable(int gameYear, int datapackVersion, int datapackID);

    DatabaseManager& dbManager;
    DatabaseManager& editorDBManager;
};

} // namespace tarnix
