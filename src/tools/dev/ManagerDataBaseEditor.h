#pragma once

#include "data/Manager.h"
#include "platform/DatabaseManager.h"
#include "platform/Task.h"

namespace tarnix {

/// Marks in `coaches.New` the managers who are new or changed since the previous data pack: 1 for those, 0 for the
/// others that a run visits. Serves both editions' manager editors, which differ only in name.
class ManagerDataBaseEditor {
public:
    /// `current` is the database that the manager screens read and the marks go to.
    ManagerDataBaseEditor(DatabaseManager& current, DatabaseManager& previousLiveUpdateDataBase);

    void AddNewColumnToDb();
    /// A run, which visits one joined manager row per step. Stopping it keeps the marks written so far.
    Task<> StartManagerComparion();
    /// Whether a slot of F1 other than the goalkeeper's changed its position group or pitch band.
    [[nodiscard]] static bool PlayerLocationCheck(const Manager& newManager, const Manager& oldManager);

    std::vector<Manager> managers; ///< The full list of the latest run.
    int totalManagers = 0;
    int managersCompared = 0;
    int newManagers = 0;

private:
    Task<> ComparePreviousManagers();
    [[nodiscard]] int Mark(const Manager& manager);

    DatabaseManager& current;
    DatabaseManager& previousLiveUpdateDataBase;
    std::vector<Manager> previousManager;
};

} // namespace tarnix
