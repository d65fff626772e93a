/*
 * Recomputes the rating columns of one card, a list, or the full table. Every entry point wraps
 * the same per-card method through Steps and hands it to a runner. That method optionally lowers
 * the abilities, derives the ratings and writes the row in a single update.
 */
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_later/DerivedColumns.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {
namespace {

using Columns = std::vector<const RecordMap<Player>::Column*>;

// The key type in the function pointer selects the right MaxColumnName, which is passed for
// abilities, positions and groups alike.
template<class Keys>
void Append(Columns& columns, const Keys& keys, QString (*name)(typename Keys::value_type))
{
    for (const auto key : keys) {
        columns.push_back(Player::Columns().Find(name(key)));
    }
}

// Built once, on the first call, and then shared. It holds pointers into the record's column
// table, so name and reader come from the same entry.
const Columns& RatingColumns()
{
    static const Columns all = [] {
        Columns columns;
        for (const char* name : {"Overall", "LevelCap", "PlayerType", "OverallPotential"}) {
            columns.push_back(Player::Columns().Find(name));
        }
        Append(columns, allPositions, OverallColumnName);
        Append(columns, allAbilities, MaxColumnName);
        Append(columns, allPositions, MaxColumnName);
        Append(columns, abilityGroups, MaxColumnName);
        return columns;
    }();
    return all;
}

} // namespace

void Zuz22DatabaseEditor::efootball22CalculateAllOverallRatings(Player player, bool reduceStats)
{
    Debug("Started Overall Rating and level cap Calculations");
    RowUpdate update;
    // Only standard cards are lowered, and this comes before the ratings so that they rest on the
    // lowered abilities. The results replace the stored abilities: 88 becomes 84, and lowering
    // that again would give 81.
    if (reduceStats && CalculatePlayerType(player.PlayerID) == CardType::Standard) {
        player.abilities = ReducedAbilities(player);
        for (const Ability ability : allAbilities) {
            update.Set(ColumnName(ability), player.abilities[ability]);
        }
    }
    player = WithDerivedRatings(std::move(player));
    for (const auto* column : RatingColumns()) {
        update.Set(column->name, column->read(player));
    }
    SetClubAndLeague(update, player.IdClub, player.HiddenPlayer, player.PlayerType);
    update.SetContinent().BindAsText().Run(dbManager, player.PlayerID, showDebug);
    Debug("Overall Value Changed");
    Debug("Overall Rating and level cap Calculations and finished");
}

std::vector<TableBuilder::PlayerStep> Zuz22DatabaseEditor::Steps(bool reduceStats)
{
    // The flag is captured by value because the step is called after this method has returned.
    return {[this, reduceStats](const Player& player) { efootball22CalculateAllOverallRatings(player, reduceStats); }};
}

Task<bool> Zuz22DatabaseEditor::EditListOfPlayers(std::vector<PlayerId> playerList, bool reduceStats)
{
    return ListRun(std::move(playerList), Steps(reduceStats));
}

Task<> Zuz22DatabaseEditor::EditPlayerList(bool reduceStats)
{
    if (!editPlayerList) {
        throw std::runtime_error("there is no list of identifiers to edit");
    }
    // The list is passed as a copy, so it remains available for another run.
    co_await EditListOfPlayers(*editPlayerList, reduceStats);
}

Task<> Zuz22DatabaseEditor::RecieveAndEditListOfPlayers(QString playerListString, bool reduceStats)
{
    // The text must be stored before AddPlayersToList, which receives no argument, and the list
    // must be in place before EditPlayerList checks for it.
    playerIdString = std::move(playerListString);
    AddPlayersToList();
    co_await EditPlayerList(reduceStats);
}

Task<> Zuz22DatabaseEditor::EditSinglePlayer(PlayerId searchID, bool reduceStats)
{
    return SingleRun(searchID, Steps(reduceStats));
}

Task<> Zuz22DatabaseEditor::SinglePlayerEdit(bool reduceStats)
{
    return EditSinglePlayer(SinglePlayerSearchID, reduceStats);
}

Task<> Zuz22DatabaseEditor::EditFullDatabase(bool reduceStats)
{
    return FullTableRun(Steps(reduceStats));
}

} // namespace tarnix
