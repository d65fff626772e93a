/*
 * Brings the user's database up to the current table layout and copies rows between tables whose
 * columns may differ. The layout is not written out here: a fresh player database in memory serves
 * as the model, and whatever it has beyond the user's tables is added. Existing columns and rows
 * stay untouched.
 */
#include "search/stores/internal/MyTeamTables.h"

#include "data/Schema.h"

namespace tarnix {
namespace {

// Gives an empty list for a table that does not exist, by which CompleteTable tells that it must
// create one.
QStringList ColumnsOf(DatabaseManager& database, const QString& table)
{
    const auto names = database.QueryColumn<QString>("SELECT name FROM pragma_table_info(?)", {table});
    return {names.begin(), names.end()};
}

void CompleteTable(DatabaseManager& database, const QString& table, DatabaseManager& model)
{
    const QStringList present = ColumnsOf(database, table);
    QStringList missing;
    for (const SqlValues& column : model.QueryGeneric("SELECT name, type FROM pragma_table_info(?)", {table}).rows) {
        // SQLite ignores case in column names, so adding one that differs only in case would fail.
        if (const auto name = column[0].As<QString>(); !present.contains(name, Qt::CaseInsensitive)) {
            missing.append(QString("`%1` %2").arg(name, column[1].As<QString>()));
        }
    }
    if (present.isEmpty()) {
        database.Execute(QString("CREATE TABLE `%1` (%2)").arg(table, missing.join(", ")));
        return;
    }
    // SQLite adds one column per statement; rows already there get NULL in it.
    for (const QString& definition : missing) {
        database.Execute(QString("ALTER TABLE `%1` ADD COLUMN %2").arg(table, definition));
    }
}

void AddCurrentLVLToDB(DatabaseManager& database)
{
    database.Execute("ALTER TABLE `player export` ADD COLUMN `CurrentPlayerLevel` INTEGER");
}

} // namespace

void CompleteMyTeamTables(DatabaseManager& myTeam)
{
    DatabaseManager model;
    model.Open(":memory:");
    CreatePlayerDatabase(model);
    AddCurrentLVLToDB(model);
    myTeam.Transaction([&] {
        for (const char* table : {"player export", "coaches", "teams", "formations", "CountryBin"}) {
            CompleteTable(myTeam, table, model);
        }
        // Comes last, since an index can only be made on columns that exist.
        CreateIndexes(myTeam);
    });
}

void InsertRows(DatabaseManager& database, const QString& table, const SqlTable& rows)
{
    QStringList names;
    std::vector<qsizetype> places;
    for (const QString& name : ColumnsOf(database, table)) {
        const auto found = std::ranges::find_if(
            rows.columns, [&](const QString& given) { return given.compare(name, Qt::CaseInsensitive) == 0; });
        if (found != rows.columns.end()) {
            names.append(name);
            places.push_back(found - rows.columns.begin());
        }
    }
    // Three shared columns a, b and c give (`a`, `b`, `c`) VALUES (?, ?, ?). At least one column
    // must be shared. Columns that the rows lack are left to their defaults.
    const QString sql = QString("INSERT INTO `%1` (`%2`) VALUES (?%3)")
                            .arg(table, names.join("`, `"), QString(", ?").repeated(names.size() - 1));
    for (const SqlValues& row : rows.rows) {
        SqlValues values;
        for (const qsizetype place : places) {
            values.push_back(row[place]);
        }
        database.Execute(sql, values);
    }
}

} // namespace tarnix
