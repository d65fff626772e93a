#pragma once

#include "data/Manager.h"
#include "squad/SquadSlot.h"

#include <QObject>

#include <bitset>

namespace tarnix {

/// The manager of the squad, whose proficiencies count towards the team playstyle.
struct SquadManager {
    int Id = 0;
    Manager manager;
    int affinity = 0;
    EnumArray<Playstyle> proficiencies;
    /// Chosen just now, so that all five proficiencies count 99; false for one back from a saved squad, whose own
    /// values count.
    bool fullProficiency = false;
};

/// The squad's figures, recomputed after every change.
struct SquadFigures {
    bool operator==(const SquadFigures&) const = default;

    float teamStrength = 0;
    int stars = 0;
    /// The cost points of all eighteen.
    int playerCost = 0;
    /// Of the starting eleven.
    int contractCostPerGame = 0;
    int experience = 0;
    /// The sum of the cards' own costs.
    int squadCost = 0;
    int teamPlayStyle = 0;
};

/// What one change touched, so that only that is drawn again.
struct SquadChange {
    [[nodiscard]] bool Starters() const { return manager || (touched & pitchSlots).any(); }

    static constexpr std::bitset<squadSlotCount> pitchSlots {(1U << pitchSlotCount) - 1};
    /// Slots whose content, place, role or shown overall changed.
    std::bitset<squadSlotCount> touched;
    bool manager = false;
    bool figures = false;
};

namespace squad {

/// The squad: eighteen slots, the manager, the team playstyle chosen and the figures that follow from them. It alone
/// writes them, through `Change`, which recomputes the figures in their fixed order and then tells what changed.
class Squad : public QObject {
    Q_OBJECT

public:
    /// The writer that `Change` hands out; it notes what it touches.
    class Edit {
    public:
        SquadSlot& Slot(int index)
        {
            change.touched.set(index);
            return squad.squadSlots[index];
        }
        SquadManager& Manager()
        {
            change.manager = true;
            return squad.manager;
        }
        void SetTactic(int tactic)
        {
            change.figures = true;
            squad.tactic = tactic;
        }
        /// Lays the eleven pitch slots out by a formation: each takes its position as role and its location as place
        /// and as formation spot, unless `spots` gives the spots, as a saved squad's manager's formation does.
        void LayOut(const std::array<BasicSlot<double>, pitchSlotCount>& formation,
            const std::optional<std::array<PitchPlace, pitchSlotCount>>& spots = std::nullopt);

    private:
        friend class Squad;
        explicit Edit(Squad& squad, SquadChange& change)
            : squad(squad)
            , change(change)
        {
        }

        Squad& squad;
        SquadChange& change;
    };

    /// The bench in its own places, the pitch by `formation`.
    explicit Squad(const std::array<BasicSlot<double>, pitchSlotCount>& formation);

    /// Runs `edit`, then recomputes the team playstyle value, every shown overall and the totals, and emits `changed`.
    /// A change made within another joins it, so that the figures are recomputed and told once.
    template<class F>
    void Change(F&& edit)
    {
        ++depth;
        Edit writer(*this, pending);
        try {
            std::forward<F>(edit)(writer);
        } catch (...) {
            --depth;
            Finish();
            throw;
        }
        --depth;
        Finish();
    }
    /// Recomputes with nothing changed, as after a write outside the squad.
    void Recompute()
    {
        Change([](Edit&) {});
    }

    [[nodiscard]] const std::array<SquadSlot, squadSlotCount>& Slots() const { return squadSlots; }
    [[nodiscard]] const SquadSlot& Slot(int index) const { return squadSlots[index]; }
    [[nodiscard]] const SquadManager& Manager() const { return manager; }
    [[nodiscard]] int Tactic() const { return tactic; }
    [[nodiscard]] const SquadFigures& Figures() const { return figures; }

signals:
    void changed(const tarnix::SquadChange& change);

private:
    void Finish();
    /// The team playstyle value, then every shown overall, then the totals.
    void Calculate(SquadChange& change);

    std::array<SquadSlot, squadSlotCount> squadSlots;
    SquadManager manager;
    int tactic = 0;
    SquadFigures figures;
    int depth = 0;
    SquadChange pending;
};

} // namespace squad
} // namespace tarnix
