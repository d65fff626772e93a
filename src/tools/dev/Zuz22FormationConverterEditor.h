#pragma once

#include "platform/DatabaseManager.h"
#include "platform/Task.h"

namespace tarnix {

/// Turns the game's tactics tables `Tactics` and `TacticsFormation` into one `formations` row per team: F1 from a
/// team's first eleven rows, F2 from the next eleven, values copied unchanged.
class Zuz22FormationConverterEditor {
public:
    explicit Zuz22FormationConverterEditor(DatabaseManager& formationConverterSqlManager);

    void DeleteAllRowsFromFormation();
    /// One team per step.
    Task<> StartFormationConversion();
    void DeleteTacticsAndTacticsFormationTables();

    /// The 69 columns of a written row, in order.
    [[nodiscard]] static const QStringList& FormationColumns();

    int totalTeams = 0;
    int totalConverted = 0;

private:
    Task<> ConvertFormation();

    DatabaseManager& formationConverterSqlManager;
};

} // namespace tarnix
