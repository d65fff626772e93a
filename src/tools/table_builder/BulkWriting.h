#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// Makes row-by-row passes quick on any database by lending it indexes and a write-ahead log. When it ends, the
/// database is one self-contained file with the indexes that it came with.
class BulkWriting {
public:
    explicit BulkWriting(DatabaseManager& database);
    BulkWriting(const BulkWriting&) = delete;
    ~BulkWriting();

    /// Ends it early, throwing when that fails.
    void Finish();

private:
    DatabaseManager& database;
    QStringList lentIndexes;
    bool finished = false;
};

} // namespace tarnix
