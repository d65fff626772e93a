#pragma once

#include "tools/dev/Tool.h"

#include <QCoreApplication>

namespace tarnix {

/// The options of the scene tool's fields, with their help; each is `--NAME VALUE`.
[[nodiscard]] std::vector<std::pair<QString, QString>> SceneFieldOptions();

/// The tool "scene": the scene restyling tool and the interface test scripts, on a developer scene in a window.
[[nodiscard]] std::unique_ptr<Tool> MakeSceneTool();

/// The application that a command line needs: a graphical one for a scene, on the offscreen platform when there is
/// no display and the scene is only dumped or saved. Throws `std::runtime_error` for a scene to show without a display.
[[nodiscard]] std::unique_ptr<QCoreApplication> MakeToolsApplication(int& argc, char** argv);

} // namespace tarnix
