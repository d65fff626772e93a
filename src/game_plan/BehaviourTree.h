#pragma once

#include "game_plan/BehaviourVariables.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <span>
#include <vector>

namespace tarnix {

class PitchCoordinates;

enum class BehaviourStatus { Failure, Success, Running };

/// What a tree moves: a figure on the pitch.
class FigureBody {
public:
    virtual ~FigureBody() = default;
    [[nodiscard]] virtual QVector3D Position() const = 0;
    /// Metres per second.
    virtual void MoveTowards(QVector3D target, float speed) = 0;
};

/// What a task sees while its tree runs.
struct BehaviourContext {
    BehaviourVariables& tree;
    BehaviourVariables& globals;
    const PitchCoordinates& pitch;
    FigureBody& body;
};

struct VariableUse {
    std::string name;
    VariableType type;
    bool global = false;
};

/// A leaf of a tree. `OnStart` runs when the tree enters it, `OnUpdate` once per tick while it runs, and `OnReset`
/// returns its settings to their defaults.
class BehaviourTask {
public:
    virtual ~BehaviourTask() = default;
    virtual void OnStart(BehaviourContext& /*context*/) { }
    virtual BehaviourStatus OnUpdate(BehaviourContext& context) = 0;
    virtual void OnReset() { }
    /// The variables that it needs, so that a tree is checked when it loads rather than when a branch first runs.
    [[nodiscard]] virtual std::vector<VariableUse> Uses() const { return {}; }
};

/// How a tree file names a task. `make` reads the task's settings and throws `BehaviourTreeError` for a mistyped one.
struct BehaviourTaskType {
    bool condition = false;
    std::function<std::unique_ptr<BehaviourTask>(const nlohmann::json& settings)> make;
};

using BehaviourTaskTypes = std::map<std::string, BehaviourTaskType>;

class BehaviourNode;

/// One running tree: its nodes and variables. Composites: a sequence runs its children in turn and checks the
/// conditions it has passed again at every tick; a selector takes, at every tick, the first child that does not fail
/// and stops the one it ran before; a parallel runs all its children and fails as soon as one fails.
class BehaviourTree {
public:
    BehaviourTree(std::unique_ptr<BehaviourNode> root, std::vector<BehaviourTask*> tasks, BehaviourVariables variables,
        BehaviourVariables& globals, const PitchCoordinates& pitch, FigureBody& body);
    ~BehaviourTree();

    BehaviourStatus Tick();
    /// Stops what runs and returns every task's settings to their defaults.
    void Reset();
    [[nodiscard]] BehaviourVariables& Variables() { return variables; }

private:
    std::unique_ptr<BehaviourNode> root;
    std::vector<BehaviourTask*> tasks;
    BehaviourVariables variables;
    BehaviourContext context;
};

/// A tree as its file describes it, checked once, from which every figure gets a tree of its own.
class BehaviourTreeAsset {
public:
    /// Throws `BehaviourTreeError` for a tree that does not parse, names an unknown node or task, lacks a variable of
    /// `required` or of a task, or declares one with another type.
    static BehaviourTreeAsset Load(const QByteArray& file, const BehaviourTaskTypes& types,
        const BehaviourVariables& globals, std::span<const VariableUse> required);

    [[nodiscard]] std::unique_ptr<BehaviourTree> Instantiate(
        BehaviourVariables& globals, const PitchCoordinates& pitch, FigureBody& body) const;

private:
    BehaviourTreeAsset(std::shared_ptr<const nlohmann::json> root, std::map<std::string, VariableType> declared,
        const BehaviourTaskTypes& types);

    std::shared_ptr<const nlohmann::json> root;
    std::map<std::string, VariableType> declared;
    const BehaviourTaskTypes* types;
};

/// Reads the initial values of a global store, as `{"name": {"type": "int", "value": 5}, ...}`.
[[nodiscard]] BehaviourVariables LoadGlobalVariables(const QByteArray& file);

} // namespace tarnix
