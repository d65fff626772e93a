/*
 * Keeps a list of special-agent groups as a JSON array, so that saved groups load again with the
 * same fields in the same order. Loading accepts a missing file and missing keys, but turns JSON
 * errors into one error that names the file.
 */
#include "tools/dev/TotwGroupsFile.h"

#include "platform/DataFolder.h"

#include <QFileInfo>
#include <nlohmann/json.hpp>

namespace tarnix {

using Json = nlohmann::ordered_json;

std::vector<TotwSubClass> LoadTotwGroups(const QString& file)
{
    if (!QFileInfo::exists(file)) {
        return {};
    }
    const QByteArray text = ReadFile(file);
    try {
        std::vector<TotwSubClass> groups;
        const Json parsed = Json::parse(text.begin(), text.end());
        // `get_ref` throws when the top level is not an array; plain iteration over an object
        // would take its values for groups.
        for (const Json& entry : parsed.get_ref<const Json::array_t&>()) {
            TotwSubClass group;
            // The fallbacks serve missing keys only: an empty object gives a group without name or
            // players and with variation 0, while a value of the wrong type throws.
            group.name = QString::fromStdString(entry.value("name", std::string()));
            group.backgroundImageName = QString::fromStdString(entry.value("backgroundImageName", std::string()));
            group.variation = entry.value("variation", 0);
            group.playerIDList = entry.value("playerIDList", std::vector<PlayerId>());
            groups.push_back(std::move(group));
        }
        return groups;
    } catch (const Json::exception& error) {
        throw std::runtime_error(QString("%1 is no list of groups: %2").arg(file, error.what()).toStdString());
    }
}

void SaveTotwGroups(const QString& file, const std::vector<TotwSubClass>& groups)
{
    // Made an array explicitly, because a default value is null: an empty list would be written as
    // "null", which `LoadTotwGroups` refuses.
    Json list = Json::array();
    for (const TotwSubClass& group : groups) {
        list.push_back(
            {{"name", group.name.toStdString()}, {"backgroundImageName", group.backgroundImageName.toStdString()},
                {"variation", group.variation}, {"playerIDList", group.playerIDList}});
    }
    WriteFile(file, QByteArray::fromStdString(list.dump(4) + '\n'));
}

} // namespace tarnix
