/*
 * Lays out the eighteen slots and recomputes the squad's figures after a change. Edits run inside
 * `Change`, which counts its nesting in `depth` and gathers what was touched in `pending`; when
 * the outermost one ends, `Finish` takes that record, `Calculate` adds to it and `changed` goes
 * out. The order in `Calculate` matters, because the starters' ratings need the team playstyle
 * value and the team strength needs the ratings.
 */
#include "squad/Squad.h"

#include "squad/SlotHandOver.h"
#include "squad/internal/PitchUnits.h"
#include "squad/internal/SquadTotals.h"

namespace tarnix::squad {
namespace {

using enum Position;

// The bench's own positions and spots (across, along), which choose its role labels.
constexpr std::array<std::pair<Position, PitchPlace>, squadSlotCount - pitchSlotCount> benchShape {
    {{GK, {50, 0}}, {CB, {50, 10}}, {LB, {10, 10}}, {DMF, {50, 20}}, {CMF, {50, 30}}, {SS, {50, 45}}, {CF, {50, 45}}}};

[[nodiscard]] constexpr bool IsPitch(int index)
{
    return index < pitchSlotCount;
}

} // namespace

void Squad::Edit::LayOut(const std::array<BasicSlot<double>, pitchSlotCount>& formation,
    const std::optional<std::array<PitchPlace, pitchSlotCount>>& spots)
{
    for (int i = 0; i < pitchSlotCount; ++i) {
        SquadSlot& slot = Slot(i);
        const BasicSlot<double>& spot = formation[i];
        // A formation slot has its x along the pitch and its y across it, while places are written
        // across first: {GK, 3, 52} becomes (52, 3).
        slot.startingPosition = {spot.y, spot.x};
        slot.place = PitchUnits::FromSpot(slot.startingPosition);
        slot.formationSpot = spots ? (*spots)[i] : slot.place;
        slot.position = slot.positionInt = slot.cachedPositionInt = slot.truePositionInt = spot.position;
        slot.secondLabel = spot.position;
    }
}

Squad::Squad(const std::array<BasicSlot<double>, pitchSlotCount>& formation)
{
    for (std::size_t i = pitchSlotCount; i < squadSlots.size(); ++i) {
        SquadSlot& slot = squadSlots[i];
        slot.substitute = true;
        std::tie(slot.position, slot.startingPosition) = benchShape[i - pitchSlotCount];
        slot.positionText = slot.position;
        slot.place = slot.startingPosition;
    }
    Change([&](Edit& edit) { edit.LayOut(formation); });
}

void Squad::Finish()
{
    if (depth > 0) {
        return;
    }
    // `pending` is emptied before the signal, so that a change which a listener makes starts a
    // record of its own.
    SquadChange change = std::exchange(pending, {});
    Calculate(change);
    emit changed(change);
}

void Squad::Calculate(SquadChange& change)
{
    const SquadFigures before = figures;
    int value = 0;
    // A tactic outside the playstyles gives the value 0. An empty starting slot counts as 0 too.
    if (tactic >= 0 && tactic < static_cast<int>(Playstyle::Count)) {
        const auto playstyle = static_cast<Playstyle>(tactic);
        std::array<int, pitchSlotCount> starters {};
        for (int i = 0; i < pitchSlotCount; ++i) {
            starters[i] = squadSlots[i].IsFilled() ? squadSlots[i].occupant->playstyles[playstyle] : 0;
        }
        value = CalculateTeamPlaystyle(manager.proficiencies[playstyle], starters);
    }
    figures.teamPlayStyle = value;

    std::vector<int> ratings;
    figures.playerCost = figures.contractCostPerGame = figures.experience = figures.squadCost = 0;
    int contractCosts = 0;
    for (int i = 0; i < squadSlotCount; ++i) {
        SquadSlot& slot = squadSlots[i];
        if (!slot.IsFilled()) {
            continue;
        }
        SlotPlayer& occupant = *slot.occupant;
        const int shown = IsPitch(i) ? PitchOverall(occupant.player, slot.positionInt, figures.teamPlayStyle)
                                     : BenchOverall(occupant.player);
        // A new manager or tactic can alter ratings in slots that no edit touched; they are marked
        // here so that they are drawn again.
        if (std::exchange(slot.shownOverall, shown) != shown) {
            change.touched.set(i);
        }
        ratings.push_back(shown);
        // The cost points follow the card's own overall, not the rating shown for the role.
        occupant.cost = PlayerCostCalculator(occupant.overall);
        figures.playerCost += occupant.cost;
        figures.squadCost += occupant.player.Cost;
        if (IsPitch(i)) {
            contractCosts += occupant.contractCost;
            figures.experience += occupant.experience;
        }
    }
    figures.teamStrength = TeamStrength(std::move(ratings));
    figures.stars = TeamStrengthStars(static_cast<int>(figures.teamStrength));
    // Integer division drops the rest: costs of 12345 give 1234.
    figures.contractCostPerGame = contractCosts / 10;
    // A flag already set by `SetTactic` stays, even if the figures come out equal.
    change.figures = change.figures || !(figures == before);
}

} // namespace tarnix::squad
