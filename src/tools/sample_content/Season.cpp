/*
 * Builds a fictional season in memory from a card count and a seed. The constructor adds clubs
 * with their standard cards, then national teams chosen from those cards, then groups of special
 * cards derived from them; each step reads what the earlier ones left, and national squads hold no
 * special cards because those do not exist yet. Ids follow from the sizes of `sides` and `cards`,
 * so they depend on this order. Random choices draw on the one `dice`, so an added or moved draw
 * shifts the later ones.
 */
#include "tools/sample_content/Season.h"

#include "ratings/OverallRatingCalculator.h"
#include "tools/sample_content/CardMaker.h"

#include <QDate>

namespace tarnix {
namespace {

using enum Position;

// Together with `firstTeamId` this fixes the league of the landmark teams: team 155 is club 155 -
// 101 = 54, and 54 / 18 + 1 puts it in league 4.
constexpr int clubsPerLeague = 18;
constexpr int squadSize = 24;
constexpr int groupSize = 11;
constexpr PlayerId firstId = 107'181;
constexpr int firstTeamId = 101;
constexpr std::array bench {GK, CB, CB, LB, RB, DMF, CMF, AMF, LMF, RMF, SS, CF, LWF};

// clang-format off
constexpr FormationSlots formations[] = {
    {{{GK, 3, 52}, {CB, 11, 38}, {CB, 11, 65}, {LB, 14, 12}, {RB, 14, 90}, {DMF, 21, 40}, {CMF, 24, 64},
      {LWF, 39, 15}, {AMF, 33, 52}, {RWF, 39, 88}, {CF, 44, 52}}},
    {{{GK, 3, 52}, {CB, 11, 38}, {CB, 11, 65}, {LB, 14, 12}, {RB, 14, 90}, {CMF, 24, 38}, {CMF, 24, 65},
      {LMF, 29, 13}, {RMF, 29, 89}, {CF, 43, 38}, {CF, 43, 65}}},
    {{{GK, 3, 52}, {CB, 11, 38}, {CB, 11, 65}, {LB, 14, 12}, {RB, 14, 90}, {DMF, 19, 52}, {CMF, 28, 33},
      {CMF, 28, 70}, {LWF, 40, 15}, {RWF, 40, 88}, {CF, 44, 52}}},
    {{{GK, 3, 52}, {CB, 11, 28}, {CB, 10, 52}, {CB, 11, 75}, {DMF, 21, 40}, {CMF, 23, 65}, {LMF, 27, 12},
      {RMF, 27, 90}, {AMF, 33, 52}, {SS, 41, 34}, {CF, 44, 64}}},
    {{{GK, 3, 52}, {CB, 11, 30}, {CB, 10, 52}, {CB, 11, 73}, {LB, 17, 10}, {RB, 17, 92}, {DMF, 21, 52},
      {CMF, 29, 33}, {CMF, 29, 70}, {CF, 43, 38}, {CF, 43, 65}}},
    {{{GK, 3, 52}, {CB, 11, 38}, {CB, 11, 65}, {LB, 14, 12}, {RB, 14, 90}, {DMF, 21, 38}, {DMF, 21, 65},
      {AMF, 33, 27}, {AMF, 33, 76}, {CF, 43, 38}, {CF, 43, 65}}},
};
// clang-format on

constexpr std::pair<CardType, const char*> groupKinds[] = {
    {CardType::Epic, "Epic Nights"},
    {CardType::Icon, "Hall of Fame"},
    {CardType::BigTime, "Derby Heroes"},
    {CardType::ShowTime, "Show Stoppers"},
    {CardType::Highlight, "Rising Stars"},
    {CardType::Featured, "Club Selection"},
    {CardType::Trending, "Team of the Week"},
};

// Replaces a landmark card with a named one of fixed rating but keeps its position. The first
// formation therefore decides that 107'189 (place 8 of the first club) is an AMF, 107'191 (place
// 10) a CF and 107'182 (place 1) a CB; reordering its slots would change them.
void MarkLandmarks(Player& player, Dice& dice)
{
    const auto become = [&](int overall, int country, const char* name, const char* japanese) {
        const int club = player.IdClub;
        player = MakeStandardCard(player.PlayerID, player.RegisteredPosition, overall, dice);
        Rename(player, Spell(name, japanese));
        player.IdClub = club;
        player.Country = country;
        player.LevelCap = 30;
    };
    if (player.PlayerID == landmarks::playmaker) {
        become(88, 226, "T. Halvorsen", "T・ハルヴォルセン");
    } else if (player.PlayerID == landmarks::striker) {
        become(86, 214, "S. O'Neil", "S・オニール");
    } else if (player.PlayerID == landmarks::defender) {
        become(85, 210, "J. Müller", "J・ミュラー");
    }
}

} // namespace

Season::Season(int cardCount, std::uint64_t seed)
    : dice(seed)
{
    // Below two full squads there are no special cards. 1,000 cards split into 200 special and 800
    // standard ones, which fill 33 clubs of 24 and leave 8 for a smaller last club.
    const int specialCount = cardCount < 2 * squadSize ? 0 : cardCount / 5;
    const int standardCount = cardCount - specialCount;
    for (int club = 0; std::ssize(cards) < standardCount; ++club) {
        AddClub(club, standardCount - static_cast<int>(cards.size()));
    }
    AddNationalTeams();
    AddSpecialCards(specialCount);
}

// Appends a team whose index in `sides` decides its team id, manager id and formation. The
// returned reference holds only until the next call, because `sides` may then reallocate.
Season::Side& Season::AddSide(Spellings name, int country, int league)
{
    constexpr std::array firstAdaptabilities {49, 50, 100};
    const int number = static_cast<int>(sides.size());
    const Nation home = dice.Pick(Nations());
    Manager manager {.Id = landmarks::firstManager + number, .Country = home.country, .teamsCountry = country};
    manager.TeamId = manager.formationid = firstTeamId + number;
    manager.Adaptability
        = number < std::ssize(firstAdaptabilities) ? firstAdaptabilities[number] : dice.Between(35, 98);
    manager.New = number % 16 == 1;
    manager.Affinity = dice.Between(0, 6);
    manager.TacticTypeF1 = dice.Pick(EnumArray<Playstyle>::Keys());
    manager.TacticTypeF2 = dice.Percent(70) ? manager.TacticTypeF1 : dice.Pick(EnumArray<Playstyle>::Keys());
    for (int& proficiency : manager.playstyles.values) {
        proficiency = dice.Between(45, 74);
    }
    manager.playstyles[manager.TacticTypeF1] = dice.Between(75, 89);
    manager.attacking = formations[number % std::size(formations)];
    manager.defensive = dice.Pick(formations);
    return sides.emplace_back(Side {std::move(name), PersonName(home, dice), manager, league});
}

void Season::AddClub(int number, int cardsLeft)
{
    leagueCount = number / clubsPerLeague + 1;
    Side& club = AddSide(ClubName(number), Nations()[(leagueCount - 1) % Nations().size()].country, leagueCount);
    const int strength = number == 0 ? 83 : dice.Between(66, 83);
    for (int place = 0; place < std::min(squadSize, cardsLeft); ++place) {
        const bool starts = place < slotCount;
        const Position position = starts ? club.manager.attacking[place].position : bench[place - slotCount];
        // A strength of 83 gives starters 79 to 88 and bench players 73 to 82. The id less
        // `firstId` is the card's index in `cards`, on which AddSpecialCards relies to find the
        // playmaker.
        Player player = MakeStandardCard(
            firstId + std::ssize(cards), position, strength + dice.Between(-4, 5) - (starts ? 0 : 6), dice);
        player.IdClub = club.manager.TeamId;
        // Only a full squad in every tenth club has a hidden player: in club 9 it is 107'181 + 9 *
        // 24 + 23 = 107'420.
        player.HiddenPlayer = place == squadSize - 1 && number % 10 == 9;
        MarkLandmarks(player, dice);
        club.squad.push_back(player.PlayerID);
        cards.push_back(std::move(player));
    }
}

void Season::AddNationalTeams()
{
    for (const Nation& nation : Nations()) {
        // Pointers into `cards` stay valid here because nothing is added to it while squads are
        // chosen.
        std::vector<const Player*> pool;
        for (const Player& player : cards) {
            if (player.Country == nation.country && player.HiddenPlayer == 0) {
                pool.push_back(&player);
            }
        }
        std::ranges::stable_sort(pool, std::greater(), &Player::Cost);
        Side& team = AddSide(Spell(nation.name, nation.japaneseName), nation.country, 0);
        for (int place = 0; place < squadSize && !pool.empty(); ++place) {
            const Position wanted
                = place < slotCount ? team.manager.attacking[place].position : bench[place - slotCount];
            // The pool is sorted by cost, so this finds the costliest remaining player of the
            // wanted position, or else the costliest of any. A nation with few players gets a
            // short or empty squad.
            const auto fitting = std::ranges::find(pool, wanted, &Player::RegisteredPosition);
            const auto chosen = fitting == pool.end() ? pool.begin() : fitting;
            team.squad.push_back((*chosen)->PlayerID);
            pool.erase(chosen);
        }
    }
}

void Season::AddSpecialCards(int count)
{
    // Copies, because `cards` grows below and may move its elements.
    std::vector<Player> stars;
    std::ranges::copy_if(cards, std::back_inserter(stars),
        [](const Player& player) { return player.HiddenPlayer == 0 && CalculateOverall22(player) >= 76; });
    const Player playmaker = count > 0 ? cards.at(landmarks::playmaker - firstId) : Player();
    // Rounds up: 200 cards make 19 groups, the last one holding 2.
    const int groupCount = (count + groupSize - 1) / groupSize;
    for (int series = 0; series < groupCount; ++series) {
        const auto [type, title] = groupKinds[series % std::size(groupKinds)];
        const int edition = series / static_cast<int>(std::size(groupKinds));
        Group group {{QString("%1 %2").arg(title).arg(edition + 1), QString::number(series)},
            QDate(2023, 8, 24).addDays(series - groupCount).toString(Qt::ISODate)};
        const auto add = [&](const Player& standard) {
            Player card = MakeSpecialCard(standard, type, edition, dice);
            // A card already in the group is dropped without lowering `count`, so the total of
            // special cards comes out as asked.
            const bool isNew = std::ranges::count(group.playerIDList, card.PlayerID) == 0;
            if (isNew) {
                group.playerIDList.push_back(card.PlayerID);
                cards.push_back(std::move(card));
                --count;
            }
        };
        if (series < 3) {
            add(playmaker);
        }
        while (count > 0 && std::ssize(group.playerIDList) < groupSize) {
            // With fewer than eleven stars a group might never fill, so the choice falls back to
            // the first club. Its squad is full, because special cards require at least 48 cards
            // in all.
            add(std::ssize(stars) >= groupSize ? dice.Pick(stars) : cards.at(dice.Between(0, squadSize - 1)));
        }
        groups.push_back(std::move(group));
    }
}

} // namespace tarnix
