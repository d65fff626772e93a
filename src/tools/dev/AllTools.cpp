/*
 * Builds the list of developer tools, some directly and the rest through their own factory
 * functions. Most work on the shared database; the globe, scene and MakeTotwTool entries are made
 * without it.
 */
#include "tools/dev/AllTools.h"

#include "tools/dev/DataPackTools.h"
#include "tools/dev/EarlierTool.h"
#include "tools/dev/GlobeTool.h"
#include "tools/dev/LaterTool.h"
#include "tools/dev/scene/SceneTool.h"

namespace tarnix {

std::vector<std::unique_ptr<Tool>> MakeTools(DatabaseManager& database)
{
    // Filled one by one because an initializer list only hands out const elements, from which a
    // unique_ptr cannot be moved.
    std::vector<std::unique_ptr<Tool>> tools;
    tools.push_back(std::make_unique<EarlierTool>(database));
    tools.push_back(std::make_unique<LaterTool>(database));
    tools.push_back(std::make_unique<GlobeTool>());
    tools.push_back(MakeHistoryTool(database));
    tools.push_back(MakeLevelCapFileTool(database));
    tools.push_back(MakeScoutTool(database));
    tools.push_back(MakeNewPlayersTool(database));
    tools.push_back(MakeLevelCapsTool(database));
    tools.push_back(MakeTeamsTool(database));
    tools.push_back(MakeFormationsTool(database));
    tools.push_back(MakeManagersTool(database));
    tools.push_back(MakeVariationsTool(database));
    tools.push_back(MakeTotwTool());
    tools.push_back(MakeSceneTool());
    return tools;
}

} // namespace tarnix
