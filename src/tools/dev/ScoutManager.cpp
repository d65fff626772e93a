/*
 * Loads one card by its identifier and copies its club, position, age, abilities and the like into
 * public fields, after loading the list of visible cards with identifiers below 1000000.
 * `CalculateScouts` runs both queries for the `playerID` that the caller has set, and `Profile`
 * then turns the fields into text. The abilities are bare numbers in the order of
 * `AbilityColumns`, so both lists must be read with the same index.
 */
#include "tools/dev/ScoutManager.h"

#include "tools/table_builder/BuilderLog.h"

namespace tarnix {

ScoutManager::ScoutManager(DatabaseManager& dbManager)
    : dbManager(dbManager)
{
}

const QStringList& ScoutManager::AbilityColumns()
{
    // The literals join into one text before the split, so each line but the last must end in a
    // blank: without it "Curl" and "Heading" would merge into "CurlHeading", which is no column.
    static const QStringList columns = QString(
        "OffensiveAwareness BallControl TightPossession Dribbling LowPass LoftedPass Finishing PlaceKicking Curl "
        "Heading DefensiveAwareness DefensiveEngagement BallWinning Aggression KickingPower Speed Acceleration Balance "
        "PhysicalContact Jump GKAwareness GKCatching GKClearing GKReflexes GKReach Stamina WeakFootAccuracy")
                                           .split(' ');
    return columns;
}

void ScoutManager::GetListOfAllPlayers()
{
    Report("List of all player retrieved");
    scoutDBplayers = dbManager.Query<Player>("SELECT PlayerID, Name, Overall, HiddenPlayer FROM 'Player export' "
                                             "WHERE PlayerID < 1000000 AND HiddenPlayer = 0");
    Report(QString::number(scoutDBplayers.size()));
}

Task<> ScoutManager::CalculateScouts()
{
    GetListOfAllPlayers();
    const std::optional<Player> player
        = dbManager.QueryFirst<Player>("SELECT * FROM 'Player export' WHERE PlayerID = ?", {PlayerId(playerID)});
    // The list of standard players has been replaced by now, but no profile field has been touched
    // yet.
    if (!player) {
        throw DatabaseError(QString("no card has the identifier %1").arg(playerID).toStdString());
    }
    clubInt = player->Club;
    leagueInt = player->LeagueID;
    nationality = player->Country;
    position = static_cast<int>(player->RegisteredPosition);
    age = player->Age;
    height = player->Height;
    playingStyle = player->PlayingStyles;
    strongerFoot = player->StrongerFoot;
    // A second call would otherwise append another 27 values, and `Profile` would index past the
    // end of `AbilityColumns`.
    abilities.clear();
    for (const QString& column : AbilityColumns()) {
        abilities.push_back(Player::TableColumns().Find(column)->read(*player).As<int>());
    }
    co_await NextStep();
}

QStringList ScoutManager::Profile() const
{
    QStringList lines {QString("club: %1").arg(clubInt), QString("league: %1").arg(leagueInt),
        QString("nationality: %1").arg(nationality), QString("position: %1").arg(position), QString("age: %1").arg(age),
        QString("height: %1").arg(height), QString("playing style: %1").arg(playingStyle),
        QString("stronger foot: %1").arg(strongerFoot)};
    // Before the first successful `CalculateScouts` the list is empty, so no ability lines appear.
    for (std::size_t index = 0; index < abilities.size(); ++index) {
        lines.append(QString("%1: %2").arg(AbilityColumns()[static_cast<qsizetype>(index)]).arg(abilities[index]));
    }
    lines.append(QString("standard players: %1").arg(scoutDBplayers.size()));
    return lines;
}

} // namespace tarnix
