#include "data/SimplePlayerQuery.h"

namespace tarnix {

std::vector<Player> SimplePlayerQuery::SearchPlayerCharts(const ChartRequest& request) const
{
    QStringList columns {"PlayerID", "Name", "JapName", "OverallPotential"};
    for (const Ability ability : allAbilities) {
        columns.append(MaxColumnName(ability));
    }
    // The level-cap columns have no type, so a database may hold them as text.
    return databases.player.Query<Player>(
        QString("SELECT %1 FROM `player export` WHERE RegisteredPosition = ? AND Overall >= ? AND Overall < ? "
                "AND HiddenPlayer = 0 AND PlayerID < ? ORDER BY CAST(%2 AS INTEGER) DESC LIMIT ?")
            .arg(columns.join(", "), request.sortColumn),
        {request.registeredPosition, request.lowOverallSearch, request.maxOverallSearch, standardIdLimit,
            request.limitPerPosition});
}

} // namespace tarnix
