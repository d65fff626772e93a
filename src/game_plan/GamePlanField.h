#pragma once

#include "game_plan/GamePlanTasks.h"
#include "game_plan/PitchCrowd.h"

#include <array>

namespace tarnix {

enum class Side { Own, Opponent };

inline constexpr int teamSize = 11;

/// Whether the lines count the figure: every figure but the goalkeeper's slot (formation slot 1), which is own
/// figure 0 and, as the opposition's slots come last first, opponent figure 10.
[[nodiscard]] constexpr bool Counted(Side side, int index)
{
    return side == Side::Own ? index != 0 : index != teamSize - 1;
}

/// One figure: its three markers, its tree, its crowd agent, and the flags of its run cycle.
class GamePlanFigure final : public FigureBody {
public:
    [[nodiscard]] QVector3D Position() const override;
    void MoveTowards(QVector3D target, float speed) override;
    [[nodiscard]] const PitchCoordinates& Pitch() const override { return *pitch; }
    [[nodiscard]] QVector3D Velocity() const;
    /// Stands the figure there, where it has not stood before.
    void PlaceOnce(QVector3D position);
    /// The animation flags from the agent's velocity, which the run cycle's states consume as they change.
    void Animate();

    [[nodiscard]] bool IsRunning() const { return running; }

    Marker neutral;
    Marker defend;
    Marker attack;
    std::unique_ptr<BehaviourTree> tree;

private:
    friend class GamePlanField;
    PitchCrowd* crowd = nullptr;
    const PitchCoordinates* pitch = nullptr;
    int agent = -1;
    bool placed = false;
    bool Run = false;
    bool Stop = false;
    bool running = false;
};

/// The pitch with both elevens, their trees on one global store, and the crowd that moves them.
class GamePlanField {
public:
    /// Each tree gets its figure's three markers.
    GamePlanField(const BehaviourTreeAsset& ownTree, const BehaviourTreeAsset& opponentTree, BehaviourVariables globals,
        PitchGrid grid = {});
    GamePlanField(const GamePlanField&) = delete;
    GamePlanField& operator=(const GamePlanField&) = delete;

    [[nodiscard]] std::array<GamePlanFigure, teamSize>& Team(Side side) { return teams[static_cast<int>(side)]; }
    [[nodiscard]] const std::array<GamePlanFigure, teamSize>& Team(Side side) const
    {
        return teams[static_cast<int>(side)];
    }
    [[nodiscard]] BehaviourVariables& Globals() { return globals; }
    [[nodiscard]] const PitchCoordinates& Pitch() const { return pitch; }

    /// One tick of every tree, own side first, then the crowd and the animation flags. True when a marker moved.
    bool Step(float seconds);
    /// Every figure stands where it was sent.
    [[nodiscard]] bool AtRest() const;

private:
    /// Gives every tree its asset and its figure's three markers.
    void SetBDVariablesAtRuntime(const BehaviourTreeAsset& ownTree, const BehaviourTreeAsset& opponentTree);

    BehaviourVariables globals;
    PitchCoordinates pitch;
    PitchCrowd crowd;
    std::array<std::array<GamePlanFigure, teamSize>, 2> teams;
};

} // namespace tarnix
