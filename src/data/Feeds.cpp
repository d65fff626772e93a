/*
 * Turns the server's JSON and XML feeds into plain records and reports a malformed body as
 * `FeedError`. The JSON parsers go through `Entries`, which finds the array under a top-level key
 * and reads its elements by way of `Field`, `Number` and `Text`. The XML parsers load the text
 * with `Document` and pick nodes by XPath. A fault ends the whole parse, and only
 * `ReadFeaturedGroups` leaves its caller with what was read before it.
 */
#include "data/Feeds.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace tarnix {
namespace {

using Json = nlohmann::json;

template<class Integer>
Integer Number(const Json& value)
{
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
    // each kind is range-checked in its own type. For an `int`, 3000000000 throws, and so do 80.0
    // and "80"; null gives 0.
    const bool fits = value.is_number_unsigned()
        ? std::in_range<Integer>(value.get<std::uint64_t>())
        : value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
    if (!fits && !value.is_null()) {
        throw FeedError("a value is not a whole number in range");
    }
    return fits ? value.get<Integer>() : 0;
}

const Json& Field(const Json& object, const std::string& key)
{
    // Being static, this null can be returned by reference. An absent key thus looks the same as
    // an explicit null to `Number`, `Text` and `Elements`.
    static const Json absent;
    if (!object.is_object()) {
        throw FeedError("an object was expected");
    }
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

QString Text(const Json& value)
{
    // A value that is neither null nor a string makes `get` throw the library's own exception,
    // which `Entries` converts.
    return value.is_null() ? QString() : QString::fromStdString(value.get<std::string>());
}

template<class Read>
auto Elements(const Json& array, Read read)
{
    if (!array.is_array() && !array.is_null()) {
        throw FeedError("an array was expected");
    }
    std::vector<std::invoke_result_t<Read, const Json&>> elements;
    // Iterating over a null visits nothing, so an absent array gives an empty vector.
    std::ranges::transform(array, std::back_inserter(elements), read);
    return elements;
}

template<class Read>
auto Entries(const QByteArray& text, const char* key, Read read)
{
    try {
        // The parsed document is a temporary that `Field` returns a reference into. It lives until
        // this expression ends, so `read` must return values of its own and no references into the
        // JSON.
        return Elements(Field(Json::parse(text.begin(), text.end()), key), read);
    } catch (const Json::exception& error) {
        throw FeedError(error.what());
    }
}

pugi::xml_document Document(const QByteArray& xml)
{
    pugi::xml_document document;
    // `load_buffer` parses a copy of the bytes, so the document does not depend on `xml`
    // afterwards.
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw FeedError(result.description());
    }
    return document;
}

/// All the text inside a child that must exist.
QString ChildText(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_node child = node.child(name);
    if (!child) {
        throw FeedError(std::string(node.name()) + " has no " + name);
    }
    // The XPath string value joins the text of all descendants, so `A<b>B</b>` reads as "AB",
    // where `child_value` would stop at the first piece.
    return QString::fromStdString(pugi::xpath_query(".").evaluate_string(child));
}

void ReadGroups(const pugi::xml_document& document, const char* query, std::vector<TotwSubClass>& groups)
{
    for (const pugi::xpath_node& found : document.select_nodes(query)) {
        const pugi::xml_node node = found.node();
        TotwSubClass group {ChildText(node, "Name"), ChildText(node, "BackgroundImage")};
        for (const pugi::xpath_node& player : node.select_nodes(".//Player")) {
            bool valid = false;
            // A missing PlayerID reads as an empty string, which fails the conversion just as
            // letters do.
            group.playerIDList.push_back(QString(player.node().child_value("PlayerID")).toLongLong(&valid));
            if (!valid) {
                throw FeedError("a Player has no decimal PlayerID");
            }
        }
        // A group is added only once all its players have been read, so a fault in one leaves out
        // that group and keeps the earlier ones.
        groups.push_back(std::move(group));
    }
}

} // namespace

std::vector<JsonPlayer> ParseLevelCaps(const QByteArray& json)
{
    return Entries(json, "players", [](const Json& entry) {
        return JsonPlayer {Number<PlayerId>(Field(entry, "PlayerID")), Text(Field(entry, "Name")),
            Number<int>(Field(entry, "LevelCap")), Number<int>(Field(entry, "BoostID"))};
    });
}

std::vector<PlayerBoost> ParseBoosts(const QByteArray& json)
{
    return Entries(json, "playerboosts", [](const Json& entry) {
        PlayerBoost boost {Number<std::int64_t>(Field(entry, "BoostID")), Text(Field(entry, "Name"))};
        // `Keys` includes weak-foot accuracy, which `allAbilities` leaves out. An ability that the
        // entry does not name gets an increment of 0.
        for (const Ability ability : Abilities::Keys()) {
            boost.increments[ability] = Number<int>(Field(entry, ColumnName(ability).toStdString()));
        }
        return boost;
    });
}

std::vector<JsonEvent> ParseEvents(const QByteArray& json)
{
    return Entries(json, "jsonevents", [](const Json& entry) {
        return JsonEvent {Elements(Field(entry, "teamsIDs"), Number<int>), Text(Field(entry, "Name")),
            Text(Field(entry, "imageName"))};
    });
}

FeaturedGroups ParseFeaturedGroups(const QByteArray& xml)
{
    FeaturedGroups groups;
    // A fault throws past the local `groups`, so this form returns either everything or nothing.
    ReadFeaturedGroups(xml, groups);
    return groups;
}

void ReadFeaturedGroups(const QByteArray& xml, FeaturedGroups& groups)
{
    const pugi::xml_document document = Document(xml);
    // The queries match whole element names below the root, so this one does not pick up
    // `UpcomingSpecialAgent`. A fault in a featured group leaves `upcoming` untouched.
    ReadGroups(document, "/*//SpecialAgent", groups.featured);
    ReadGroups(document, "/*//UpcomingSpecialAgent", groups.upcoming);
}

std::vector<NewsEntry> ParseNews(const QByteArray& xml)
{
    const pugi::xml_document document = Document(xml);
    std::vector<NewsEntry> entries;
    for (const pugi::xpath_node& found : document.select_nodes("/*//news")) {
        // Trimming keeps line breaks around the text out of the address. An entry without either
        // child fails the whole list.
        entries.push_back(
            {QUrl(ChildText(found.node(), "image").trimmed()), QUrl(ChildText(found.node(), "web_link").trimmed())});
    }
    return entries;
}

} // namespace tarnix
