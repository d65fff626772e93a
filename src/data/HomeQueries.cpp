#include "data/SimplePlayerQuery.h"

namespace tarnix {
namespace {

/// Standard cards in condition B or A.
const QString inForm = "SELECT PlayerID FROM `player export` WHERE Condition > 2 AND PlayerType = 1 ";

} // namespace

std::vector<PlayerId> SimplePlayerQuery::SearchForNewPlayersForHomescreen() const
{
    return databases.player.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM `player export` WHERE New = 1 ORDER BY Overall DESC LIMIT 4");
}

std::vector<PlayerId> SimplePlayerQuery::SearchForInformPlayersForHomescreen() const
{
    return databases.player.QueryColumn<PlayerId>(inForm + "ORDER BY Overall DESC LIMIT 5");
}

std::vector<PlayerId> SimplePlayerQuery::SearchForInformPlayersForHomescreenByPosition(Position position) const
{
    const bool winger = position == Position::LWF || position == Position::RWF;
    return databases.player.QueryColumn<PlayerId>(
        inForm + "AND RegisteredPosition IN (?, ?) ORDER BY OverallPotential DESC LIMIT 11",
        {position, winger ? Position::SS : position});
}

} // namespace tarnix
