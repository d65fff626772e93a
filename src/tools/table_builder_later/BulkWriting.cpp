/*
 * Prepares a database for heavy writing with extra indexes and a write-ahead log, and undoes both
 * in Finish, called explicitly or by the destructor.
 */
#include "tools/table_builder_later/BulkWriting.h"

#include "data/Schema.h"
#include "platform/Guarded.h"

namespace tarnix {

BulkWriting::BulkWriting(DatabaseManager& database)
    : database(database)
    , lentIndexes(CreateIndexes(database))
{
    database.UseWriteAheadLog();
}

BulkWriting::~BulkWriting()
{
    Attempt("Restoring the database", [this] { Finish(); });
}

void BulkWriting::Finish()
{
    // The flag is set before the work, so a second call does nothing.
    if (std::exchange(finished, true)) {
        return;
    }
    for (const QString& index : lentIndexes) {
        database.Execute(QString("DROP INDEX IF EXISTS `%1`").arg(index));
    }
    database.Execute("PRAGMA journal_mode = DELETE");
}

} // namespace tarnix
