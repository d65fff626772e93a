/*
 * Rates a card as a weighted sum of its abilities, its height and its weak foot, counted in
 * thousandths of a rating point. Each ability first passes through the playstyle and familiarity
 * multipliers, is truncated, and then counts only by its excess over 25. All entry points end in
 * Overall and differ only in where the abilities come from and which modifiers they let through.
 */
#include "ratings/OverallRatingCalculator.h"

#include <algorithm>

namespace tarnix {
namespace {

/// Which of a familiarity level's three multipliers scales an ability.
enum class Familiarity { First, Second, Third, None };

// Rows are found by the ability's number, so they must stay in the order of the enum; a row out of
// place would silently weight the wrong ability.
struct Row {
    PerPosition weights;
    Familiarity familiarity;
};

// clang-format off
constexpr Row rows[allAbilities.size()] = {
    //   GK   CB   LB   RB  DMF  CMF  LMF  RMF  AMF  LWF  RWF   SS   CF
    {{{   0,  14,  61,  61,  61,  98,  98,  98, 171, 159, 159, 173, 210}}, Familiarity::Second},   // OffensiveAwareness
    {{{  13,  27,  86,  86, 122, 171, 171, 171, 196, 159, 159, 210, 123}}, Familiarity::First},    // BallControl
    {{{   0,  14,  61,  61,  37,  98, 122, 110, 122, 159, 159, 123,  62}}, Familiarity::First},    // Dribbling
    {{{   0,   0,  37,  37,  24,  49,  61,  73,  73,  86,  86,  86,  37}}, Familiarity::None},     // TightPossession
    {{{  27,  41,  61,  61, 122, 208, 135, 135, 196,  73,  73,  99,  37}}, Familiarity::First},    // LowPass
    {{{  40,  68, 147, 147, 122, 159, 196, 196, 159,  98,  98,  74,  12}}, Familiarity::First},    // LoftedPass
    {{{   0,  27,  24,  24,  37,  73,  86,  86, 184, 159, 159, 284, 358}}, Familiarity::First},    // Finishing
    {{{   0,  14,  24,  24,  12,  12,  24,  24,  12,  12,  12,  12,  12}}, Familiarity::First},    // PlaceKicking
    {{{   0,  14,  24,  24,  12,  12,  24,  24,  12,  12,  12,  12,  12}}, Familiarity::First},    // Curl
    {{{   0,  55,  24,  24,  61,  24,  12,  12,  24,  24,  24,  25,  62}}, Familiarity::First},    // Heading
    {{{  13, 286, 147, 147, 220,  86,  49,  49,  24,  12,  12,   0,   0}}, Familiarity::Second},   // DefensiveAwareness
    {{{   0,  14,  24,  24,  24,  24,  24,  24,  24,  24,  24,  12,  12}}, Familiarity::None},     // DefensiveEngagement
    {{{   0, 191,  86,  86, 122,  86,  24,  24,  24,  12,  12,  12,  12}}, Familiarity::First},    // BallWinning
    {{{   0,  82,  37,  37,  98,  37,  12,  12,  12,  12,  12,  12,  12}}, Familiarity::None},     // Aggression
    {{{  53,  27,  24,  24,  49,  73,  24,  24,  73,  61,  61,  99, 123}}, Familiarity::Second},   // KickingPower
    {{{  13, 136, 220, 220,  61,  61, 196, 196,  98, 220, 220,  86,  99}}, Familiarity::First},    // Speed
    {{{  40, 150, 184, 184,  61,  86, 159, 159,  86, 159, 159,  99, 123}}, Familiarity::Second},   // Acceleration
    {{{   0,   0,  24,  24,  12,  24,  61,  61,  24,  73,  73,  74,  86}}, Familiarity::Third},    // Balance
    {{{  80, 204,  98,  98, 122,  49,  24,  24,  24,  37,  37,  37,  86}}, Familiarity::Third},    // PhysicalContact
    {{{ 133, 109,  37,  37,  37,  12,  12,  12,  12,  24,  24,  37,  62}}, Familiarity::First},    // Jump
    {{{ 279,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}}, Familiarity::Second},   // GKAwareness
    {{{ 226,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}}, Familiarity::Second},   // GKCatching
    {{{ 173,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}}, Familiarity::Second},   // GKClearing
    {{{ 173,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}}, Familiarity::Second},   // GKReflexes
    {{{ 226,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0}}, Familiarity::Second},   // GKReach
    {{{   0,  68, 196, 196, 196, 196, 147, 147,  86,  49,  49,  49,  37}}, Familiarity::Third},    // Stamina
};
// Uses the same column order as the table above.
constexpr PerPosition heightWeights {{186, 136, 49, 49, 61, 37, 12, 12, 37, 49, 49, 62, 99}};
constexpr int weakFootWeight = 4;
// clang-format on

constexpr int lowestOverall = 40;
// Together with the 25 taken off by Clamp, height counts only above 136: a height of 180 gives 180
// - 111 - 25 = 44 units.
constexpr int heightOffset = 111;

/// Only what lies above 25 counts.
constexpr std::int64_t Clamp(std::int64_t value)
{
    return std::max<std::int64_t>(value - 25, 0);
}

} // namespace

int Overall(const Abilities& abilities, Position position, int height, Modifiers modifiers)
{
    // This must precede every table lookup, since a code that is no position would index outside
    // the columns.
    const Position column = PerPosition::Has(position) ? position : Position::CF;
    const double tps = TPS(modifiers.tps);
    // An unknown level yields three zeros, which cancel the scaled abilities at neutral playstyle.
    // Those marked None keep the fourth multiplier, 1, and still count.
    const auto [first, second, third] = FamiliarityArray(modifiers.familiarity);
    const std::array<double, 4> familiarity {first, second, third, 1};

    // Stretches the small weak foot scale towards that of the other abilities: 1 becomes 59, 2
    // becomes 79, 3 becomes 99 and 4 becomes 118.
    const auto weakFoot = static_cast<std::int64_t>(abilities[Ability::WeakFootAccuracy] * 59.0 / 3 + 40);
    // The initial 500 turns the truncating division by 1000 into rounding to the nearest point.
    // Widening the height before the subtraction keeps an extreme value from overflowing an int.
    std::int64_t sum
        = 500 + heightWeights[column] * Clamp(std::int64_t {height} - heightOffset) + weakFootWeight * Clamp(weakFoot);
    for (const Ability ability : allAbilities) {
        const Row& row = rows[static_cast<int>(ability)];
        // Truncation happens per ability, before weighting, so small multiplier changes may leave
        // the rating as it was.
        sum += row.weights[column]
            * Clamp(convert_attr(abilities[ability], tps, familiarity[static_cast<int>(row.familiarity)]));
    }
    return std::max(static_cast<int>(sum / 1000), lowestOverall);
}

int CalculateOverall22(const Player& player, Modifiers modifiers)
{
    return Overall(player.abilities, player.RegisteredPosition, player.Height, modifiers);
}

int CalculateOverallFinal(const Abilities& displayed, Position position, int height, Modifiers modifiers)
{
    // At full familiarity the default modifiers also discard the playstyle value, so {100, 2}
    // rates like {70, 2}. Below it both modifiers are passed on.
    return Overall(displayed, position, height, modifiers.familiarity == fullProficiency ? Modifiers() : modifiers);
}

PerPosition CalculateAllOverallPositions(const Abilities& displayed, int height)
{
    PerPosition overalls;
    for (const Position position : allPositions) {
        overalls[position] = Overall(displayed, position, height);
    }
    return overalls;
}

} // namespace tarnix
