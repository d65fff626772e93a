/*
 * Parses bodies of the football service under fixed limits and reads typed values out of the
 * resulting JSON. ParseFootballBody checks size and nesting before it parses, and reports each
 * refusal as a FootballBodyError. The readers in football_json then work on the tree without
 * throwing over a missing member or a wrong kind: Member yields a null value, which Int, Text and
 * Bool turn into their defaults.
 */
#include "teams_real_life/football/FootballJson.h"

#include "teams_real_life/football/internal/FootballLog.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tarnix {
namespace {

/// The deepest nesting of arrays and objects, counted before the parser builds anything. Brackets inside texts do not
/// count; a body that is no JSON at all is left to the parser.
int NestingOf(const QByteArray& body)
{
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inText) {
            if (c == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // text.
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

FootballJson ParseFootballBody(const QByteArray& body)
{
    if (body.size() > largestFootballBody) {
        throw FootballBodyError(QString("the body has %1 bytes, more than 8 MB").arg(body.size()).toStdString());
    }
    // The count is a single pass without recursion, so a body that is too deep is refused before a
    // tree of that depth exists.
    if (NestingOf(body) > deepestFootballNesting) {
        throw FootballBodyError("the body is nested deeper than 32 levels");
    }
    FootballJson root;
    try {
        root = FootballJson::parse(body.begin(), body.end());
    } catch (const FootballJson::exception& error) {
        // The library's exceptions are turned into the same type as the other refusals, so a
        // caller has one type to catch.
        throw FootballBodyError(error.what());
    }
    if (!root.is_object()) {
        throw FootballBodyError("the body is not a JSON object");
    }
    // The service tells of its own errors under a successful status.
    if (const auto errors = root.find("errors");
        errors != root.end() && (errors->is_object() || errors->is_array()) && !errors->empty()) {
        qCWarning(footballLog).noquote() << "The football service reports:" << QString::fromStdString(errors->dump());
        // Assigning through the key also creates `response` where the body lacks it. An empty
        // `errors` list or object leaves the body as it came.
        root["response"] = FootballJson::array();
    }
    return root;
}

namespace football_json {
namespace {

int OutOfRange(const FootballJson& value)
{
    qCInfo(footballLog).noquote() << "The figure" << QString::fromStdString(value.dump())
                                  << "is no whole number of 32 bits; it counts as 0";
    return 0;
}

std::optional<int> FromText(const std::string& text)
{
    std::int64_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ') {
        ++first;
    }
    while (last != first && last[-1] == ' ') {
        --last;
    }
    // from_chars takes a minus sign but neither a plus sign nor leading blanks, so both are
    // stepped over first: " +7 " reads as 7.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole text has to be used up, so "12a" and "1.5" give nothing. A number such as
    // 3000000000 fits the 64 bits it is read into and is then refused by in_range.
    if (error != std::errc() || end != last || first == last || !std::in_range<int>(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

} // namespace

const FootballJson& Member(const FootballJson& object, const char* key)
{
    // The function returns a reference, so the null for a miss has to outlive the call.
    static const FootballJson absent;
    if (!object.is_object()) {
        return absent;
    }
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::optional<int> IntOrNull(const FootballJson& value)
{
    if (value.is_null()) {
        return std::nullopt;
    }
    // Only null, and so also a missing member, gives an empty result; an unreadable text or a
    // value of a wrong kind still gives 0.
    return Int(value);
}

int Int(const FootballJson& value)
{
    switch (value.type()) {
    case FootballJson::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        return std::in_range<int>(number) ? static_cast<int>(number) : OutOfRange(value);
    }
    case FootballJson::value_t::number_unsigned: {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<int>(number) ? static_cast<int>(number) : OutOfRange(value);
    }
    case FootballJson::value_t::number_float: {
        const auto number = value.get<double>();
        // The range is checked before the cast, because converting a double that int cannot hold
        // is undefined. 12.0 gives 12, while 12.5 goes to OutOfRange and gives 0.
        const bool whole = std::isfinite(number) && std::trunc(number) == number
            && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return whole ? static_cast<int>(number) : OutOfRange(value);
    }
    case FootballJson::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        // An empty text counts as no figure and gives 0 without a log line.
        if (text.empty()) {
            return 0;
        }
        const std::optional<int> number = FromText(text);
        return number ? *number : OutOfRange(value);
    }
    default:
        return 0;
    }
}

QString Text(const FootballJson& value)
{
    if (value.is_string()) {
        QString text = QString::fromStdString(value.get_ref<const std::string&>());
        // A name stays on its one line, whatever the service put into it.
        for (QChar& character : text) {
            if (character.category() == QChar::Other_Control || character == QChar::LineSeparator
                || character == QChar::ParagraphSeparator) {
                character = ' ';
            }
        }
        return text;
    }
    // nlohmann writes a number in its shortest form that reads back the same.
    return value.is_number() ? QString::fromStdString(value.dump()) : QString();
}

bool Bool(const FootballJson& value)
{
    // The kind is tested first, since get<bool> throws for any other kind. The number 1 and the
    // text "true" both read as false.
    return value.is_boolean() && value.get<bool>();
}

} // namespace football_json
} // namespace tarnix
