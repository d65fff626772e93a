#include "tools/dev/ToolsCommand.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    qSetMessagePattern("%{if-critical}error: %{endif}%{message}");
    return tarnix::RunTools(argc, argv);
}
