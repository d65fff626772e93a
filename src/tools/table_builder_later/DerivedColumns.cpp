/*
 * Computes lowered abilities and derived ratings on copies of a card, without touching a database.
 */
#include "tools/table_builder_later/DerivedColumns.h"

#include "progression/CardTraining.h"

namespace tarnix {

// An outfield player's goalkeeping becomes a flat 40. Otherwise the cut grows with the ability: 62
// loses 2, 63 loses 3 and 88 loses 4, so 62 and 63 both give 60, and 87 and 88 both give 84.
int StatReducer(int ability, int position)
{
    if (position != -1 && position != static_cast<int>(Position::GK)) {
        return 40;
    }
    if (ability >= 88) {
        return ability - 4;
    }
    return ability >= 63 ? ability - 3 : ability - 2;
}

Abilities ReducedAbilities(const Player& player)
{
    Abilities reduced = player.abilities;
    for (const Ability ability : allAbilities) {
        // Relies on the goalkeeping abilities being consecutive in the enumeration.
        const bool goalkeeping = ability >= Ability::GKAwareness && ability <= Ability::GKReach;
        reduced[ability]
            = StatReducer(reduced[ability], goalkeeping ? static_cast<int>(player.RegisteredPosition) : -1);
    }
    return reduced;
}

Player WithDerivedRatings(Player player)
{
    player.PlayerType = CalculatePlayerType(player.PlayerID);
    const bool trains = player.PlayerType != CardType::Trending;
    CardTraining training(player);
    player.Overall = CalculateOverall22(player);
    // Must be read before MaxOut, which moves the same training object on to the level cap.
    player.overalls = training.Form().overalls;

    if (trains) {
        training.MaxOut();
    }
    const PlayerForm atCap = training.Form();
    player.OverallPotential = atCap.overall;
    player.maxOveralls = atCap.overalls;
    player.maxAbilities = trains ? atCap.stats : player.abilities;
    player.maxAllocation = training.points.GetAllPotentialButtonValues();
    return player;
}

} // namespace tarnix
