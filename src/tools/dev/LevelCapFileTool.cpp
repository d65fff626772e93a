/*
 * Offers one command-line operation that dumps the table levelCapDB to a JSON file through the
 * creator it owns. The operation's lambda reads `dataPath` only when the work runs, so Configure
 * has to come first. Because the lambda keeps `this`, the tool must stay at the address where it
 * was built, which the factory's heap allocation ensures.
 */
#include "tools/dev/DataPackTools.h"

#include "tools/dev/OperationCalls.h"
#include "tools/dev/PlayersJsonCreator.h"

#include <QDir>

namespace tarnix {
namespace {

/// The tool "levelcapfile": the level-cap file writer.
class LevelCapFileTool : public Tool {
public:
    explicit LevelCapFileTool(DatabaseManager& database)
        : creator(database)
        , operations {{"TestFetchPlayers", {},
              "Write json/test.json below --data-path from levelCapDB. Served as the level-cap feed, its entries "
              "set each listed card's BoostID to 0, since they carry none",
              Does([this] { creator.TestFetchPlayers(dataPath); }), Operation::writesNothing}}
    {
    }

    [[nodiscard]] QString Name() const override { return "levelcapfile"; }
    [[nodiscard]] QString Description() const override
    {
        return "the level-cap file writer; its file, served as the feed, sets each listed BoostID to 0";
    }
    [[nodiscard]] const std::vector<Operation>& Operations() const override { return operations; }
    void Configure(const ToolOptions& options) override
    {
        // Without --data-path the file goes below the directory that is current at the time of
        // this call, not at the time of the write.
        dataPath = options.dataPath.isEmpty() ? QDir::currentPath() : options.dataPath;
    }
    [[nodiscard]] QString Progress() const override { return {}; }

private:
    playersJsonCreator creator;
    QString dataPath;
    std::vector<Operation> operations;
};

} // namespace

std::unique_ptr<Tool> MakeLevelCapFileTool(DatabaseManager& database)
{
    return std::make_unique<LevelCapFileTool>(database);
}

} // namespace tarnix
