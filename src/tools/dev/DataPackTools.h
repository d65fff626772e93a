#pragma once

#include "tools/dev/Tool.h"

namespace tarnix {

// The tools that prepare a data pack, each working on `database`, which the run opens after `Tool::Configure`.

[[nodiscard]] std::unique_ptr<Tool> MakeHistoryTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeLevelCapFileTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeScoutTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeNewPlayersTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeLevelCapsTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeTeamsTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeFormationsTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeManagersTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeVariationsTool(DatabaseManager& database);
[[nodiscard]] std::unique_ptr<Tool> MakeTotwTool();

/// Opens `file`, which `option` names, into `database` when one is given (see `OpenExisting`).
void OpenIfGiven(DatabaseManager& database, const QString& file, const ToolOptions& options, const char* option);
/// Throws `std::invalid_argument` with `message` unless `database` is open.
void RequireOpen(const DatabaseManager& database, const char* message);
/// The application's data folder when no option names one.
[[nodiscard]] QString DefaultDataFolder();
/// What the table builder's recomputation has done, when one runs; empty otherwise.
[[nodiscard]] QString BuilderProgress(const class Zuz22DatabaseEditor& editor);

} // namespace tarnix
