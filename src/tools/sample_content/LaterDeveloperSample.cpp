/*
 * Builds the later edition's databases in one folder and plants the odd cases that their readers
 * must cope with, such as a card staged twice or tactics with too few rows. A generated season
 * gives the working and previous databases; one transaction then adds the staging tables to the
 * working one, and the history database is made last from the previous one. The staging step
 * returns the new cards, and the weekly, level-cap and variation steps pick from that list by
 * position, so its order matters. One seeded `Dice` runs through staging, so an added or moved
 * draw changes what follows.
 */
#include "tools/sample_content/LaterDeveloperSample.h"

#include "data/Manager.h"
#include "platform/DatabaseManager.h"
#include "tools/dev/DatapackHistoryEditor.h"
#include "tools/dev/Zuz22FormationConverterEditor.h"
#include "tools/sample_content/CardMaker.h"
#include "tools/sample_content/Dice.h"
#include "tools/sample_content/SeasonDatabases.h"
#include "tools/table_builder/ColumnCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace tarnix {
namespace {

using namespace developer;

// Backticks let names with spaces, such as `player export`, stand as SQL identifiers. The names
// must not contain a backtick themselves.
QString Quoted(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names) {
        quoted.append('`' + name + '`');
    }
    return quoted.join(", ");
}

QStringList Columns(DatabaseManager& database, const QString& table)
{
    const auto names = database.QueryColumn<QString>("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
    return {names.begin(), names.end()};
}

/// The player table's columns that the finder's column additions do not bring: what the game's raw table has.
QStringList RawColumns(DatabaseManager& working)
{
    // Compared in lower case because SQLite ignores case in column names; the result keeps the
    // table's own spelling and order.
    std::set<QString> derived;
    for (const QString& member : ColumnCopy::NewPlayerFinder().members) {
        for (const ColumnMember::Column& column : FindColumnMember(member).columns) {
            derived.insert(column.name.toLower());
        }
    }
    QStringList raw;
    for (const QString& column : Columns(working, "player export")) {
        if (!derived.contains(column.toLower())) {
            raw.append(column);
        }
    }
    return raw;
}

// `raw` must be the list that the table was created from. A column without a `Player` field gets a
// null, so a value is bound for each name.
void InsertStaged(DatabaseManager& working, const QStringList& raw, const Player& card)
{
    SqlValues values;
    for (const QString& column : raw) {
        const auto* field = Player::TableColumns().Find(column);
        values.push_back(field ? field->read(card) : SqlValue());
    }
    // One `?` and then size minus one of `, ?`: three columns give `?, ?, ?`. At least one column
    // is needed.
    working.Execute(
        QString("INSERT INTO PlayersBin (%1) VALUES (?%2)").arg(Quoted(raw), QString(", ?").repeated(raw.size() - 1)),
        values);
}

/// `PlayersBin`: the standard cards with some transfers, and new cards across the ranges that the finder marks.
std::vector<Player> WriteStaging(DatabaseManager& working, Dice& dice)
{
    const QStringList raw = RawColumns(working);
    working.Execute("CREATE TABLE PlayersBin (" + Quoted(raw) + ")");
    const std::vector<Player> standard = working.Query<Player>(
        "SELECT * FROM `player export` WHERE PlayerID < ? ORDER BY PlayerID", {standardIdLimit});
    // Must not be empty, as the code below takes its front and divides by its size. It is read
    // from the cards, so a team without cards does not turn up here.
    const auto clubs = working.QueryColumn<int>("SELECT DISTINCT IdClub FROM `player export` WHERE IdClub > 0 "
                                                "ORDER BY IdClub");
    for (std::size_t index = 0; index < standard.size(); ++index) {
        Player card = standard[index];
        // Cards 5, 102, 199 and so on change clubs; card 5 takes the club at position 8, wrapped
        // round the number of clubs. Index 11 does not meet this condition, so the next case
        // overwrites no transfer.
        if (index % 97 == 5) {
            card.IdClub = clubs[(index + 3) % clubs.size()];
        }
        if (index == 11) {
            card.IdClub = unnamedLeagueClub;
        }
        InsertStaged(working, raw, card);
    }
    std::vector<Player> added;
    for (int number = 0; number < newStandardCards; ++number) {
        // Gives the ids 990'001 to 990'003, with 74, 77 and 80 as the third argument. These cards
        // must come first in `added`: later steps take positions below `newStandardCards` as
        // standard and the rest as special.
        Player card = MakeStandardCard(firstNewCard + number, dice.Pick(allPositions), 74 + 3 * number, dice);
        card.IdClub = clubs.front();
        added.push_back(card);
    }
    int series = 45;
    for (const CardType type :
        {CardType::Icon, CardType::Trending, CardType::Featured, CardType::Epic, CardType::Highlight}) {
        // `added` grows during the loop, and the divisor with it: 45 % 3 = 0, 46 % 4 = 2, 47 % 5 =
        // 2, 48 % 6 = 0, 49 % 7 = 0. The special cards are thus made from the first and third
        // standard cards and not from each other. A change to the series or the types needs this
        // worked out again.
        Player card = MakeSpecialCard(added[static_cast<std::size_t>(series) % added.size()], type, series, dice);
        card.PlayerType = type;
        added.push_back(card);
        ++series;
    }
    for (const Player& card : added) {
        InsertStaged(working, raw, card);
    }
    // The copy keeps its PlayerID, so one id has two staged rows. It stays out of `added`, whose
    // last element therefore remains the Highlight card.
    Player twice = added.front();
    twice.Name += " (second row)";
    InsertStaged(working, raw, twice);
    return added;
}

void WriteWeekly(DatabaseManager& working, const std::vector<Player>& added, Dice& dice)
{
    working.Execute("CREATE TABLE PlayerWeekly (id INTEGER, condition INTEGER, week INTEGER)");
    // Stops before the last standard card, which gets no row; the first has condition 4 and the
    // second 3.
    for (std::size_t index = 0; index + 1 < newStandardCards; ++index) {
        working.Execute(
            "INSERT INTO PlayerWeekly VALUES (?, ?, 53)", {BasePlayerId(added[index].PlayerID), 4 - int(index)});
    }
    const PlayerId missing = added[newStandardCards - 1].PlayerID;
    for (std::size_t index = newStandardCards; index < added.size(); ++index) {
        // Passes over special cards whose base is that last card, since their rows would give it a
        // condition after all.
        if (const PlayerId base = BasePlayerId(added[index].PlayerID); base != missing) {
            working.Execute("INSERT INTO PlayerWeekly VALUES (?, ?, 53)", {base, dice.Between(0, 4)});
        }
    }
}

void WriteLevelCaps(DatabaseManager& working, const std::vector<Player>& added)
{
    working.Execute("CREATE TABLE levelCapDB (PlayerID INTEGER, LevelCap INTEGER, Cost INTEGER, BoostID INTEGER, "
                    "Variation INTEGER)");
    working.Execute("CREATE TABLE random (PlayerID INTEGER)");
    const auto insert = [&](PlayerId id, int cap, int cost, int boost, int variation) {
        working.Execute("INSERT INTO levelCapDB VALUES (?, ?, ?, ?, ?)", {id, cap, cost, boost, variation});
    };
    // The first new card twice, the second once, the third not at all.
    insert(added[0].PlayerID, 34, 12, 0, 0);
    insert(added[0].PlayerID, 36, 14, 0, 0);
    insert(added[1].PlayerID, 40, 20, 0, 0);
    insert(999'998, 30, 5, 0, 0);
    // Looks the card up through a second connection while this transaction is open. The choice
    // rests on columns that the transaction leaves alone, so uncommitted changes do not matter.
    const PlayerId raised = FeedRaisedCard(working.File());
    const int cap = *working.QueryValue<int>("SELECT LevelCap FROM `player export` WHERE PlayerID = ?", {raised});
    // A shipped cap of 20 is staged as 23.
    insert(raised, cap + feedCapRaise, 0, 0, 1);
    working.Execute("INSERT INTO random VALUES (?)", {added[1].PlayerID});
}

void WriteVariations(DatabaseManager& working, const std::vector<Player>& added)
{
    working.Execute("CREATE TABLE VariationDetailNEW (PlayerID INTEGER, name TEXT, Date TEXT)");
    const auto insert = [&](PlayerId id, const QString& name) {
        working.Execute("INSERT INTO VariationDetailNEW VALUES (?, ?, '')", {id, name});
    };
    const PlayerId listed
        = *working.QueryValue<PlayerId>("SELECT PlayerID FROM VariationDetail ORDER BY PlayerID LIMIT 1");
    for (std::size_t index = newStandardCards; index < added.size(); ++index) {
        // Positions 3, 5 and 7 take one spelling, 4 and 6 the other, so a reader must ignore case
        // to see a single group.
        insert(added[index].PlayerID, index % 2 == 1 ? newGroup : newGroupOtherCase);
    }
    insert(listed, newGroup);
    // The last card already has a row in the new group, so it ends up in two groups.
    insert(added.back().PlayerID, carryoverGroup);
    insert(FeedRaisedCard(working.File()), carryoverGroup);
}

/// The first club gets a new manager, one formation moves, and the game's tactics tables hold every formation.
void WriteManagersAndTactics(DatabaseManager& working)
{
    working.Execute("ALTER TABLE coaches DROP COLUMN New");
    working.Execute("INSERT INTO coaches (Id, coachesName, AccentedName, JapName, Country, Adaptability, Affinity, "
                    "PossessionGame, QuickCounter, LongBallCounter, OutWide, LongBall) "
                    "VALUES (?, 'Mara Lindqvist', 'Mara Lindqvist', 'マーラ', 1, 97, 2, 80, 60, 55, 70, 50)",
        {newManager});
    working.Execute("UPDATE teams SET Coach = ? WHERE TeamId = 101", {newManager});
    working.Execute("INSERT INTO teams (TeamId, Name, AccentedName, NameJapanese, National, Country, Coach) "
                    "VALUES (?, 'Ridge Rovers', 'Ridge Rovers', 'リッジ', 0, 1, 0)",
        {unnamedLeagueClub});
    working.Execute("INSERT INTO CompetitionEntry VALUES (?, ?)", {unnamedLeagueClub, unnamedLeagueNumber});

    working.Execute("CREATE TABLE Tactics (Id INTEGER, IdTeam INTEGER)");
    working.Execute("CREATE TABLE TacticsFormation (IdTactic INTEGER, NumFormation INTEGER, NumPlayer INTEGER, "
                    "Position INTEGER, LocationX INTEGER, LocationY INTEGER, NumStrategy INTEGER, TacticType INTEGER)");
    // The inner join leaves out teams without a formation, and the club added above gets none
    // here. Each `side` is a copy: changes reach the tactics rows but not `formations`, so the two
    // disagree for the moved team.
    for (Manager side : working.Query<Manager>("SELECT * FROM teams INNER JOIN formations ON formationid = TeamId "
                                               "ORDER BY TeamId")) {
        if (side.TeamId == movedFormationTeam) {
            // A centre back moves out wide and the formation shifts forward.
            for (FormationSlot& slot : side.attacking) {
                if (slot.position == Position::CB) {
                    slot.y = 12;
                    break;
                }
            }
            side.attacking[slotCount - 1].x += 3;
        }
        const int tactic = side.TeamId * 10;
        working.Execute("INSERT INTO Tactics VALUES (?, ?)", {tactic, side.TeamId});
        std::vector<std::pair<int, FormationSlot>> rows; // strategy and slot
        for (const FormationSlot& slot : side.attacking) {
            rows.emplace_back(0, slot);
        }
        for (const FormationSlot& slot : side.defensive) {
            rows.emplace_back(1, slot);
        }
        if (side.TeamId == fewTacticsTeam) {
            // Keeps the attacking rows alone, 11 of 22.
            rows.resize(slotCount);
        } else if (side.TeamId == manyTacticsTeam) {
            for (const FormationSlot& slot : side.attacking) {
                rows.emplace_back(2, slot);
            }
        } else if (side.TeamId == unevenTacticsTeam) {
            // The last attacking row changes strategy, which splits the 22 rows into 10 and 12
            // while the total stays as expected.
            rows[slotCount - 1].first = 1;
        }
        for (int number = 0; const auto& [strategy, slot] : rows) {
            const auto type = strategy == 1 ? side.TacticTypeF2 : side.TacticTypeF1;
            // The player number follows the position in `rows`, running from 0 to 10 in each block
            // of eleven, and not the strategy. The uneven team therefore has player 10 twice under
            // strategy 1.
            working.Execute("INSERT INTO TacticsFormation VALUES (?, 0, ?, ?, ?, ?, ?, ?)",
                {tactic, number++ % slotCount, slot.position, slot.x, slot.y, strategy, type});
        }
    }
}

void WriteHistoryDatabase(const QString& file, const QString& previousFile)
{
    DatabaseManager history;
    history.Open(file);
    history.Execute("ATTACH ? AS previous", {previousFile});
    // Copies the rows into this file, so it no longer needs the previous database once that is
    // detached. SQLite copies column names and values this way, but no keys or indexes.
    history.Execute("CREATE TABLE previousDP AS SELECT * FROM previous.`player export`");
    history.Execute("DETACH previous");
    QStringList definitions;
    for (const QString& column : DatapackHistoryEditor::HistoryColumns()) {
        const bool text = QStringList {"AccentedName", "Name", "JapName", "TeamName", "LeagueName"}.contains(column);
        definitions.append(QString("`%1` %2").arg(column, text ? "TEXT" : "INTEGER"));
    }
    history.Execute("CREATE TABLE `player export` (" + definitions.join(", ") + ")");
}

} // namespace

// Ordering by id makes repeated calls agree on one card, before and after staging. The file must
// hold at least one visible Featured card with a cap above 1, as the result is dereferenced.
PlayerId FeedRaisedCard(const QString& working)
{
    DatabaseManager database;
    database.Open(working, DatabaseManager::Access::ReadOnly);
    return *database.QueryValue<PlayerId>("SELECT PlayerID FROM `player export` WHERE PlayerType = ? AND "
                                          "HiddenPlayer = 0 AND LevelCap > 1 ORDER BY PlayerID LIMIT 1",
        {static_cast<int>(CardType::Featured)});
}

void WriteLaterDeveloperSample(const QString& folder)
{
    const QDir target(folder);
    const QTemporaryDir scratch;
    // `QFile::remove` just returns false for a missing file, so a first run into an empty folder
    // works too.
    for (const char* name : {previous, working, history}) {
        QFile::remove(target.filePath(name));
    }
    Season season(laterCards, laterSeed);
    // The third output goes to a temporary folder that is deleted when the function returns; the
    // sample's own `history.db` is written at the end.
    WriteDatabases(season, {target.filePath(working), target.filePath(previous), scratch.filePath("history")});
    QFile::remove(target.filePath(previous) + ".older");

    DatabaseManager database;
    database.Open(target.filePath(working), DatabaseManager::Access::ReadWrite);
    // A fresh stream from the seed, so the staged data does not depend on how many numbers the
    // season drew.
    Dice dice(laterSeed);
    database.Transaction([&] {
        database.Execute("UPDATE `player export` SET New = NULL");
        WriteManagersAndTactics(database);
        const std::vector<Player> added = WriteStaging(database, dice);
        WriteWeekly(database, added, dice);
        WriteLevelCaps(database, added);
        WriteVariations(database, added);
    });
    database.Close();
    WriteHistoryDatabase(target.filePath(history), target.filePath(previous));
}

} // namespace tarnix
