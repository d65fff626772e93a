#pragma once

#include "data/CardIdentity.h"
#include "platform/DatabaseManager.h"

namespace tarnix {

/// An entry of the written level-cap file; `Name` is always written as null.
struct JsonPlayerSubClass {
    [[nodiscard]] static const RecordMap<JsonPlayerSubClass>& Columns();

    PlayerId PlayerID = 0;
    QString Name;
    int LevelCap = 0;
};

/// Writes the level caps of the staging table `levelCapDB` as a file in the layout of the level-cap feed, without
/// `BoostID`: served as the feed, each listed card's boost becomes 0.
class playersJsonCreator {
public:
    explicit playersJsonCreator(DatabaseManager& dbManager);

    /// Writes `json/test.json` below `dataPath`, the application's data folder.
    void TestFetchPlayers(const QString& dataPath);
    [[nodiscard]] static std::string ConvertPlayersToJson(const std::vector<JsonPlayerSubClass>& players);

private:
    DatabaseManager& dbManager;
};

} // namespace tarnix
