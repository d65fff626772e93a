#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// Creates every table of a player database, empty.
void CreatePlayerDatabase(DatabaseManager& database);
/// Creates `player export` alone, as the data packs have it.
void CreatePlayerTable(DatabaseManager& database);
[[nodiscard]] bool HasPlayerTable(DatabaseManager& database);

/// Adds those of the look-up indexes whose columns exist and that are missing, their names beginning with `prefix`;
/// gives the names of the new ones.
QStringList CreateIndexes(DatabaseManager& database, const QString& prefix = {});

/// Makes every `MarketValue` an integer, as sorting needs. Rows that are so already are not written.
void ConvertMarketValues(DatabaseManager& database);

/// Inserts a record, by column name, into a table that has all of `columns`.
template<class Record>
void Insert(DatabaseManager& database, const QString& table, const RecordMap<Record>& columns, const Record& record)
{
    QStringList names;
    SqlValues values;
    for (const auto& column : columns.All()) {
        names.append(column.name);
        values.push_back(column.read(record));
    }
    database.Execute(QString("INSERT INTO `%1` (`%2`) VALUES (?%3)")
                         .arg(table, names.join("`, `"), QString(", ?").repeated(names.size() - 1)),
        values);
}

} // namespace tarnix
