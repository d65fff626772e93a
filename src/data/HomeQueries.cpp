/*
 * Queries the player database for the home screen's short lists and returns identifiers, not whole
 * cards. Both in-form lists share one filter, so a change to it reaches them together. Ranking and
 * limits are left to SQL, except by position, where one ordered pass over the cards is dealt out
 * to the lists here.
 */
#include "data/SimplePlayerQuery.h"

namespace tarnix {
namespace {

/// Standard cards in condition B or A.
const QString inForm = "FROM `player export` WHERE Condition > 2 AND PlayerType = 1 ";

} // namespace

std::vector<PlayerId> SimplePlayerQuery::SearchForNewPlayersForHomescreen() const
{
    return databases.player.QueryColumn<PlayerId>(
        "SELECT PlayerID FROM `player export` WHERE New = 1 ORDER BY Overall DESC LIMIT 4");
}

std::vector<PlayerId> SimplePlayerQuery::SearchForInformPlayersForHomescreen() const
{
    return databases.player.QueryColumn<PlayerId>("SELECT PlayerID " + inForm + "ORDER BY Overall DESC LIMIT 5");
}

std::vector<std::vector<PlayerId>> SimplePlayerQuery::SearchForInformPlayersForHomescreenByPosition(
    std::span<const Position> positions) const
{
    constexpr std::size_t perPosition = 11;
    std::vector<std::vector<PlayerId>> found(positions.size());
    // Counts the full lists, so that reading stops once all of them are; with no positions no row
    // is fetched.
    std::size_t complete = 0;
    // The row order breaks ties as a scan of the table meets them.
    for (SqlCursor cursor = databases.player.Read(
             "SELECT PlayerID, RegisteredPosition " + inForm + "ORDER BY OverallPotential DESC, rowid");
         complete < positions.size() && cursor.Next();) {
        const auto registered = cursor.Value(1).As<Position>();
        for (std::size_t index = 0; index < positions.size(); ++index) {
            const Position wanted = positions[index];
            const bool winger = wanted == Position::LWF || wanted == Position::RWF;
            // An SS card also counts for both wings, so a single row can enter the LWF, RWF and SS
            // lists.
            if ((registered == wanted || (winger && registered == Position::SS)) && found[index].size() < perPosition) {
                found[index].push_back(cursor.Value(0).As<PlayerId>());
                // Adds 1 only on the push that brings a list to 11, as a full list takes no more.
                complete += found[index].size() == perPosition;
            }
        }
    }
    return found;
}

} // namespace tarnix
