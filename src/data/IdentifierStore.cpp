/*
 * Builds each statement from the table and column names given at construction, and binds
 * identifiers as parameters. The names enter the SQL text unchanged, so they must be valid there.
 */
#include "data/IdentifierStore.h"

namespace tarnix {

IdentifierStore::IdentifierStore(DatabaseManager& database, QString table, QString column)
    : database(database)
    , table(std::move(table))
    , column(std::move(column))
{
}

void IdentifierStore::CreateTable(const QStringList& furtherColumns)
{
    const QStringList definitions = QStringList {column + " INT"} + furtherColumns;
    database.Execute(QString("CREATE TABLE IF NOT EXISTS `%1` (%2)").arg(table, definitions.join(", ")));
}

bool IdentifierStore::Contains(PlayerId id) const
{
    return database.IsOpen()
        && database.QueryValue<int>(QString("SELECT 1 FROM `%1` WHERE %2 = ?").arg(table, column), {id}).has_value();
}

std::vector<PlayerId> IdentifierStore::All() const
{
    if (!database.IsOpen()) {
        return {};
    }
    // SQLite normally gives a new row a rowid above the largest present one, which keeps the order
    // of adding.
    return database.QueryColumn<PlayerId>(QString("SELECT %2 FROM `%1` ORDER BY rowid").arg(table, column));
}

bool IdentifierStore::Add(PlayerId id)
{
    // The column is a plain INT without a constraint, so the check beforehand is what keeps
    // duplicates out.
    return !Contains(id) && database.Execute(QString("INSERT INTO `%1` (%2) VALUES (?)").arg(table, column), {id}) > 0;
}

void IdentifierStore::Remove(PlayerId id)
{
    database.Execute(QString("DELETE FROM `%1` WHERE %2 = ?").arg(table, column), {id});
}

void IdentifierStore::Clear()
{
    database.Execute(QString("DELETE FROM `%1`").arg(table));
}

} // namespace tarnix
