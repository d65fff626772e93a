#pragma once

#include "tools/dev/Tool.h"

namespace tarnix {

/// The options of the scene tool's fields, with their help; each is `--NAME VALUE`.
[[nodiscard]] std::vector<std::pair<QString, QString>> SceneFieldOptions();

/// The tool "scene": the scene restyling tool and the interface test scripts, on a developer scene in a window.
[[nodiscard]] std::unique_ptr<Tool> MakeSceneTool();

/// Whether a command line asks for the scene tool, which needs a graphical application.
[[nodiscard]] bool WantsSceneTool(int argc, const char* const* argv);

} // namespace tarnix
