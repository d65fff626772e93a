#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// Throws `DatabaseError` naming the table when the database lacks it, so that a tool fails before it writes.
void RequireTable(DatabaseManager& database, const QString& table);
/// Throws `DatabaseError` naming the first of `columns` that the table lacks. A column counts only under its exact
/// name, letter case included, as rows are read into records by exact names.
void RequireColumns(DatabaseManager& database, const QString& table, const QStringList& columns);
/// Throws `DatabaseError` naming the first of `columns` that none of the tables has under its exact name.
void RequireJoinedColumns(DatabaseManager& database, const QStringList& tables, const QStringList& columns);
/// The table's columns in their order; empty when there is no such table.
[[nodiscard]] QStringList ColumnsOf(DatabaseManager& database, const QString& table);

} // namespace tarnix
