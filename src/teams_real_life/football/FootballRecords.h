#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The parts of the football service's bodies that the screens read, one namespace per body. A member that a body
// lacks, or gives as null or of another kind, keeps its default here. Each `Read` throws `FootballBodyError` for a body
// that cannot be read at all.
namespace tarnix {

namespace fixtures {
struct Status {
    QString long_;
};
struct Fixture {
    int id = 0;
    QString date;
    Status status;
};
struct League {
    QString name;
};
struct Side {
    int id = 0;
    QString name;
};
struct Teams {
    Side home;
    Side away;
};
/// Null for a match without a score, such as a postponed one.
struct Goals {
    std::optional<int> home;
    std::optional<int> away;
};
struct Response {
    Fixture fixture;
    League league;
    Teams teams;
    Goals goals;
};
struct Root {
    std::vector<Response> response;
};
[[nodiscard]] Root Read(const QByteArray& body);
} // namespace fixtures

namespace events {
struct Time {
    int elapsed = 0;
};
struct Team {
    int id = 0;
};
struct Person {
    QString name;
};
struct Response {
    Time time;
    Team team;
    Person player;
    Person assist;
    QString type;
    QString detail;
};
struct Root {
    std::vector<Response> response;
};
[[nodiscard]] Root Read(const QByteArray& body);
} // namespace events

namespace lineups {
/// A player of the line-up, or the outfield colours (`primary`, `number`) as hexadecimal digits without a '#'.
struct Player {
    QString name;
    QString number;
    QString primary;
    QString grid;
};
struct Colors {
    Player player;
};
struct Team {
    Colors colors;
};
struct Entry {
    Player player;
};
struct Response {
    Team team;
    QString formation;
    std::vector<Entry> startXI;
    std::vector<Entry> substitutes;
};
struct Root {
    std::vector<Response> response;
};
[[nodiscard]] Root Read(const QByteArray& body);
} // namespace lineups

namespace statistics {
struct Statistic {
    QString type;
    /// A whole number, a decimal, a percentage text ending in "%", or empty.
    QString value;
};
struct Response {
    std::vector<Statistic> statistics;
};
struct Root {
    std::vector<Response> response;
};
[[nodiscard]] Root Read(const QByteArray& body);
} // namespace statistics

namespace standings {
struct Team {
    int id = 0;
    QString name;
};
struct Goals {
    int for_ = 0;
    int against = 0;
};
struct All {
    int played = 0;
    int win = 0;
    int draw = 0;
    int lose = 0;
    Goals goals;
};
struct Standing {
    Team team;
    int points = 0;
    int goalsDiff = 0;
    QString group;
    All all;
};
struct League {
    QString name;
    /// One inner list per group of the competition, rows in the service's order.
    std::vector<std::vector<Standing>> standings;
};
struct Response {
    League league;
};
struct Rootobject {
    std::vector<Response> response;
};
[[nodiscard]] Rootobject Read(const QByteArray& body);
} // namespace standings

namespace season {
struct Birth {
    QString date;
};
struct Player {
    QString firstname;
    QString lastname;
    int age = 0;
    Birth birth;
    bool injured = false;
};
struct ApiTeam {
    QString name;
};
struct League {
    QString name;
    QString country;
    /// A year, or a span such as "2023-2024" for competitions across two years.
    QString season;
};
struct Games {
    int appearences = 0;
    int lineups = 0;
    int minutes = 0;
    QString position;
    /// A decimal number as text, or empty.
    QString rating;
};
struct Substitutes {
    int in = 0;
    int out = 0;
    int bench = 0;
};
struct Shots {
    int total = 0;
    int on = 0;
};
/// `saves` is any: empty for a null.
struct Goals {
    int total = 0;
    int conceded = 0;
    int assists = 0;
    QString saves;
};
struct Passes {
    int total = 0;
    int key = 0;
    int accuracy = 0;
};
struct Tackles {
    int total = 0;
    int blocks = 0;
    int interceptions = 0;
};
struct Duels {
    int total = 0;
    int won = 0;
};
struct Dribbles {
    int attempts = 0;
    int success = 0;
    QString past;
};
struct Fouls {
    int drawn = 0;
    int committed = 0;
};
struct Cards {
    int yellow = 0;
    int yellowred = 0;
    int red = 0;
};
struct Penalty {
    QString won;
    QString commited;
    int scored = 0;
    int missed = 0;
    QString saved;
};
struct Statistics {
    ApiTeam team;
    League league;
    Games games;
    Substitutes substitutes;
    Shots shots;
    Goals goals;
    Passes passes;
    Tackles tackles;
    Duels duels;
    Dribbles dribbles;
    Fouls fouls;
    Cards cards;
    Penalty penalty;
};
struct PlayerStats {
    Player player;
    std::vector<Statistics> statistics;
};
struct PlayerList {
    std::vector<PlayerStats> response;
};
[[nodiscard]] PlayerList Read(const QByteArray& body);
} // namespace season

} // namespace tarnix
