#pragma once

#include "data/Feeds.h"
#include "data/Manager.h"
#include "data/Player.h"
#include "tools/sample_content/Names.h"

namespace tarnix {

/// What every season holds, whatever its seed and size.
namespace landmarks {
/// An attacking midfielder who changed since every earlier pack and has special versions.
inline constexpr PlayerId playmaker = 107'189;
/// A centre forward with level cap 30.
inline constexpr PlayerId striker = 107'191;
inline constexpr PlayerId defender = 107'182;
/// The first clubs' managers have the adaptabilities 49, 50 and 100.
inline constexpr int firstManager = 501;
/// Clubs of the fourth league: one with seven players assigned, one with exactly eleven, and one that the football
/// service does not know.
inline constexpr int shortSquadTeam = 155;
inline constexpr int elevenTeam = 156;
inline constexpr int unlistedTeam = 157;
} // namespace landmarks

/// A fictional season: the people and teams from which the sample's databases and feeds are written.
struct Season {
    struct Side {
        Spellings name;
        Spellings managerName;
        Manager manager;
        int league = 0; ///< 0 for a national team.
        std::vector<PlayerId> squad; ///< The starting eleven first.
    };

    struct Group : TotwSubClass {
        QString date;
    };

    static constexpr int fewestCards = 1;
    static constexpr int mostCards = 1'000'000;

    Season(int cardCount, std::uint64_t seed);

    Dice dice;
    std::vector<Side> sides;
    std::vector<Player> cards; ///< The standard cards first.
    std::vector<Group> groups; ///< Oldest first.
    int leagueCount = 0;

private:
    Side& AddSide(Spellings name, int country, int league);
    void AddClub(int number, int cardsLeft);
    void AddNationalTeams();
    void AddSpecialCards(int count);
};

} // namespace tarnix
