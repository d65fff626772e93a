#include "tools/table_builder/BulkWriting.h"

#include "data/Schema.h"
#include "platform/Guarded.h"

namespace tarnix {

BulkWriting::BulkWriting(DatabaseManager& database)
    : database(database)
{
    database.Transaction([this] { lentIndexes = CreateIndexes(this->database); });
    // Without the log the passes are only slower.
    Attempt("Switching to a write-ahead log", [&database] { database.UseWriteAheadLog(); });
}

BulkWriting::~BulkWriting()
{
    Attempt("Restoring the database", [this] { Finish(); });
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
