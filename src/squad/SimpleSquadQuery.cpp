/*
 * Stores squads in four SQLite tables: one row each for header, formation and coach, and one row
 * for each player, tied together by the squad's id. Open must succeed first; it checks the shape
 * of the tables, then creates or extends them. The column lists are the single source for creating
 * tables, checking them and building the inserts, so their order has to match the order in which
 * SaveSquad binds values. Saving replaces all rows of a squad in one transaction, and loading
 * reads them back in one, leaving out players and formations it cannot read. Apart from Open, the
 * methods let database errors pass to the caller.
 */
#include "squad/SimpleSquadQuery.h"

#include "squad/internal/SquadLog.h"

#include <QDateTime>

#include <cmath>

namespace tarnix {
namespace {

// Year first and padded with zeros, so that sorting the text sorts by time; LatestSquad depends on
// this.
constexpr auto dateFormat = "yyyy-MM-dd HH:mm:ss";
// Eleven on the pitch and seven on the bench, numbered 0 to 17.
constexpr int slotLimit = 18;

struct Column {
    QString name;
    QString type;
};

// Gives the body of a CREATE TABLE, such as `SquadID` INTEGER, `SquadName` TEXT.
QString ToText(const std::vector<Column>& columns)
{
    QStringList definitions;
    for (const Column& column : columns) {
        definitions.append(QString("`%1` %2").arg(column.name, column.type));
    }
    return definitions.join(", ");
}

// SaveSquad binds its seven header values in this order. Open compares names by index, so a new
// column may only be added at the end; this holds for all four tables.
const std::vector<Column>& SquadsTable()
{
    static const std::vector<Column> columns {{"SquadID", "INTEGER"}, {"SquadName", "TEXT"}, {"Tactic", "INTEGER"},
        {"Tps", "INTEGER"}, {"Cost", "INTEGER"}, {"TeamStrength", "INTEGER"}, {"Date", "TEXT"}};
    return columns;
}

const std::vector<Column>& PlayersTable()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> all;
        // Built from PlayerColumns, so that the table, the insert, the select and the mappings
        // share one order.
        for (const QString& name : SimpleSquadQuery::PlayerColumns()) {
            all.push_back({name, name == "Name" ? "TEXT" : "INTEGER"});
        }
        return all;
    }();
    return columns;
}

const std::vector<Column>& CoachesTable()
{
    // The five playstyles must stand in the order of coachPlaystyles, because SaveSquad binds them
    // by position.
    static const std::vector<Column> columns {{"SquadID", "INTEGER"}, {"Id", "INTEGER"}, {"coachesName", "TEXT"},
        {"PossessionGame", "INTEGER"}, {"LongBallCounter", "INTEGER"}, {"LongBall", "INTEGER"},
        {"QuickCounter", "INTEGER"}, {"OutWide", "INTEGER"}, {"Affinity", "INTEGER"}};
    return columns;
}

const std::vector<Column>& FormationsTable()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> all {{"formationid", "INTEGER"}};
        // All eleven positions come first, then the pairs of X and Y: 1 + 11 + 22 = 34 columns.
        // SaveSquad needs two loops over the formation for the same reason.
        for (int n = 1; n <= 11; ++n) {
            all.push_back({QString("Position%1F1").arg(n), "INTEGER"});
        }
        for (int n = 1; n <= 11; ++n) {
            all.push_back({QString("LocationX%1F1").arg(n), "REAL"});
            all.push_back({QString("LocationY%1F1").arg(n), "REAL"});
        }
        return all;
    }();
    return columns;
}

struct Table {
    const char* name;
    // Refers to a static list, so copies of a Table stay valid.
    const std::vector<Column>& columns;
    // The column that holds the squad's id, which Open indexes.
    const char* key;
};

std::array<Table, 4> Tables()
{
    return {{{"squads", SquadsTable(), "SquadID"}, {"player export", PlayersTable(), "SquadID"},
        {"coaches", CoachesTable(), "SquadID"}, {"formations", FormationsTable(), "formationid"}}};
}

// Pairs each coach column with its playstyle: saving relies on the order, loading on the names.
const std::array<std::pair<const char*, Playstyle>, 5> coachPlaystyles {
    {{"PossessionGame", Playstyle::PossessionGame}, {"LongBallCounter", Playstyle::LongBallCounter},
        {"LongBall", Playstyle::LongBall}, {"QuickCounter", Playstyle::QuickCounter}, {"OutWide", Playstyle::OutWide}}};

QString Placeholders(qsizetype count)
{
    // A count of 3 gives "?, ?, ?". The count must be at least 1, as the first mark is always
    // there.
    return "?" + QString(", ?").repeated(count - 1);
}

QString InsertInto(const char* table, const std::vector<Column>& columns)
{
    QStringList names;
    for (const Column& column : columns) {
        names.append(column.name);
    }
    // The backticks are needed because the name `player export` contains a space.
    return QString("INSERT INTO `%1` (`%2`) VALUES (%3)").arg(table, names.join("`, `"), Placeholders(names.size()));
}

/// The mapping of each of the store's player columns, in their order, found once by name.
const std::vector<const RecordMap<Player>::Column*>& PlayerMappings()
{
    static const std::vector<const RecordMap<Player>::Column*> mappings = [] {
        std::vector<const RecordMap<Player>::Column*> all;
        for (const QString& name : SimpleSquadQuery::PlayerColumns()) {
            // A name added to PlayerColumns needs a mapping in Player::Columns() too, since saving
            // and loading go through this pointer for every column.
            all.push_back(Player::Columns().Find(name));
        }
        return all;
    }();
    return mappings;
}

QString Now()
{
    return QDateTime::currentDateTime().toString(dateFormat);
}

std::optional<Position> PositionCode(const SqlValue& value)
{
    const int code = value.As<int>();
    // Valid codes run from 0 to Count - 1. NULL is refused by its own test, whatever number
    // As<int> makes of it.
    if (code < 0 || code >= static_cast<int>(Position::Count) || value.IsNull()) {
        return std::nullopt;
    }
    return static_cast<Position>(code);
}

} // namespace

// The order of these names is part of the file format: Open refuses a file whose columns differ
// from it, unless they are merely missing at the end.
const QStringList& SimpleSquadQuery::PlayerColumns()
{
    static const QStringList columns = [] {
        QStringList names {"SquadID", "SquadPositionID", "PlayerID", "Name", "Height", "Weight", "StrongerFoot",
            "PlayingStyles", "RegisteredPosition", "Cost"};
        // One column for each position, in the middle of the list. A new position would shift the
        // names after it, and Open would then refuse existing files; the training groups below
        // behave the same.
        for (const Position position : allPositions) {
            names.append(ColumnName(position));
        }
        names += QStringList {"OffensiveAwareness", "BallControl", "Dribbling", "TightPossession", "LowPass",
            "LoftedPass", "Finishing", "Heading", "PlaceKicking", "Curl", "Speed", "Acceleration", "KickingPower",
            "Jump", "PhysicalContact", "Balance", "Stamina", "DefensiveAwareness", "BallWinning", "DefensiveEngagement",
            "Aggression", "GKAwareness", "GKCatching", "GKClearing", "GKReflexes", "GKReach", "WeakFootUsage",
            "WeakFootAccuracy", "Form", "InjuryResistance", "PlayerType", "Variation", "LeagueID"};
        for (const TrainingGroup group : Allocation::Keys()) {
            names.append(ColumnName(group));
        }
        names += QStringList {
            "PossessionGame", "LongBallCounter", "LongBall", "QuickCounter", "OutWide", "CurrentPlayerLevel"};
        return names;
    }();
    return columns;
}

bool SimpleSquadQuery::Open(const QString& file)
{
    // Stays false on every early return and error, and turns true only after the tables are ready.
    usable = false;
    try {
        database.Open(file);
        // Every table must be ours, or one of ours that lacks only its last columns.
        std::vector<std::pair<Table, std::size_t>> present;
        for (const Table& table : Tables()) {
            // A table that does not exist yields no names, which later means that it must be
            // created.
            const auto names = database.QueryColumn<QString>("SELECT name FROM pragma_table_info(?)", {table.name});
            // More columns than known are refused: a squads table of eight does not pass, while
            // one of six that lacks Date does.
            if (names.size() > table.columns.size()) {
                qCWarning(squadLog) << "The saved squads' table" << table.name << "has another shape";
                return false;
            }
            for (std::size_t i = 0; i < names.size(); ++i) {
                // SQLite ignores case in column names, so the comparison does too.
                if (names[i].compare(table.columns[i].name, Qt::CaseInsensitive) != 0) {
                    qCWarning(squadLog) << "The saved squads' table" << table.name << "has another shape";
                    return false;
                }
            }
            present.emplace_back(table, names.size());
        }
        // A save empties the journal it keeps rather than making and deleting one, so that no save makes a file
        // or changes the folder. An empty journal is no unfinished save.
        database.Execute("PRAGMA journal_mode = TRUNCATE");
        // Changes start only after all four tables have passed, and one transaction keeps a
        // failure from leaving some tables extended and others not. The journal mode is set before
        // it because SQLite cannot change the mode inside a transaction.
        database.Transaction([&] {
            for (const auto& [table, count] : present) {
                if (count == 0) {
                    database.Execute(QString("CREATE TABLE `%1` (%2)").arg(table.name, ToText(table.columns)));
                } else {
                    // ADD COLUMN appends at the end, which is why only trailing columns may be
                    // missing. Rows already there hold NULL in the new column.
                    for (std::size_t i = count; i < table.columns.size(); ++i) {
                        database.Execute(QString("ALTER TABLE `%1` ADD COLUMN `%2` %3")
                                             .arg(table.name, table.columns[i].name, table.columns[i].type));
                    }
                }
                // Also run for tables that existed before, so older files gain the index. It is
                // not unique and does not prevent duplicate rows for a squad.
                database.Execute(
                    QString("CREATE INDEX IF NOT EXISTS `%1 by squad` ON `%1` (`%2`)").arg(table.name, table.key));
            }
        });
        usable = true;
    } catch (const DatabaseError& error) {
        qCWarning(squadLog) << "The saved squads cannot be opened:" << error.what();
        database.Close();
    }
    return usable;
}

int SimpleSquadQuery::CreateSquadID()
{
    // One above the highest id, or 1 in an empty table: 1, 2 and 5 give 6. The number is not
    // reserved, so a second call before the insert returns the same one, and deleting the highest
    // squad frees its number.
    return database.QueryValue<int>("SELECT SquadID FROM squads ORDER BY SquadID DESC LIMIT 1").value_or(0) + 1;
}

// Stores the squad under header.SquadID, whether or not it was stored before. Each player comes
// with the slot to save him in.
void SimpleSquadQuery::SaveSquad(const Squad& header, const std::vector<std::pair<int, Player>>& players,
    const std::array<StoredPlace, 11>& formation, const Manager& manager)
{
    static const QString insertSquad = InsertInto("squads", SquadsTable());
    static const QString insertPlayer = InsertInto("player export", PlayersTable());
    static const QString insertFormation = InsertInto("formations", FormationsTable());
    static const QString insertCoach = InsertInto("coaches", CoachesTable());
    // Found by name, so the two values overwritten below stay right if the columns are reordered.
    static const auto squadColumn = static_cast<std::size_t>(PlayerColumns().indexOf("SquadID"));
    static const auto slotColumn = static_cast<std::size_t>(PlayerColumns().indexOf("SquadPositionID"));
    const int id = header.SquadID;
    database.Transaction([&] {
        // The old rows go first, because nothing in the tables stops duplicates. Being in the same
        // transaction, they come back if a later insert fails.
        DeleteRows(id);
        // Tps is stored as 0, and the date is the time of this save rather than one from the
        // header.
        database.Execute(insertSquad,
            {id, header.SquadName, static_cast<int>(header.Tactic), 0, header.Cost, header.TeamStrength, Now()});
        SqlValues values;
        values.reserve(PlayerMappings().size());
        for (const auto& [index, player] : players) {
            values.clear();
            // The mappings follow the column order, so each value meets its own placeholder.
            for (const auto* column : PlayerMappings()) {
                values.push_back(column->read(player));
            }
            // A row belongs to the squad and the slot it is saved in, whatever the record held before.
            values[squadColumn] = id;
            values[slotColumn] = index;
            database.Execute(insertPlayer, values);
        }
        SqlValues places {id};
        for (const StoredPlace& slot : formation) {
            places.push_back(static_cast<int>(slot.position));
        }
        // A second pass, since the coordinates follow all the positions in the table: X1, Y1, X2,
        // Y2 and so on.
        for (const StoredPlace& slot : formation) {
            places.push_back(slot.place.x());
            places.push_back(slot.place.y());
        }
        database.Execute(insertFormation, places);
        SqlValues coach {id, manager.Id, manager.coachesName};
        for (const auto& [column, playstyle] : coachPlaystyles) {
            coach.push_back(manager.playstyles[playstyle]);
        }
        coach.push_back(manager.Affinity);
        database.Execute(insertCoach, coach);
    });
}

// Parts that have no row stay unset or empty, so a squad made by AddNewSquad and never saved comes
// back with a header alone.
StoredSquad SimpleSquadQuery::LoadSquad(int id)
{
    // Names the columns instead of using *, so that row[column] lines up with PlayerMappings.
    static const QString selectPlayers
        = QString("SELECT `%1` FROM `player export` WHERE SquadID = ?").arg(PlayerColumns().join("`, `"));
    StoredSquad stored;
    // One read of the four tables: they agree with each other, and the file is locked and checked once.
    database.Transaction([&] {
        stored.header = database.QueryFirst<Squad>("SELECT * FROM squads WHERE SquadID = ?", {id});

        const SqlTable players = database.QueryGeneric(selectPlayers, {id});
        std::array<bool, slotLimit> taken {};
        for (const SqlValues& row : players.rows) {
            Player player;
            for (std::size_t column = 0; column < PlayerMappings().size(); ++column) {
                PlayerMappings()[column]->write(player, row[column]);
            }
            // Must come before the slot is used as an index into taken. The row is skipped and the
            // rest of the squad still loads.
            if (player.SquadPositionID < 0 || player.SquadPositionID >= slotLimit) {
                qCWarning(squadLog) << "A saved squad's player stands in no slot:" << player.SquadPositionID;
                continue;
            }
            // Tests the raw value, as NULL could no longer be told apart once written into the
            // record. It also precedes the marking of the slot, so an unreadable row does not keep
            // a later good one out.
            const auto code = PositionCode(row[PlayerColumns().indexOf("RegisteredPosition")]);
            if (!code) {
                qCWarning(squadLog) << "A saved squad's player has no position:" << player.PlayerID;
                continue;
            }
            // The first row of a slot wins.
            if (!std::exchange(taken[player.SquadPositionID], true)) {
                stored.players.emplace_back(player.SquadPositionID, std::move(player));
            }
        }

        const SqlTable formation
            = database.QueryGeneric("SELECT * FROM formations WHERE formationid = ? LIMIT 1", {id});
        if (!formation.rows.empty()) {
            const auto value = [&](const QString& name) { return formation.rows[0][formation.columns.indexOf(name)]; };
            std::array<StoredPlace, 11> places;
            bool valid = true;
            // Stops at the first unreadable slot: a formation is taken whole or not at all.
            for (int n = 1; n <= 11 && valid; ++n) {
                const auto code = PositionCode(value(QString("Position%1F1").arg(n)));
                const SqlValue x = value(QString("LocationX%1F1").arg(n));
                const SqlValue y = value(QString("LocationY%1F1").arg(n));
                const double across = x.As<double>();
                const double up = y.As<double>();
                // Beyond NULL, infinite and NaN coordinates are refused as well.
                valid = code && !x.IsNull() && !y.IsNull() && std::isfinite(across) && std::isfinite(up);
                // GK only fills the gap for an unreadable code; valid is false then, and places is
                // dropped.
                places[n - 1] = {code.value_or(Position::GK), {across, up}};
            }
            if (valid) {
                stored.formation = places;
            } else {
                qCWarning(squadLog) << "A saved squad's formation is not readable:" << id;
            }
        }

        const SqlTable coaches = database.QueryGeneric("SELECT * FROM coaches WHERE SquadID = ? LIMIT 1", {id});
        if (!coaches.rows.empty()) {
            const auto value = [&](const QString& name) { return coaches.rows[0][coaches.columns.indexOf(name)]; };
            Manager manager;
            manager.Id = value("Id").As<int>();
            manager.coachesName = value("coachesName").As<QString>();
            for (const auto& [column, playstyle] : coachPlaystyles) {
                manager.playstyles[playstyle] = value(column).As<int>();
            }
            manager.Affinity = value("Affinity").As<int>();
            stored.manager = manager;
        }
    });
    return stored;
}

void SimpleSquadQuery::UpdateSquadDate(int id)
{
    // Makes the squad the one LatestSquad returns, without saving anything else; an unknown id
    // changes nothing.
    database.Execute("UPDATE squads SET Date = ? WHERE SquadID = ?", {Now(), id});
}

std::optional<Squad> SimpleSquadQuery::LatestSquad()
{
    // "Date IS NULL" is 0 for dated rows and 1 for the others, so squads never saved or touched
    // come last and are returned only when no squad has a date.
    return database.QueryFirst<Squad>("SELECT * FROM squads ORDER BY Date IS NULL, Date DESC LIMIT 1");
}

std::vector<Squad> SimpleSquadQuery::LoadSquadList()
{
    // No order is asked for, so callers must not rely on one.
    return database.Query<Squad>("SELECT * FROM squads");
}

int SimpleSquadQuery::AddNewSquad()
{
    const int id = CreateSquadID();
    // Writes id and name alone, such as 5 and "Squad 5". The other columns, Date among them, stay
    // NULL until the squad is saved.
    database.Execute("INSERT INTO squads (SquadID, SquadName) VALUES (?, ?)", {id, "Squad " + QString::number(id)});
    return id;
}

void SimpleSquadQuery::SetSquadName(const QString& name, int id)
{
    // Leaves Date as it is. A later SaveSquad overwrites the name with the one in its header.
    database.Execute("UPDATE squads SET SquadName = ? WHERE SquadID = ?", {name, id});
}

void SimpleSquadQuery::DeleteSquad(int id)
{
    database.Transaction([&] { DeleteRows(id); });
}

// Opens no transaction itself: SaveSquad and DeleteSquad call it inside theirs, so that the four
// deletes succeed or fail together. Tables without rows for the id are no error.
void SimpleSquadQuery::DeleteRows(int id)
{
    database.Execute("DELETE FROM squads WHERE SquadID = ?", {id});
    // formationid holds the squad's id under another name.
    database.Execute("DELETE FROM formations WHERE formationid = ?", {id});
    database.Execute("DELETE FROM coaches WHERE SquadID = ?", {id});
    database.Execute("DELETE FROM `player export` WHERE SquadID = ?", {id});
}

} // namespace tarnix
