#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace tarnix {

using FootballJson = nlohmann::json;

/// A body of the football service that cannot be read; nothing has been built from it.
class FootballBodyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr qsizetype largestFootballBody = 8 * 1024 * 1024;
inline constexpr int deepestFootballNesting = 32;

/// The body's top-level object. Throws `FootballBodyError` for a body over 8 MB, nested deeper than 32 levels, or
/// whose top is not a JSON object. An `errors` member that holds something goes to the log, and `response` is then
/// emptied, so that the answer counts as empty.
[[nodiscard]] FootballJson ParseFootballBody(const QByteArray& body);

/// Reads members by the rules that every record relies on: a missing member, a null or one of the wrong kind gives
/// the default; a number reads from a text and a text from a number. A whole number outside 32 bits, or a text that
/// does not read as one, gives 0 and a log line.
namespace football_json {

/// The member, or null when `object` is no object or lacks it.
[[nodiscard]] const FootballJson& Member(const FootballJson& object, const char* key);

[[nodiscard]] int Int(const FootballJson& value);
/// Empty for a null; either goal of a postponed match is one.
[[nodiscard]] std::optional<int> IntOrNull(const FootballJson& value);
/// A number as the service wrote it, such as "0.85" or "12".
[[nodiscard]] QString Text(const FootballJson& value);
[[nodiscard]] bool Bool(const FootballJson& value);

[[nodiscard]] inline int Int(const FootballJson& object, const char* key)
{
    return Int(Member(object, key));
}
[[nodiscard]] inline QString Text(const FootballJson& object, const char* key)
{
    return Text(Member(object, key));
}
[[nodiscard]] inline bool Bool(const FootballJson& object, const char* key)
{
    return Bool(Member(object, key));
}

/// Each element of the array member read by `read`; empty for anything but an array.
template<class Read>
auto List(const FootballJson& object, const char* key, Read read)
{
    const FootballJson& array = Member(object, key);
    std::vector<std::invoke_result_t<Read, const FootballJson&>> elements;
    if (array.is_array()) {
        elements.reserve(array.size());
        for (const FootballJson& element : array) {
            elements.push_back(read(element));
        }
    }
    return elements;
}

} // namespace football_json
} // namespace tarnix
