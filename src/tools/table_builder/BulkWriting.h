#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// Makes row-by-row passes quick on any database by lending it indexes and a write-ahead log. When it ends, the
/// database is one self-contained file with the indexes that it came with. A lent index is named so that the next
/// run drops it, should a kill have left it behind.
class BulkWriting {
public:
    explicit BulkWriting(DatabaseManager& database);
    BulkWriting(const BulkWriting&) = delete;
    ~BulkWriting();

    /// Lends an index on `column` of `table` too, when the table has no index at all.
    void Lend(const QString& table, const QString& column);
    /// Ends it early, throwing when that fails.
    void Finish();

    /// How the name of every lent index begins.
    static constexpr const char* lentPrefix = "lent ";

private:
    void Create(const QString& table, const QString& column);

    DatabaseManager& database;
    QStringList lentIndexes;
    bool finished = false;
};

} // namespace tarnix
