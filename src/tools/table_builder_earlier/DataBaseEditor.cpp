/*
 * Supplies what the earlier edition adds to `TableBuilder`: its `Edition` settings and the two
 * steps that each player goes through. The public runs hand these steps to the base class, which
 * reads the rows, calls the steps and deals with failures. `OverallStep` rates a card and looks up
 * its club, league, type and level cap; `MaximumStep` then needs the overall and the level cap
 * from the row that the first step wrote. Each step gathers its values into one `RowUpdate`.
 */
#include "tools/table_builder_earlier/DataBaseEditor.h"

#include "ratings/PlayerFormCalculator.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/ColumnCatalogue.h"
#include "tools/table_builder/RowUpdate.h"
#include "tools/table_builder_earlier/EarlierCardLists.h"
#include "tools/table_builder_earlier/EarlierLevelCaps.h"

namespace tarnix {
namespace {

constexpr auto noValue = "-";
constexpr PlayerId lastStandardId = 999'999;
constexpr auto overallOpening = "Started Overall Rating and level cap Calculations";
constexpr auto maximumOpening = "Started Max Overall Rating Calculations";
const QStringList overallClosing {"Overall Rating and level cap Calculations and finished",
    "Phase one has finished: the maximum step (EditDatabasePartTwo) comes next"};
const QStringList maximumClosing {"Phase two has finished: database editing is complete"};

/// The earlier edition has no `MAXDefensiveEngagement`.
bool HasMaxColumn(Ability ability)
{
    return ability != Ability::DefensiveEngagement;
}

/// What the steps read of a raw row: the rules' own columns and what the rating needs.
QStringList ReadColumns()
{
    QStringList columns {"PlayerID", "Name", "HiddenPlayer", "Age", "Country", "Height", "RegisteredPosition"};
    for (const Ability ability : Abilities::Keys()) {
        columns.append(ColumnName(ability));
    }
    for (const Position position : allPositions) {
        columns.append(ColumnName(position));
    }
    return columns;
}

const Edition& Earlier()
{
    // The base class keeps a reference to this object, so it must outlive every builder; a local
    // static does, and it is built on first use.
    static const Edition edition {
        .identifiers = identifiers32,
        .missingPlayerEnds = true,
        .levelCap = EarlierLevelCapCell,
        // The level raises no ability, so the card at its cap rates as at level 1.
        .potential = [](const Player& player) { return PlayerFormDropdown(player).overall; },
        .readColumns = ReadColumns(),
        .columns = ColumnCopy::Earlier(),
        .fullTableMembers = ColumnCopy::Earlier().members,
        .twoPhaseMembers =
            [] {
                // The overall step writes `PlayerType` all the same, so the table must already
                // have that column when the two-phase run starts.
                QStringList members = ColumnCopy::Earlier().members;
                members.removeAll("AddPlayerTypeToDatabase");
                return members;
            }(),
        .comparesDefensiveEngagement = false,
        .lastComparedId = lastStandardId,
        .lastStandardId = lastStandardId,
        .changedLine = "DataPack 2 Change: ",
        .newLine = "New Player: ",
        .firstComparisonFlag = {},
        .newPlayerFlag = "DataPackOneChange",
    };
    return edition;
}

} // namespace

DataBaseEditor::DataBaseEditor(DatabaseManager& dbManager)
    : TableBuilder(dbManager, Earlier())
{
}

// The order matters, as the maximum step reads what the overall step wrote. The functions hold
// `this`, so the editor must outlive a run that uses them.
std::vector<TableBuilder::PlayerStep> DataBaseEditor::Steps()
{
    return {
        [this](const Player& player) { OverallStep(player); }, [this](const Player& player) { MaximumStep(player); }};
}

Task<> DataBaseEditor::SinglePlayerEdit()
{
    return EditSinglePlayer(SinglePlayerSearchID);
}

Task<> DataBaseEditor::EditSinglePlayer(int searchID)
{
    return SingleRun(searchID, Steps());
}

Task<> DataBaseEditor::EditPlayerList()
{
    // Only a list that was never set is refused here; an empty one goes on to the run.
    if (!editPlayerList) {
        throw std::runtime_error("there is no list of identifiers to edit; run AddPlayersToList first");
    }
    // The run gets its own copy, so `editPlayerList` may change meanwhile. The result is dropped:
    // a player who failed shows in the log and in `failedPlayers`, not as a failure of this task.
    co_await EditListOfPlayers(*editPlayerList);
}

Task<bool> DataBaseEditor::EditListOfPlayers(std::vector<PlayerId> ids)
{
    return ListRun(std::move(ids), Steps());
}

Task<> DataBaseEditor::EditFullDatabase()
{
    return FullTableRun(Steps());
}

Task<> DataBaseEditor::EditDatabase()
{
    return TwoPhaseRun([this](const Player& player) { OverallStep(player); }, overallOpening, overallClosing);
}

Task<> DataBaseEditor::EditDatabasePartTwo()
{
    // The list is loaded anew, so this phase does not depend on the list that the first phase left
    // in memory.
    co_await LoadWorkingList();
    co_await NewCalculateAllMaximumOverallRatings();
}

Task<> DataBaseEditor::NewCalculateAllOverallRatings()
{
    return StepPass([this](const Player& player) { OverallStep(player); }, overallOpening, overallClosing);
}

Task<> DataBaseEditor::NewCalculateAllMaximumOverallRatings()
{
    return StepPass([this](const Player& player) { MaximumStep(player); }, maximumOpening, maximumClosing);
}

// Every look-up and calculation comes before the update, so when the club, the league or the level
// cap throws, the row keeps all its old values.
void DataBaseEditor::OverallStep(const Player& player)
{
    const PlayerForm form = PlayerFormDropdown(player);
    const int cost = CalculateContractCost(form.overall, 1, gameMode);
    const Named club = GetClubID(player.PlayerID, player.HiddenPlayer);
    // A club of 0 or -1 passes through `GetLeagueInfo` as (0, "-"), so a player without a club is
    // still written.
    const Named league = GetLeagueInfo(club.id);
    const CardType type = CalculatePlayerType(player.PlayerID, player.HiddenPlayer);
    const int cap = EarlierLevelCapCell(form.overall, player.Age);
    RowUpdate update;
    update.Set("Overall", form.overall)
        .Set("LevelCap", cap)
        .Set("PlayerType", type)
        .Set("Club", club.id)
        .Set("TeamName", club.name)
        .SetContinent()
        .Set("LeagueID", league.id)
        .Set("LeagueName", league.name)
        .Set("BaseContractCost", cost);
    for (const Position position : allPositions) {
        update.Set(OverallColumnName(position), form.overalls[position]);
    }
    update.Run(dbManager, player.PlayerID, showDebug);
    Debug("Overall Value Changed");
}

// `player` must have been read after the overall step's write, because `Overall` and `LevelCap`
// are taken from the row and not worked out again.
void DataBaseEditor::MaximumStep(const Player& player)
{
    const PlayerForm atCap = PlayerFormDropdown(player);
    RowUpdate update;
    // A row with an overall of 91 and a cap of 28 gets the cost of 91 at level 28; a cap of 0, as
    // in a row not yet filled, counts as level 1.
    update.Set("OverallPotential", atCap.overall)
        .Set("MaxContractCost", CalculateContractCost(player.Overall, std::max(player.LevelCap, 1), gameMode));
    for (const Ability ability : allAbilities) {
        if (HasMaxColumn(ability)) {
            // The untyped maximum columns store a value as it is bound, so the cast makes an
            // ability of 80 a real 80.0.
            update.Set(MaxColumnName(ability), static_cast<double>(atCap.stats[ability]));
        }
    }
    for (const Position position : allPositions) {
        update.Set(MaxColumnName(position), atCap.overalls[position]);
    }
    update.Run(dbManager, player.PlayerID);
    Debug("Max Overall Value Changed");
}

PlayerId DataBaseEditor::BaseIdentifier(PlayerId playerId)
{
    constexpr PlayerId lastUnchanged = 1'000'000;
    if (playerId <= lastUnchanged) {
        return playerId;
    }
    constexpr int hexadecimal = 16;
    const QString digits = QString::number(playerId, hexadecimal);
    // Above 1,000,000 there are at least five digits. 1,000,001 is F4241 and stays whole;
    // 1,100,000 is 10C8E0, loses one digit and gives 0C8E0, which is 51,424; 100,012,345 is
    // 5F61139, loses two and gives 61139, which is 397,625.
    const qsizetype dropped = digits.size() == 5 ? 0 : digits.size() == 6 ? 1 : 2;
    bool valid = false;
    const PlayerId base = digits.sliced(dropped).toLongLong(&valid, hexadecimal);
    // An identifier such as 52,000,000,000,123 has twelve digits, and the ten that are left still
    // exceed 32 bits.
    if (!valid || base > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("the base identifier of player " + std::to_string(playerId) + " does not fit 32 bits");
    }
    return base;
}

TableBuilder::Named DataBaseEditor::GetClubID(PlayerId playerId, int hiddenPlayer)
{
    // Hidden players are settled without a query, so not even an identifier without a valid base
    // makes this throw for them.
    if (hiddenPlayer == 1) {
        return {0, noValue};
    }
    // The condition on `National` keeps out national teams, to which a player may be assigned as
    // well; of the rows that remain, the first one counts.
    static const QString sql = "SELECT teams.TeamId, teams.Name FROM teams "
                               "JOIN playerAssignments ON playerAssignments.IdTeam = teams.TeamId "
                               "WHERE playerAssignments.IdPlayer = ? AND teams.National = '0'";
    SqlCursor rows = dbManager.Read(sql, {BaseIdentifier(playerId)});
    if (!rows.Next()) {
        return {-1, noValue};
    }
    return {rows.Value(0).As<int>(), rows.Value(1).As<QString>()};
}

TableBuilder::Named DataBaseEditor::GetLeagueInfo(int teamID)
{
    // This takes in both results of `GetClubID` that stand for no club, 0 and -1.
    if (teamID < 1) {
        return {0, noValue};
    }
    std::optional<Named> league = LeagueOfClub(teamID);
    if (!league) {
        throw std::runtime_error("team " + std::to_string(teamID) + " is not in the table teams");
    }
    return *std::move(league);
}

CardType DataBaseEditor::CalculatePlayerType(PlayerId id, int hidden)
{
    constexpr PlayerId firstFeatured = 1'000'000;
    constexpr PlayerId lastFeatured = 1'070'000'000;
    // The order of the tests decides. The range comes first, with both ends included, so the lists
    // and the hidden flag do not matter inside it; a player on both lists is an icon; the hidden
    // flag counts only for those left over.
    if (id >= firstFeatured && id <= lastFeatured) {
        return CardType::Featured;
    }
    if (IsIconPlayer(id)) {
        return CardType::Icon;
    }
    if (IsLegendPlayer(id)) {
        return CardType::Trending;
    }
    return hidden == 0 ? CardType::Standard : CardType::Hidden;
}

} // namespace tarnix
