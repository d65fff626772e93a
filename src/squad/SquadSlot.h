#pragma once

#include "data/Player.h"
#include "squad/PositionZones.h"

namespace tarnix {

inline constexpr int pitchSlotCount = 11;
inline constexpr int squadSlotCount = 18;

/// What a slot's role reads as: a code that names no position, as served formation data may hold, reads as the code
/// 0, as a role text that names none does.
[[nodiscard]] constexpr Position RatedAs(Position role)
{
    return EnumArray<Position>::Has(role) ? role : Position::GK;
}

/// A player placed in a slot, with the figures of the level chosen for him. It moves with him in a swap.
struct SlotPlayer {
    [[nodiscard]] PlayerId Id() const { return player.PlayerID; }

    /// The record whose abilities rate him: his trained abilities at `currentLvl`.
    Player player;
    /// The name as shown when he was placed.
    QString shownName;
    bool myClubPlayer = false;
    /// At the chosen level and his registered position; the cost points follow it.
    int overall = 0;
    int overallLvl30 = 0;
    int currentLvl = 1;
    PerPosition overalls;
    int condition = neutralCondition;
    int cost = 0;
    int contractCost = 0;
    int experience = 0;
    EnumArray<Playstyle> playstyles;
    Allocation groups;
};

/// One of the squad's eighteen places: eleven on the pitch in formation order, then the bench. Its role stays with the
/// slot whoever fills it.
struct SquadSlot {
    [[nodiscard]] bool IsFilled() const { return occupant.has_value(); }
    /// Empties it as a removal does; the role and place stay.
    void Clear() { occupant.reset(); }

    std::optional<SlotPlayer> occupant;
    bool substitute = false;
    /// The pitch: the formation's position or the zone last entered, by which the token is clamped. The bench: the
    /// slot's own, which chooses its role labels.
    Position position = Position::GK;
    /// The role on the token, which rates a starter.
    Position positionInt = Position::GK;
    Position cachedPositionInt = Position::GK;
    Position truePositionInt = Position::GK;
    /// The formation spot: across (0 to 100) and along at half scale. A loaded squad's is where its starter was saved.
    PitchPlace startingPosition;
    /// Where the manager's formation stands the slot, in pitch units, wherever a drag or a saved squad put its token:
    /// these spots size the pitch and its tokens, so that a drop or a reload changes neither.
    PitchPlace formationSpot;
    /// Where the token stands, in pitch units.
    PitchPlace place;
    /// The bench's tag, as the position whose short name it shows: the registered position of the player last placed
    /// in the slot, the slot's own before that. Like a role it stays with the slot in a swap and after a removal.
    Position positionText = Position::GK;
    /// The second label: the formation's position on the pitch, the chosen role on the bench. It moves in a swap.
    std::optional<Position> secondLabel;
    /// The overall shown on the token, valid while it is filled.
    int shownOverall = 0;
};

} // namespace tarnix
