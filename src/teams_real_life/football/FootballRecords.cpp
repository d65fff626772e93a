/*
 * Turns the football service's JSON bodies into plain structs, with one `Read` for each kind of
 * body. Each `Read` parses the bytes once, then has `List` walk the array under "response" and
 * build a record per entry from `Member`, `Int` and `Text` lookups. References into the parsed
 * tree stay inside the call; the caller gets structs of numbers, strings and vectors, and no state
 * is kept between calls.
 */
#include "teams_real_life/football/FootballRecords.h"

#include "teams_real_life/football/FootballJson.h"

namespace tarnix {
namespace {

using Json = FootballJson;
using football_json::Bool;
using football_json::Int;
using football_json::IntOrNull;
using football_json::List;
using football_json::Member;
using football_json::Text;

} // namespace

namespace fixtures {
Root Read(const QByteArray& body)
{
    // Held in a local because the lambda below binds references into the tree instead of copying
    // subtrees, so it has to live until `List` has finished.
    const Json root = ParseFootballBody(body);
    return {List(root, "response", [](const Json& entry) {
        const Json& fixture = Member(entry, "fixture");
        const Json& teams = Member(entry, "teams");
        const Json& home = Member(teams, "home");
        const Json& away = Member(teams, "away");
        const Json& goals = Member(entry, "goals");
        // Goals alone go through `IntOrNull`, which keeps a missing score apart from a nil: 0-0
        // gives two zeros, a match without a score two empty optionals. The inner braces fill
        // fields by position, and `home` and `away` share a type, so swapping them would still
        // compile.
        return Response {
            .fixture = {Int(fixture, "id"), Text(fixture, "date"), {Text(Member(fixture, "status"), "long")}},
            .league = {Text(Member(entry, "league"), "name")},
            .teams = {{Int(home, "id"), Text(home, "name")}, {Int(away, "id"), Text(away, "name")}},
            .goals = {IntOrNull(Member(goals, "home")), IntOrNull(Member(goals, "away"))},
        };
    })};
}
} // namespace fixtures

namespace events {
Root Read(const QByteArray& body)
{
    const Json root = ParseFootballBody(body);
    return {List(root, "response", [](const Json& entry) {
        return Response {
            .time = {Int(Member(entry, "time"), "elapsed")},
            .team = {Int(Member(entry, "team"), "id")},
            .player = {Text(Member(entry, "player"), "name")},
            .assist = {Text(Member(entry, "assist"), "name")},
            .type = Text(entry, "type"),
            .detail = Text(entry, "detail"),
        };
    })};
}
} // namespace events

namespace lineups {
namespace {
// Reads both uses of `Player`, a person and a set of colours; keys that the object lacks come out
// empty. "number" has to stay text, since for colours it holds hexadecimal digits.
Player ReadPlayer(const Json& player)
{
    return {Text(player, "name"), Text(player, "number"), Text(player, "primary"), Text(player, "grid")};
}
// Unwraps the "player" object around each element of "startXI" and "substitutes".
Entry ReadEntry(const Json& entry)
{
    return {ReadPlayer(Member(entry, "player"))};
}
} // namespace

Root Read(const QByteArray& body)
{
    const Json root = ParseFootballBody(body);
    return {List(root, "response", [](const Json& entry) {
        return Response {
            .team = {{ReadPlayer(Member(Member(Member(entry, "team"), "colors"), "player"))}},
            .formation = Text(entry, "formation"),
            .startXI = List(entry, "startXI", ReadEntry),
            .substitutes = List(entry, "substitutes", ReadEntry),
        };
    })};
}
} // namespace lineups

namespace statistics {
Root Read(const QByteArray& body)
{
    const Json root = ParseFootballBody(body);
    return {List(root, "response", [](const Json& entry) {
        // Values are read as text because one list mixes kinds, such as a count of 12 and a share
        // of "55%".
        return Response {List(entry, "statistics", [](const Json& statistic) {
            return Statistic {Text(statistic, "type"), Text(statistic, "value")};
        })};
    })};
}
} // namespace statistics

namespace standings {
namespace {
// The counts in `all` are filled by position, in the order played, win, draw, lose; they are all
// ints, so a changed order here or in `All` would mix them up without an error.
Standing ReadStanding(const Json& row)
{
    const Json& team = Member(row, "team");
    const Json& all = Member(row, "all");
    const Json& goals = Member(all, "goals");
    return {
        .team = {Int(team, "id"), Text(team, "name")},
        .points = Int(row, "points"),
        .goalsDiff = Int(row, "goalsDiff"),
        .group = Text(row, "group"),
        .all = {Int(all, "played"), Int(all, "win"), Int(all, "draw"), Int(all, "lose"),
            {Int(goals, "for"), Int(goals, "against")}},
    };
}
} // namespace

Rootobject Read(const QByteArray& body)
{
    const Json root = ParseFootballBody(body);
    return {List(root, "response", [](const Json& entry) {
        const Json& league = Member(entry, "league");
        return Response {{Text(league, "name"), List(league, "standings", [](const Json& group) {
                              // "standings" is a list of lists: a cup of 8 groups of 4 gives 8
                              // inner lists of 4 rows, a single table one inner list. A group that
                              // is not an array is not iterated and gives an empty list.
                              std::vector<Standing> rows;
                              if (group.is_array()) {
                                  for (const Json& row : group) {
                                      rows.push_back(ReadStanding(row));
                                  }
                              }
                              return rows;
                          })}};
    })};
}
} // namespace standings

namespace season {
namespace {
Statistics ReadStatistics(const Json& entry)
{
    // The return type is spelt out because a lambda would otherwise deduce `Json` by value and
    // copy the subtree on each lookup.
    const auto at = [&entry](const char* key) -> const Json& { return Member(entry, key); };
    const Json& games = at("games");
    const Json& league = at("league");
    const Json& goals = at("goals");
    const Json& penalty = at("penalty");
    // Keys such as "appearences" and "commited" are looked up exactly as written; another spelling
    // would be another key and leave the field at its default.
    return {
        .team = {Text(at("team"), "name")},
        .league = {Text(league, "name"), Text(league, "country"), Text(league, "season")},
        .games = {Int(games, "appearences"), Int(games, "lineups"), Int(games, "minutes"), Text(games, "position"),
            Text(games, "rating")},
        .substitutes = {Int(at("substitutes"), "in"), Int(at("substitutes"), "out"), Int(at("substitutes"), "bench")},
        .shots = {Int(at("shots"), "total"), Int(at("shots"), "on")},
        .goals = {Int(goals, "total"), Int(goals, "conceded"), Int(goals, "assists"), Text(goals, "saves")},
        .passes = {Int(at("passes"), "total"), Int(at("passes"), "key"), Int(at("passes"), "accuracy")},
        .tackles = {Int(at("tackles"), "total"), Int(at("tackles"), "blocks"), Int(at("tackles"), "interceptions")},
        .duels = {Int(at("duels"), "total"), Int(at("duels"), "won")},
        .dribbles = {Int(at("dribbles"), "attempts"), Int(at("dribbles"), "success"), Text(at("dribbles"), "past")},
        .fouls = {Int(at("fouls"), "drawn"), Int(at("fouls"), "committed")},
        .cards = {Int(at("cards"), "yellow"), Int(at("cards"), "yellowred"), Int(at("cards"), "red")},
        .penalty = {Text(penalty, "won"), Text(penalty, "commited"), Int(penalty, "scored"), Int(penalty, "missed"),
            Text(penalty, "saved")},
    };
}
} // namespace

PlayerList Read(const QByteArray& body)
{
    const Json root = ParseFootballBody(body);
    return {List(root, "response", [](const Json& entry) {
        const Json& player = Member(entry, "player");
        return PlayerStats {
            .player = {Text(player, "firstname"), Text(player, "lastname"), Int(player, "age"),
                {Text(Member(player, "birth"), "date")}, Bool(player, "injured")},
            .statistics = List(entry, "statistics", ReadStatistics),
        };
    })};
}
} // namespace season

} // namespace tarnix
