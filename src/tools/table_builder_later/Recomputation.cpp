#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/IdentifierText.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_later/DerivedColumns.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

namespace tarnix {

using namespace std::chrono_literals;

namespace {

using Columns = std::vector<const RecordMap<Player>::Column*>;

template<class Keys>
void Append(Columns& columns, const Keys& keys, QString (*name)(typename Keys::value_type))
{
    for (const auto key : keys) {
        columns.push_back(Player::Columns().Find(name(key)));
    }
}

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

std::optional<Player> Zuz22DatabaseEditor::SelectPlayer(PlayerId id)
{
    Report("Single player retrieved");
    std::optional<Player> player = FindPlayer(id);
    Report(player ? player->Name : QString("****** PLAYER ID %1 MISSING *********").arg(id));
    return player;
}

void Zuz22DatabaseEditor::EditSelectedPlayer(const Player& player, bool reduceStats)
{
    if (AttemptPlayer([&] { efootball22CalculateAllOverallRatings(player, reduceStats); })) {
        Report("Finished editing " + player.Name + " in database.");
    }
}

Task<bool> Zuz22DatabaseEditor::EditListOfPlayers(std::vector<PlayerId> playerList, bool reduceStats)
{
    const int failedBefore = failedPlayers;
    co_await Walk(std::move(playerList), [&](PlayerId id) {
        if (const std::optional<Player> player = SelectPlayer(id)) {
            EditSelectedPlayer(*player, reduceStats);
        }
    });
    Report("Finished editing list of players");
    co_return failedPlayers == failedBefore;
}

Task<> Zuz22DatabaseEditor::EditPlayerList(bool reduceStats)
{
    if (!editPlayerList) {
        throw std::runtime_error("there is no list of identifiers to edit");
    }
    co_await EditListOfPlayers(*editPlayerList, reduceStats);
}

void Zuz22DatabaseEditor::AddPlayersToList()
{
    if (playerIdString.endsWith(' ')) {
        playerIdString.chop(1);
    }
    editPlayerList = ParseIdentifierText(playerIdString, identifiers64);
}

Task<> Zuz22DatabaseEditor::RecieveAndEditListOfPlayers(QString playerListString, bool reduceStats)
{
    playerIdString = std::move(playerListString);
    AddPlayersToList();
    co_await EditPlayerList(reduceStats);
}

Task<> Zuz22DatabaseEditor::EditSinglePlayer(PlayerId searchID, bool reduceStats)
{
    if (const std::optional<Player> player = SelectPlayer(searchID)) {
        co_await Wait(1s);
        const bool written
            = AttemptPlayer([&] { efootball22CalculateAllOverallRatings(ExistingPlayer(searchID), reduceStats); });
        co_await Wait(1s);
        if (written) {
            Report("Finished editing " + player->Name + " in database.");
        }
    }
}

Task<> Zuz22DatabaseEditor::SinglePlayerEdit(bool reduceStats)
{
    return EditSinglePlayer(SinglePlayerSearchID, reduceStats);
}

Task<> Zuz22DatabaseEditor::EditFullDatabase(bool reduceStats)
{
    Debug("List of all player retrieved");
    std::vector<PlayerId> ids = dbManager.QueryColumn<PlayerId>("SELECT PlayerID FROM `player export`");
    co_await Walk(std::move(ids), [&](PlayerId id) {
        Player player = ExistingPlayer(id);
        Debug(player.Name);
        if (AttemptPlayer([&] { efootball22CalculateAllOverallRatings(std::move(player), reduceStats); })) {
            Debug("Player Edited");
        }
    });
    Report("Finished editing list of players");
}

} // namespace tarnix
