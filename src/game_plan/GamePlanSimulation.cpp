/*
 * Loads the two trees with their global store, then runs a simulation on a private copy of that
 * store. Step advances the lines, then the field, and keeps whether a marker moved, which Settled
 * combines with the rest of figures and lines.
 */
#include "game_plan/GamePlanSimulation.h"

#include "game_plan/GamePlanTasks.h"

#include <QFile>

namespace tarnix {
namespace {

QByteArray Asset(const QString& name)
{
    QFile file(":/game_plan/assets/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BehaviourTreeError(("the file " + name + " is missing").toStdString());
    }
    return file.readAll();
}

} // namespace

GamePlanSimulation::Trees GamePlanSimulation::LoadShippedTrees()
{
    return LoadTrees(Asset("own_tree.json"), Asset("opponent_tree.json"), Asset("globals.json"));
}

GamePlanSimulation::Trees GamePlanSimulation::LoadTrees(
    const QByteArray& own, const QByteArray& opponent, const QByteArray& globals)
{
    // The store comes first, because both trees are loaded against it.
    BehaviourVariables store = LoadGlobalVariables(globals);
    for (const VariableUse& use : GamePlanGlobalVariables()) {
        store.Find(use.name, use.type);
    }
    const BehaviourTaskTypes& types = GamePlanTaskTypes();
    BehaviourTreeAsset ownTree = BehaviourTreeAsset::Load(own, types, store, GamePlanTreeVariables());
    BehaviourTreeAsset opponentTree = BehaviourTreeAsset::Load(opponent, types, store, GamePlanTreeVariables());
    return {std::move(ownTree), std::move(opponentTree), std::move(store)};
}

// The field has to be built before the lines, the coordinates script and the tactics, which are
// each built on it; the order of the members in the class ensures this.
GamePlanSimulation::GamePlanSimulation(FrameLoop& loop, const Trees& trees, PitchGrid grid)
    : field(
        trees.own, trees.opponent,
        [&] {
            // Each simulation has a store of its own, from the same initial values.
            BehaviourVariables store;
            for (const auto& [name, variable] : trees.globals.All()) {
                store.Declare(name, variable->value);
            }
            return store;
        }(),
        grid)
    , lines(loop, field)
    , pitchCoordinatesScript(field)
    , tacticsAttackDefence(field, lines)
{
}

void GamePlanSimulation::Step(float seconds)
{
    lines.Step(seconds);
    moved = field.Step(seconds);
}

bool GamePlanSimulation::Settled() const
{
    // A new simulation counts as moved, so it cannot be settled before its first step.
    return !moved && field.AtRest() && lines.AtRest();
}

} // namespace tarnix
