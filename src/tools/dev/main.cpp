/*
 * Creates the Qt application, reports a failure to do so on standard error, and otherwise returns
 * the result of RunTools, which the application outlives.
 */
#include "tools/dev/ToolsCommand.h"
#include "tools/dev/scene/SceneTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> application;
    try {
        application = tarnix::MakeToolsApplication(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tarnix-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    qSetMessagePattern("%{if-critical}error: %{endif}%{message}");
    return tarnix::RunTools(argc, argv);
}
