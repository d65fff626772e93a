#pragma once

#include "tools/table_builder/TableBuilder.h"

namespace tarnix {

/// Fills the derived columns of the earlier edition's player table with the application's rating code, and flags
/// the changes since two earlier data packs.
///
/// Each player has two steps, the overall step and then the maximum step, which reads back the level cap that the
/// first wrote. In the runs over single players, a list and the whole table, a player whose overall step fails
/// skips his maximum step and counts in `failedPlayers`; the run goes on.
class DataBaseEditor : public TableBuilder {
public:
    explicit DataBaseEditor(DatabaseManager& dbManager);

    // The runs.
    Task<> SinglePlayerEdit();
    Task<> EditSinglePlayer(int searchID);
    Task<> EditPlayerList();
    /// True when every player was written.
    Task<bool> EditListOfPlayers(std::vector<PlayerId> ids);
    /// Adds the 64 derived columns, then gives every player both steps.
    Task<> EditFullDatabase();
    /// The two phases of the two-phase run: every player's overall step, then every player's maximum step.
    Task<> EditDatabase();
    Task<> EditDatabasePartTwo();

    // The steps as passes over the working list, which end at the first failure.
    Task<> NewCalculateAllOverallRatings();
    Task<> NewCalculateAllMaximumOverallRatings();

    // Look-ups of the overall step.
    /// The club team of a player, found through his base identifier; (-1, "-") when he has none, (0, "-") when he is
    /// hidden. Throws when the base identifier does not fit 32 bits or the query fails.
    [[nodiscard]] Named GetClubID(PlayerId playerId, int hiddenPlayer);
    /// (0, "-") for no team; throws for a team that `teams` does not have.
    [[nodiscard]] Named GetLeagueInfo(int teamID);
    [[nodiscard]] static CardType CalculatePlayerType(PlayerId id, int hidden);
    /// A card's standard identifier: above 1,000,000 its hexadecimal digits after the first, or the first two for
    /// seven or more; five digits stay whole. Throws `std::out_of_range` for one that does not fit 32 bits.
    [[nodiscard]] static PlayerId BaseIdentifier(PlayerId playerId);

    int SinglePlayerSearchID = 0;

private:
    [[nodiscard]] std::vector<PlayerStep> Steps();
    void OverallStep(const Player& player);
    void MaximumStep(const Player& player);
};

} // namespace tarnix
