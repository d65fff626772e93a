#include "tools/table_builder/TableCheck.h"

namespace tarnix {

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
        if (!present.contains(column, Qt::CaseInsensitive)) {
            throw DatabaseError(QString("the table \"%1\" of %2 has no column \"%3\"")
                                    .arg(table, database.File(), column)
                                    .toStdString());
        }
    }
}

void RequireJoinedColumns(DatabaseManager& database, const QStringList& tables, const QStringList& columns)
{
    QStringList present;
    for (const QString& table : tables) {
        RequireTable(database, table);
        present += ColumnsOf(database, table);
    }
    for (const QString& column : columns) {
        if (!present.contains(column, Qt::CaseInsensitive)) {
            throw DatabaseError(QString("the join of the tables \"%1\" of %2 has no column \"%3\"")
                                    .arg(tables.join("\", \""), database.File(), column)
                                    .toStdString());
        }
    }
}

} // namespace tarnix
