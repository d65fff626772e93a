/*
 * Moves both elevens step by step: the figures' trees tick and may send their agents to a marker,
 * the shared crowd then moves the agents, and the figures turn the new velocities into running or
 * standing. The constructor wires the figures to the crowd, the pitch and their markers by
 * pointers into the field itself, so the field must stay where it was built.
 */
#include "game_plan/GamePlanField.h"

namespace tarnix {
namespace {

/// Below this squared speed a figure stands.
constexpr float still = 1e-10F;

} // namespace

QVector3D GamePlanFigure::Position() const
{
    return crowd->Get(agent).position;
}

void GamePlanFigure::MoveTowards(QVector3D target, float speed)
{
    crowd->RunTo(agent, target, speed);
}

QVector3D GamePlanFigure::Velocity() const
{
    return crowd->Get(agent).velocity;
}

void GamePlanFigure::PlaceOnce(QVector3D position)
{
    if (!std::exchange(placed, true)) {
        crowd->Place(agent, position);
    }
}

void GamePlanFigure::Animate()
{
    if (Velocity().lengthSquared() >= still) {
        Run = true;
    }
    if (Velocity().lengthSquared() < still) {
        Stop = true;
    }
    if ((!running && Run) || (running && Stop)) {
        running = !running;
        // Standing leaves Stop set, so both flags go at the change: a Stop kept from before the
        // start would end the cycle at the next step while the figure still runs.
        Run = Stop = false;
    }
}

GamePlanField::GamePlanField(const BehaviourTreeAsset& ownTree, const BehaviourTreeAsset& opponentTree,
    BehaviourVariables globals, PitchGrid grid)
    : globals(std::move(globals))
    , pitch(grid)
    , crowd(grid, 2 * teamSize)
{
    for (const Side side : {Side::Own, Side::Opponent}) {
        for (int i = 0; i < teamSize; ++i) {
            GamePlanFigure& figure = Team(side)[i];
            figure.crowd = &crowd;
            figure.pitch = &pitch;
            // Until the first placement, both sides wait in a row along the halfway line.
            const float across = (float(i) - 5) * 2;
            figure.agent = crowd.Add({side == Side::Own ? -1.5F : 1.5F, 0, across});
            // Position reads the crowd, so the agent must have been added first. With the markers
            // on the figure, its first destination is where it already stands.
            figure.neutral.position = figure.defend.position = figure.attack.position = figure.Position();
        }
    }
    // In this body the name globals means the parameter, which has been moved from; inside the
    // method it means the member, which the trees need.
    SetBDVariablesAtRuntime(ownTree, opponentTree);
}

void GamePlanField::SetBDVariablesAtRuntime(const BehaviourTreeAsset& ownTree, const BehaviourTreeAsset& opponentTree)
{
    for (const Side side : {Side::Own, Side::Opponent}) {
        for (GamePlanFigure& figure : Team(side)) {
            figure.tree
                = (side == Side::Own ? ownTree : opponentTree).Instantiate(globals, static_cast<FigureBody*>(&figure));
            BehaviourVariables& variables = figure.tree->Variables();
            variables.Set("neutralPosTransform", &figure.neutral);
            variables.Set("defendPosTransform", &figure.defend);
            variables.Set("attackPosTransform", &figure.attack);
            variables.Set("currentDestination", &figure.neutral);
        }
    }
}

bool GamePlanField::Step(float seconds)
{
    bool moved = false;
    for (auto& team : teams) {
        for (GamePlanFigure& figure : team) {
            const QVector3D defend = figure.defend.position;
            const QVector3D attack = figure.attack.position;
            figure.tree->Tick();
            // A switch of destination does not count here; AtRest notices it, as the crowd's
            // target then differs from the destination.
            moved = moved || defend != figure.defend.position || attack != figure.attack.position;
        }
    }
    // The crowd comes after the ticks, so targets given in this step already count, and before
    // Animate, which reads the velocities it leaves.
    crowd.Update(seconds);
    for (auto& team : teams) {
        for (GamePlanFigure& figure : team) {
            figure.Animate();
        }
    }
    return moved;
}

bool GamePlanField::AtRest() const
{
    for (const auto& team : teams) {
        for (const GamePlanFigure& figure : team) {
            const PitchCrowd::Agent agent = crowd.Get(figure.agent);
            // A figure sent elsewhere since the last step has not yet been told.
            const Marker* destination = figure.tree->Variables().Get<Marker*>("currentDestination");
            if (!agent.arrived || agent.velocity.lengthSquared() >= still
                || crowd.TargetOf(figure.agent) != destination->position) {
                return false;
            }
        }
    }
    return true;
}

} // namespace tarnix
