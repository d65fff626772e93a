#pragma once

#include "data/Player.h"
#include "platform/DatabaseManager.h"
#include "platform/Task.h"
#include "ratings/ContractCostCalculator.h"
#include "tools/table_builder/Stopwatch.h"

namespace tarnix {

class RowUpdate;

/// Keeps the derived columns of the later edition's player table in step with the application's rating code.
///
/// A pass handles one player per step and writes each row with a statement of its own, so a pass that ends early
/// leaves the rows before it written. A failure ends the pass, except where a pass says that it goes on.
class Zuz22DatabaseEditor {
public:
    /// An identifier with the name found for it; "-" where there is none.
    struct Named {
        int id = 0;
        QString name;
    };

    explicit Zuz22DatabaseEditor(DatabaseManager& dbManager);

    // Recomputing players. These go on after a player that failed, and count it in `failedPlayers`.
    /// True when every player that exists was written.
    Task<bool> EditListOfPlayers(std::vector<PlayerId> playerList, bool reduceStats);
    Task<> EditPlayerList(bool reduceStats);
    Task<> RecieveAndEditListOfPlayers(QString playerListString, bool reduceStats);
    Task<> EditSinglePlayer(PlayerId searchID, bool reduceStats);
    Task<> SinglePlayerEdit(bool reduceStats);
    Task<> EditFullDatabase(bool reduceStats);
    /// Parses `playerIdString` into `editPlayerList`, or throws and leaves the list as it was.
    void AddPlayersToList();

    // Categories, clubs and leagues.
    [[nodiscard]] Named GetClubID(int hiddenPlayer, int clubID);
    [[nodiscard]] Named GetLeagueInfo(int teamID, CardType playerType);
    void SetTrendingPlayerType();
    Task<> UpdateAllPlayerTypes();
    /// From `startNum` up to, but not including, `endNum`.
    Task<> UpdatSelectedPlayerTypes(PlayerId startNum, PlayerId endNum);
    /// Goes on after a player that failed.
    Task<> EditTeamAndLeagues();
    /// Carries transfers over from the game's raw table `PlayersBin`.
    Task<> EditTeamAndLeagues2();

    // Passes over the working list, which these first four load.
    void GetListOfAllPlayers();
    void TESTCheckUpdatedDatabase();
    Task<> EditDatabase();
    Task<> EditDatabasePartTwo();
    Task<> NewCalculateAllOverallRatings();
    Task<> CalculateLevelCap();
    Task<> CalculateAllOverallRatings();
    Task<> CalculateAllMaximumOverallRatings();
    Task<> AddBaseContractCostToDB();
    Task<> CalculateMaxContractCost();
    void AddOverallValue();

    // Change flags against the two earlier data packs.
    Task<> CompareDataPacks();
    Task<> CompareDataPacks2();
    void DropTableFromSqliteFile();

    // Set by the operator.
    DatabaseManager dbManagerDatapackOne;
    DatabaseManager dbManagerDatapackTwo;
    GameMode gameMode = GameMode::Console;
    PlayerId SinglePlayerSearchID = 0;
    QString playerIdString;
    std::optional<std::vector<PlayerId>> editPlayerList;
    bool showDebug = false;

    // Of the running or the last pass.
    int totalPlayerCount = 0;
    int playersCompleted = 0;
    Stopwatch stopwatch;

    // Summed over all passes.
    int failedPlayers = 0;
    int playersCompared = 0;
    int changedPlayers = 0;
    int newPlayers = 0;

private:
    /// What the working list keeps of a row.
    struct Listed {
        [[nodiscard]] static const RecordMap<Listed>& Columns();

        PlayerId PlayerID = 0;
        QString Name;
        int Overall = 0;
    };

    /// The pattern of every pass.
    template<class Item, class Step>
    Task<> Walk(std::vector<Item> items, Step step)
    {
        totalPlayerCount = static_cast<int>(items.size());
        playersCompleted = 0;
        stopwatch.Restart();
        for (const Item& item : items) {
            step(item);
            ++playersCompleted;
            co_await NextStep();
        }
        stopwatch.Stop();
    }

    [[nodiscard]] std::optional<Player> FindPlayer(PlayerId id);
    [[nodiscard]] Player ExistingPlayer(PlayerId id);
    [[nodiscard]] const std::vector<Listed>& WorkingList() const;
    /// Logs the player's name, or that he is missing.
    std::optional<Player> SelectPlayer(PlayerId id);
    /// Runs one player's work so that its failure is logged and counted, but ends nothing else.
    bool AttemptPlayer(const std::function<void()>& work);
    void efootball22CalculateAllOverallRatings(Player player, bool reduceStats);
    void EditSelectedPlayer(const Player& player, bool reduceStats);
    void SetClubAndLeague(RowUpdate& update, int club, int hiddenPlayer, CardType type);
    Task<> WritePlayerTypes(std::vector<PlayerId> ids);
    Task<> ColumnPass(
        const char* opening, const char* column, const char* written, std::function<int(const Player&)> value);
    void Debug(const QString& line) const;

    DatabaseManager& dbManager;
    std::optional<std::vector<Listed>> dbEditorplayers;
};

} // namespace tarnix
