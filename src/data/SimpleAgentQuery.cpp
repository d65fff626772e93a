/*
 * Reads the special agents from VariationDetail, where an agent is no more than a name shared by
 * card rows.
 */
#include "data/SimpleAgentQuery.h"

namespace tarnix {

QStringList SimpleAgentQuery::OSAAgentSearch() const
{
    // Before the first content arrives there are no agents.
    if (!database.IsOpen()) {
        return {};
    }
    constexpr PlayerId firstSpecialId = 20 * trillion;
    // `Date` is text, so this is newest first only while the dates' text order is also their time
    // order.
    const auto names = database.QueryColumn<QString>(
        "SELECT DISTINCT name FROM VariationDetail WHERE PlayerID >= ? ORDER BY Date DESC", {firstSpecialId});
    return {names.begin(), names.end()};
}

std::vector<PlayerId> SimpleAgentQuery::GetPlayerIDsForAgent(const QString& agentName) const
{
    // NOCASE folds ASCII letters only; accented ones must match exactly.
    return database.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM VariationDetail WHERE name = ? COLLATE NOCASE", {agentName});
}

} // namespace tarnix
