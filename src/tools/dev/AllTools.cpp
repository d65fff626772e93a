#include "tools/dev/AllTools.h"

#include "tools/dev/EarlierTool.h"
#include "tools/dev/GlobeTool.h"
#include "tools/dev/LaterTool.h"

namespace tarnix {

std::vector<std::unique_ptr<Tool>> MakeTools(DatabaseManager& database)
{
    std::vector<std::unique_ptr<Tool>> tools;
    tools.push_back(std::make_unique<EarlierTool>(database));
    tools.push_back(std::make_unique<LaterTool>(database));
    tools.push_back(std::make_unique<GlobeTool>());
    return tools;
}

} // namespace tarnix
