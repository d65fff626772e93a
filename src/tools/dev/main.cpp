#include "tools/dev/ToolsCommand.h"
#include "tools/dev/scene/SceneTool.h"

#include <QGuiApplication>

#include <memory>

int main(int argc, char** argv)
{
    // Only the scene tool shows a window; the others run where there is no display.
    const std::unique_ptr<QCoreApplication> application = tarnix::WantsSceneTool(argc, argv)
        ? std::make_unique<QGuiApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    qSetMessagePattern("%{if-critical}error: %{endif}%{message}");
    return tarnix::RunTools(argc, argv);
}
