#pragma once

#include "tools/dev/Operation.h"

namespace tarnix {

class DatabaseManager;
class Zuz22DatabaseEditor;

/// The operations of the tool "later".
[[nodiscard]] std::vector<Operation> LaterOperations(Zuz22DatabaseEditor& editor, DatabaseManager& database);

} // namespace tarnix
