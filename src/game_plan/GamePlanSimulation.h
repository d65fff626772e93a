#pragma once

#include "game_plan/GamePlanCoachController.h"
#include "game_plan/PitchCoordinatesScript.h"
#include "game_plan/TacticsAttackDefence.h"

namespace tarnix {

/// The game plan without a window: both elevens under their trees, the lines and the shapes, stepped by whoever
/// drives it (the frame loop on screen, a fixed rate in tests).
class GamePlanSimulation {
public:
    struct Trees {
        BehaviourTreeAsset own;
        BehaviourTreeAsset opponent;
        BehaviourVariables globals;
    };

    /// The shipped trees and global store; throws `BehaviourTreeError` when one fails its check.
    [[nodiscard]] static Trees LoadShippedTrees();
    [[nodiscard]] static Trees LoadTrees(const QByteArray& own, const QByteArray& opponent, const QByteArray& globals);

    GamePlanSimulation(FrameLoop& loop, const Trees& trees, PitchGrid grid = {});

    /// Lines, then one tick of every tree, then the crowd.
    void Step(float seconds);
    /// Nothing moved in the last step and every figure stands: further steps would change nothing.
    [[nodiscard]] bool Settled() const;

    GamePlanField field;
    OffsideLines lines;
    PitchCoordinatesScript pitchCoordinatesScript;
    TacticsAttackDefence tacticsAttackDefence;
    GamePlanCoachController gamePlanCoachController;

private:
    bool moved = true;
};

} // namespace tarnix
