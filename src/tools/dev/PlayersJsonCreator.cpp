/*
 * Turns the rows of levelCapDB into a JSON text and writes it to json/test.json below a given
 * folder. TestFetchPlayers queries the rows, has ConvertPlayersToJson build the whole text, and
 * only then writes, so a failing query leaves an existing file as it was.
 */
#include "tools/dev/PlayersJsonCreator.h"

#include "platform/DataFolder.h"
#include "tools/table_builder/BuilderLog.h"

#include <nlohmann/json.hpp>

namespace tarnix {

const RecordMap<JsonPlayerSubClass>& JsonPlayerSubClass::Columns()
{
    static const RecordMap<JsonPlayerSubClass> columns = RecordMap<JsonPlayerSubClass>()
                                                             .Add("PlayerID", &JsonPlayerSubClass::PlayerID)
                                                             .Add("Name", &JsonPlayerSubClass::Name)
                                                             .Add("LevelCap", &JsonPlayerSubClass::LevelCap);
    return columns;
}

playersJsonCreator::playersJsonCreator(DatabaseManager& dbManager)
    : dbManager(dbManager)
{
}

std::string playersJsonCreator::ConvertPlayersToJson(const std::vector<JsonPlayerSubClass>& players)
{
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const JsonPlayerSubClass& player : players) {
        // The query selects no name, so null is written in its place. The ordered JSON type keeps
        // the keys in this order; the default one would sort them.
        list.push_back({{"PlayerID", player.PlayerID}, {"Name", nullptr}, {"LevelCap", player.LevelCap}});
    }
    // A card 7 with cap 5 becomes {"players": [{"PlayerID": 7, "Name": null, "LevelCap": 5}]},
    // indented by four spaces. No cards give an empty array, not a missing key.
    return Json {{"players", std::move(list)}}.dump(4);
}

void playersJsonCreator::TestFetchPlayers(const QString& dataPath)
{
    const auto players = dbManager.Query<JsonPlayerSubClass>("SELECT PlayerID, LevelCap FROM 'levelCapDB'");
    Report(QString("total players %1").arg(players.size()));
    const std::string text = ConvertPlayersToJson(players);
    Report(QString::fromStdString(text));
    const QString folder = dataPath + "/json";
    WriteFile(folder + "/test.json", QByteArray::fromStdString(text));
    Report("json file saved in " + folder);
}

} // namespace tarnix
