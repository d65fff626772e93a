#pragma once

#include "data/Player.h"
#include "platform/DatabaseManager.h"
#include "platform/Task.h"
#include "ratings/ContractCostCalculator.h"
#include "tools/table_builder/IdentifierText.h"
#include "tools/table_builder/Stopwatch.h"

namespace tarnix {

struct ColumnCopy;

/// What one edition's table builder does differently from the other's. The rest is `TableBuilder`.
struct Edition {
    IdentifierRange identifiers;
    /// An identifier without a row: true ends the run that meets it, false logs it and goes on.
    bool missingPlayerEnds;
    /// The level cap by overall and age; throws `std::out_of_range` outside the table.
    int (*levelCap)(int overall, int age);
    /// What the single-column pass writes as `OverallPotential`.
    int (*potential)(const Player& player);
    /// The columns of a row that the per-player steps read. A run or pass on a table without one of them fails and
    /// names it; with none listed, a missing column reads as 0.
    QStringList readColumns;
    const ColumnCopy& columns;
    /// The members that the full-table run adds first, and those of the two-phase run.
    QStringList fullTableMembers;
    QStringList twoPhaseMembers;
    /// Whether a change of `DefensiveEngagement` alone counts between data packs.
    bool comparesDefensiveEngagement;

    /// The comparison with the first pack skips identifiers above this; the second flags them as featured.
    PlayerId lastComparedId;
    PlayerId lastStandardId;
    QString changedLine; ///< Of the first comparison, before name and identifier.
    QString newLine; ///< Of the first comparison, before name and identifier; empty for none.
    QString firstComparisonFlag; ///< The column that the first comparison sets to 1 for a change; empty for none.
    QString newPlayerFlag; ///< The column that the second comparison sets to 0 for a new player.
};

/// The core of both editions' table builders: the working list, the passes over it, the runs over single players, a
/// list and the whole table, and the data-pack comparisons. An edition adds its per-player steps.
///
/// A pass handles one player per step and writes each row with a statement of its own, so a pass that ends early
/// leaves the rows before it written. A failure ends the pass, except where a run says that it goes on.
class TableBuilder {
public:
    /// An identifier with the name found for it; "-" where there is none.
    struct Named {
        int id = 0;
        QString name;
    };

    /// A player's share of a run. It throws when it cannot write him; the player's later steps are then skipped.
    using PlayerStep = std::function<void(const Player& fetched)>;

    TableBuilder(DatabaseManager& dbManager, const Edition& edition);
    TableBuilder(const TableBuilder&) = delete;
    TableBuilder& operator=(const TableBuilder&) = delete;

    /// Whether the comparison with the first pack writes a flag, or only logs.
    [[nodiscard]] bool FirstComparisonWrites() const { return !edition.firstComparisonFlag.isEmpty(); }

    /// Parses `playerIdString`, stored back without a trailing blank, into `editPlayerList`, or throws and leaves
    /// the list as it was.
    void AddPlayersToList();

    // Passes over the working list, which these two load.
    void GetListOfAllPlayers();
    void TESTCheckUpdatedDatabase();
    Task<> CalculateLevelCap();
    Task<> CalculateAllOverallRatings();
    Task<> CalculateAllMaximumOverallRatings();
    Task<> AddBaseContractCostToDB();
    Task<> CalculateMaxContractCost();
    void AddOverallValue();

    // Change flags against the two earlier data packs.
    Task<> CompareDatapacksButton() { return CompareDataPacks(); }
    Task<> CompareDataPacks();
    Task<> CompareDataPacks2();
    void DropTableFromSqliteFile();

    // Set by the operator.
    DatabaseManager dbManagerDatapackOne;
    DatabaseManager dbManagerDatapackTwo;
    GameMode gameMode = GameMode::Console;
    QString playerIdString;
    std::optional<std::vector<PlayerId>> editPlayerList;
    bool showDebug = false;

    // Of the running or the last pass.
    int totalPlayerCount = 0;
    int playersCompleted = 0;
    Stopwatch stopwatch;

    // Summed over all passes.
    int failedPlayers = 0;
    int TotalPlayers = 0;
    int playersCompared = 0;
    int changedPlayers = 0;
    int newPlayers = 0;

protected:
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

    // The runs, each giving every player the edition's steps in order.
    /// True when every player that was found was written.
    Task<bool> ListRun(std::vector<PlayerId> ids, std::vector<PlayerStep> steps);
    /// The steps a second apart.
    Task<> SingleRun(PlayerId id, std::vector<PlayerStep> steps);
    Task<> FullTableRun(std::vector<PlayerStep> steps);
    /// Adds the columns of the two-phase run, loads the working list and walks it with `step`.
    Task<> TwoPhaseRun(PlayerStep step, const char* opening, QStringList closing);
    /// Loads the working list, then pauses as a developer would.
    Task<> LoadWorkingList();
    /// Walks the working list with `step`, ending at the first failure.
    Task<> StepPass(PlayerStep step, const char* opening, QStringList closing);

    /// Throws, naming the first that `player export` lacks, when the edition checks what it reads.
    void RequireColumns(const QStringList& columns);
    /// The row, with every column read; none when it has left the table or never was in it.
    [[nodiscard]] std::optional<Player> FindPlayer(PlayerId id);
    [[nodiscard]] Player ExistingPlayer(PlayerId id);
    [[nodiscard]] const std::vector<Listed>& WorkingList() const;
    /// The league of the competitions that a club enters; none when `teams` has no row for the club.
    [[nodiscard]] std::optional<Named> LeagueOfClub(int teamID);
    void Debug(const QString& line) const;
    /// Runs one player's work so that its failure is logged, naming him, and counted, but ends nothing else.
    bool AttemptPlayer(PlayerId id, const std::function<void()>& work);

    DatabaseManager& dbManager;
    const Edition& edition;

private:
    /// Logs the player's name, or that he is missing, which may end the run.
    std::optional<Player> SelectPlayer(PlayerId id);
    /// Runs one player's steps, each on a fresh read of his row but the first, so that his failure is logged and
    /// counted but ends nothing else. True when all were written.
    bool AttemptSteps(Player player, const std::vector<PlayerStep>& steps);
    /// Writes one column; `read` names the columns that `value` reads besides `Overall`.
    Task<> ColumnPass(const char* opening, const char* column, const char* written,
        std::function<int(const Player&)> value, QStringList read);

    std::optional<std::vector<Listed>> dbEditorplayers;
};

} // namespace tarnix
