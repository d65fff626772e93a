#include "tools/table_builder/BulkWriting.h"

#include "data/Schema.h"
#include "platform/Guarded.h"

namespace tarnix {
namespace {

/// Drops the indexes that an earlier run lent and could not take back.
void DropLeftOvers(DatabaseManager& database)
{
    for (const QString& index : database.QueryColumn<QString>(
             "SELECT name FROM sqlite_master WHERE type = 'index' AND substr(name, 1, length(?1)) = ?1",
             {QString(BulkWriting::lentPrefix)})) {
        database.Execute(QString("DROP INDEX `%1`").arg(index));
    }
}

} // namespace

BulkWriting::BulkWriting(DatabaseManager& database)
    : database(database)
{
    database.Transaction([this, &database] {
        DropLeftOvers(database);
        // The look-up indexes under a lent name, within one transaction, so that a kill leaves none of either.
        lentIndexes = CreateIndexes(database, lentPrefix);
    });
    // Without the log the passes are only slower.
    Attempt("Switching to a write-ahead log", [&database] { database.UseWriteAheadLog(); });
}

BulkWriting::~BulkWriting()
{
    Attempt("Restoring the database", [this] { Finish(); });
}

void BulkWriting::Lend(const QString& table, const QString& column)
{
    const bool indexed = database.QueryValue<int>("SELECT 1 FROM pragma_index_list(?)", {table}).has_value();
    const bool present
        = database.QueryValue<int>("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, column})
              .has_value();
    if (!indexed && present) {
        Create(table, column);
    }
}

void BulkWriting::Create(const QString& table, const QString& column)
{
    lentIndexes.append(QString("%1%2 by %3").arg(lentPrefix, table, column));
    database.Execute(QString("CREATE INDEX `%1` ON `%2` (`%3`)").arg(lentIndexes.last(), table, column));
}

void BulkWriting::Finish()
{
    if (std::exchange(finished, true)) {
        return;
    }
    database.Execute("PRAGMA journal_mode = DELETE");
    for (const QString& index : lentIndexes) {
        database.Execute(QString("DROP INDEX IF EXISTS `%1`").arg(index));
    }
}

} // namespace tarnix
