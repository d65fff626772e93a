/*
 * Copies the earlier cards of changed players from previousDP into the history's player export,
 * both in editorDBManager, while dbManager supplies only the flagged identifiers. StartDPStuff
 * checks the columns and hands over to the coroutine AddPlayersToTable, which looks up and inserts
 * one player at a time. HistoryColumns sets the order for both the SQL and the values that Sources
 * leads to, so the two must stay in step. ChangedPlayerCount stands apart: it sets total and
 * resets completed, which a run only raises.
 */
#include "tools/dev/DatapackHistoryEditor.h"

#include "data/Player.h"
#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/TableCheck.h"

namespace tarnix {
namespace {

// The count and the run share this text, so both select players by the same rule.
constexpr auto changedPlayers = "SELECT * FROM 'Player export' WHERE DataPackOneChange = '1'";

/// The record's column behind each history column.
std::vector<const RecordMap<Player>::Column*> Sources()
{
    std::vector<const RecordMap<Player>::Column*> sources;
    const auto& labels = QStringList {"GameYear", "DatapackVersion", "DatapackID"};
    for (const QString& column : DatapackHistoryEditor::HistoryColumns()) {
        if (!labels.contains(column)) {
            // The record calls this column LongRanger. AddPlayersToTable dereferences what Find
            // gives, so each name that gets here must be one the record knows.
            sources.push_back(Player::TableColumns().Find(column == "LongRange" ? "LongRanger" : column));
        }
    }
    return sources;
}

} // namespace

DatapackHistoryEditor::DatapackHistoryEditor(DatabaseManager& dbManager, DatabaseManager& editorDBManager)
    : dbManager(dbManager)
    , editorDBManager(editorDBManager)
{
}

const QStringList& DatapackHistoryEditor::HistoryColumns()
{
    // The text is split at single spaces, so each piece but the last must end in one, or two names
    // would run together. The three labels must stay last, where AddPlayersToTable appends their
    // values.
    static const QStringList columns = QString(
        "PlayerID AccentedName Name JapName Country Country2 Height Weight Age StrongerFoot PlayingStyles "
        "RegisteredPosition GK CB LB RB DMF CMF LMF RMF AMF LWF RWF SS CF OffensiveAwareness BallControl Dribbling "
        "TightPossession LowPass LoftedPass Finishing Heading PlaceKicking Curl Speed Acceleration KickingPower Jump "
        "PhysicalContact Balance Stamina DefensiveAwareness BallWinning DefensiveEngagement Aggression GKAwareness "
        "GKCatching GKClearing GKReflexes GKReach WeakFootUsage WeakFootAccuracy Form InjuryResistance PossessionGame "
        "QuickCounter LongBallCounter OutWide LongBall Trickster MazingRun SpeedingBullet IncisiveRun LongBallExpert "
        "EarlyCross LongRange ScissorsFeint DoubleTouch FlipFlap MarseilleTurn Sombrero CrossOverTurn CutBehindTurn "
        "ScotchMove StepOnSkillControl sHeading LongRangeDrive ChipShotControl LongRangeShooting KnuckleShot "
        "DippingShot RisingShots AcrobaticFinishing HellTrick FirstTimeShot OneTouchPass ThroughPassing WeightedPass "
        "PinpointCrossing OutsideCurler Rabona NoLookPass LowLoftedPass GKLowPunt GKHighPunt LongThrow GKLongThrow "
        "PenaltySpecialist GKPenaltySaver Gamesmanship ManMarking TrackBack Interception AcrobaticClear Captaincy "
        "SuperSub FightingSpirit Blocker AerialSuperiority SlidingTackle HiddenPlayer MarketValue LevelCap Cost "
        "Variation Condition MAXOffensiveAwareness MAXBallControl MAXDribbling MAXTightPossession MAXLowPass "
        "MAXLoftedPass MAXFinishing MAXPlaceKicking MAXCurl MAXHeading MAXDefensiveAwareness MAXDefensiveEngagement "
        "MAXBallWinning MAXAggression MAXKickingPower MAXSpeed MAXAcceleration MAXBalance MAXPhysicalContact MAXJump "
        "MAXGKAwareness MAXGKCatching MAXGKClearing MAXGKReflexes MAXGKReach MAXStamina Overall OverallPotential Club "
        "TeamName Continent LeagueID LeagueName PlayerType overallGK overallCB overallLB overallRB overallDMF "
        "overallCMF overallLMF overallRMF overallAMF overallLWF overallRWF overallSS overallCF MAXOverallGK "
        "MAXOverallCB MAXOverallLB MAXOverallRB MAXOverallDMF MAXOverallCMF MAXOverallLMF MAXOverallRMF "
        "MAXOverallAMF MAXOverallLWF MAXOverallRWF MAXOverallSS MAXOverallCF MAXShootingGroup MAXPassingGroup "
        "MAXDribblingGroup MAXDexterityGroup MAXLowBodyStrengthGroup MAXAerialStrengthGroup MAXDefendingGroup "
        "MAXGK1Group MAXGK2Group MAXGK3Group GameYear DatapackVersion DatapackID")
                                           .split(' ');
    return columns;
}

void DatapackHistoryEditor::ChangedPlayerCount()
{
    total = static_cast<int>(dbManager.Query<Player>(changedPlayers).size());
    completed = 0;
    Report(QString("Updated players = %1").arg(total));
}

// Not a coroutine itself, so the column checks run within the call and not at a later step of the
// returned task.
Task<> DatapackHistoryEditor::StartDPStuff(int gameYear, int datapackVersion, int datapackID)
{
    // Checked before the first row, so that a history table of the wrong shape gets no part of a run.
    RequireColumns(dbManager, "player export", {"PlayerID", "DataPackOneChange"});
    RequireColumns(editorDBManager, "previousDP", {"PlayerID"});
    RequireColumns(editorDBManager, "player export", HistoryColumns());
    return AddPlayersToTable(gameYear, datapackVersion, datapackID);
}

Task<> DatapackHistoryEditor::AddPlayersToTable(int gameYear, int datapackVersion, int datapackID)
{
    static const auto sources = Sources();
    // The number of marks is fixed and must match HistoryColumns: 187 record values and three
    // labels make 190.
    static const QString insert = QString("INSERT INTO 'player export' (%1) VALUES (%2)")
                                      .arg(HistoryColumns().join(", "), QStringList(190, "?").join(", "));
    // The whole selection is read before the first wait, so later steps work from this list.
    const std::vector<Player> players = dbManager.Query<Player>(changedPlayers);
    Report(QString("Updated players = %1").arg(players.size()));
    for (const Player& player : players) {
        const std::optional<Player> previous
            = editorDBManager.QueryFirst<Player>("SELECT * FROM previousDP WHERE PlayerID = ?", {player.PlayerID});
        co_await NextStep();
        if (!previous) {
            // A changed player without a row in previousDP gets no history row and is not counted:
            // 5 changed players, 2 of them without one, raise completed by 3.
            continue;
        }
        SqlValues values;
        values.reserve(HistoryColumns().size());
        for (const auto* source : sources) {
            SqlValue value = source->read(*previous);
            // A missing name stays missing rather than becoming an empty one.
            if (const auto* text = std::get_if<QString>(&value.Stored()); text && text->isNull()) {
                value = {};
            }
            values.push_back(std::move(value));
        }
        // Same order as the last three names of HistoryColumns.
        values.insert(values.end(), {gameYear, datapackVersion, datapackID});
        editorDBManager.Execute(insert, values);
        ++completed;
        co_await NextStep();
    }
    Report("All players added to database database");
}

} // namespace tarnix
