#pragma once

#include "game_plan/BehaviourTree.h"

#include <QVector3D>

namespace tarnix {

class PitchCoordinates;

/// What a game-plan tree drives: a figure on the pitch. The game plan's tasks take it from their context with
/// `AgentAs<FigureBody>()`, so a tree must be instantiated with a `FigureBody*`.
class FigureBody {
public:
    virtual ~FigureBody() = default;
    [[nodiscard]] virtual QVector3D Position() const = 0;
    /// Metres per second.
    virtual void MoveTowards(QVector3D target, float speed) = 0;
    /// The grid that the figure's places are read and written on.
    [[nodiscard]] virtual const PitchCoordinates& Pitch() const = 0;
};

/// The comparisons of `attackLineComparison`, by their stored codes.
enum class Operation { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };

/// Whether `v operation w` holds; an unknown code never does. Equality is approximate, as between reals.
[[nodiscard]] bool Compare(int v, int operation, int w);

// The shapes' arithmetic: every real is single precision and every conversion to an integer truncates.
[[nodiscard]] float Lerp(float a, float b, float t);
/// How far a figure's neutral x `bx` stretches from the back line while his side attacks. `A`, `D`: the side's
/// formation front and back line; `O`: the other side's offside line in this side's frame; `W`: the back line's x
/// while attacking.
[[nodiscard]] int StretchXFromDefense(int bx, int A, int D, int O, int W);
/// Across, by the support range `S`. The own side passes the neutral y, the opponent's adds his offset too.
[[nodiscard]] int SupportRangeOffsetY(int yb, int S);
/// Along the pitch, by the compactness `C`, about half the formation length `A - D` (not its midpoint).
[[nodiscard]] int CompactnessOffsetY(int C, int bx, int A, int D);
/// Across, by the compactness.
[[nodiscard]] int CompactnessOffsetX(int C, int by);
/// Moves the back line `D` to the defensive-line tactic `DL`'s line, between 5 and 45.
[[nodiscard]] int DefensiveLine(int DL, int D);
/// Drops back when the other side's front figure, `m` in this side's frame, comes within 10 of the offside line.
[[nodiscard]] int MoveBackToDefend(int m, int offsideLine, int defaultLine);

/// The tree variables that the game plan sets and its tasks read, with their types.
[[nodiscard]] std::span<const VariableUse> GamePlanTreeVariables();
/// The eighteen global integers.
[[nodiscard]] std::span<const VariableUse> GamePlanGlobalVariables();

/// The game plan's eleven tasks under their class names, and the two of the trees' own: `IntIn`, a condition on a
/// tree integer (`variable`, `values`), and `MoveToDestination`, which runs the figure to "currentDestination" at
/// "runningSpeed".
[[nodiscard]] const BehaviourTaskTypes& GamePlanTaskTypes();

} // namespace tarnix
