/*
 * Holds the world map and the operations that refer to it; the map is declared first, so it is
 * built before them.
 */
#include "tools/dev/GlobeTool.h"

#include "tools/dev/GlobeOperations.h"

namespace tarnix {

GlobeTool::GlobeTool()
    : world(WorldMap::FromResource())
    , operations(GlobeOperations(world))
{
}

QString GlobeTool::Description() const
{
    return "the globe's countries, which takes no database";
}

} // namespace tarnix
