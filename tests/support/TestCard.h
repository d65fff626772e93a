#pragma once

#include "data/Player.h"

namespace tarnix {

/// A centre forward of 180 cm with every ability alike, level cap 30, who is partly at home at SS.
inline Player TestCard(int ability = 80, PlayerId id = 7)
{
    Player player {.PlayerID = id,
        .PlayerType = CardType::Standard,
        .Name = "O'Neil",
        .Height = 180,
        .Age = 25,
        .RegisteredPosition = Position::CF,
        .LevelCap = 30};
    player.abilities.values.fill(ability);
    player.abilities[Ability::WeakFootAccuracy] = 2;
    player.proficiencies[Position::CF] = 2;
    player.proficiencies[Position::SS] = 1;
    return player;
}

} // namespace tarnix
