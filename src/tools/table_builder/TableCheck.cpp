/*
 * Checks that a database has the tables and columns a tool is about to read, and throws
 * `DatabaseError` naming what is lacking. Both column checks confirm the table first, so a wrong
 * table name is reported as such and not as a lack of its first column. Column names come from
 * SQLite's own schema and are compared letter for letter.
 */
#include "tools/table_builder/TableCheck.h"

#include <algorithm>

namespace tarnix {
namespace {

/// What follows "has no column X" when `present` holds X in other letters: a row maps its columns to fields by
/// their exact names, so such a column would read as 0 or empty in every row.
QString OtherLetters(const QStringList& present, const QString& column)
{
    // With `age` in the table and `Age` wanted, this finds `age`, and the message ends in (only
    // "age", in other letters).
    const auto found = std::ranges::find_if(
        present, [&column](const QString& name) { return name.compare(column, Qt::CaseInsensitive) == 0; });
    return found == present.end() ? QString() : QString(" (only \"%1\", in other letters)").arg(*found);
}

} // namespace

QStringList ColumnsOf(DatabaseManager& database, const QString& table)
{
    const auto names = database.QueryColumn<QString>("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
    return QStringList(names.begin(), names.end());
}

void RequireTable(DatabaseManager& database, const QString& table)
{
    if (!database.IsOpen()) {
        throw DatabaseError("no database is open for the table " + table.toStdString());
    }
    // SQLite resolves table names without regard to ASCII case, so this check does too; a view
    // serves as well as a table.
    if (!database.QueryValue<int>("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                                  "COLLATE NOCASE",
            {table})) {
        throw DatabaseError(QString("%1 has no table \"%2\"").arg(database.File(), table).toStdString());
    }
}

void RequireColumns(DatabaseManager& database, const QString& table, const QStringList& columns)
{
    RequireTable(database, table);
    const QStringList present = ColumnsOf(database, table);
    for (const QString& column : columns) {
        if (!present.contains(column)) {
            throw DatabaseError(QString("the table \"%1\" of %2 has no column \"%3\"%4")
                                    .arg(table, database.File(), column, OtherLetters(present, column))
                                    .toStdString());
        }
    }
}

void RequireJoinedColumns(DatabaseManager& database, const QStringList& tables, const QStringList& columns)
{
    // The columns of all the tables are pooled, so it does not matter which of them holds a wanted
    // one.
    QStringList present;
    for (const QString& table : tables) {
        RequireTable(database, table);
        present += ColumnsOf(database, table);
    }
    for (const QString& column : columns) {
        if (!present.contains(column)) {
            throw DatabaseError(QString("the join of the tables \"%1\" of %2 has no column \"%3\"%4")
                                    .arg(tables.join("\", \""), database.File(), column, OtherLetters(present, column))
                                    .toStdString());
        }
    }
}

} // namespace tarnix
