#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// An operation that adds derived columns to `player export`. It fails at the first column that is there already.
struct SchemaAddition {
    const char* name;
    QStringList statements;
    const char* logLine = nullptr;

    void Run(DatabaseManager& database) const;
};

[[nodiscard]] const std::vector<SchemaAddition>& SchemaAdditions();
/// Runs the addition of this name.
void AddColumns(DatabaseManager& database, const QString& name);
/// Adds every derived column but `LevelCap`.
void JustAddNewColumns(DatabaseManager& database);

} // namespace tarnix
