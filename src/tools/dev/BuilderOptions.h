#pragma once

#include "tools/dev/Tool.h"
#include "tools/table_builder/TableBuilder.h"

namespace tarnix {

/// Hands a table builder what the options say, reading identifiers within `range`, and opens the data packs. Gives
/// the identifier of --single-player, if there is one.
std::optional<PlayerId> ConfigureBuilder(TableBuilder& builder, const ToolOptions& options, IdentifierRange range);

/// The operations that both editions' table builders share, after which each edition lists its own.
[[nodiscard]] std::vector<Operation> CoreOperations(TableBuilder& builder);
/// One operation for each of `members` of the column additions, the first with `heading` as its help.
[[nodiscard]] std::vector<Operation> ColumnOperations(
    const ColumnCopy& copy, const QStringList& members, DatabaseManager& database, const QString& heading = {});

} // namespace tarnix
