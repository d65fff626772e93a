#pragma once

#include "tools/dev/Tool.h"

namespace tarnix {

/// Every tool of `tarnix-tools`, working on `database`, which the run opens after `Tool::Configure`.
[[nodiscard]] std::vector<std::unique_ptr<Tool>> MakeTools(DatabaseManager& database);

} // namespace tarnix
