#pragma once

#include "game_plan/BehaviourVariables.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace tarnix {

enum class BehaviourStatus { Failure, Success, Running };

/// What a task sees while its tree runs: the tree's own variables, the store that all trees share, and the agent that
/// the tree drives, as its owner gave it to `BehaviourTreeAsset::Instantiate`. Only the owner's tasks know its type.
struct BehaviourContext {
    BehaviourVariables& tree;
    BehaviourVariables& globals;
    std::any agent;

    /// Throws `std::bad_any_cast` when the tree drives an agent of another type.
    template<class Agent>
    [[nodiscard]] Agent& AgentAs() const
    {
        return *std::any_cast<Agent*>(agent);
    }
};

struct VariableUse {
    std::string name;
    VariableType type;
    bool global = false;
};

/// A leaf of a tree. `OnStart` runs when the tree enters it, `OnUpdate` once per tick while it runs, `OnAbort` when
/// the tree leaves it while it still runs (another branch takes over, a condition before it fails, a sibling of a
/// parallel fails, or the tree is reset), and `OnReset` returns its settings to their defaults.
class BehaviourTask {
public:
    virtual ~BehaviourTask() = default;
    virtual void OnStart(BehaviourContext& /*context*/) { }
    virtual BehaviourStatus OnUpdate(BehaviourContext& context) = 0;
    virtual void OnAbort(BehaviourContext& /*context*/) { }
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
        BehaviourVariables& globals, std::any agent);
    ~BehaviourTree();

    BehaviourStatus Tick();
    /// Stops what runs, aborting its running tasks, and returns every task's settings to their defaults.
    void Reset();
    [[nodiscard]] BehaviourVariables& Variables() { return variables; }

private:
    std::unique_ptr<BehaviourNode> root;
    std::vector<BehaviourTask*> tasks;
    BehaviourVariables variables;
    BehaviourContext context;
};

/// A tree as its file describes it, checked once, from which every agent gets a tree of its own. It keeps its own
/// copy of the task table, so the table it was loaded with need not outlive it.
class BehaviourTreeAsset {
public:
    /// Throws `BehaviourTreeError` for a tree that does not parse, names an unknown node or task, lacks a variable of
    /// `required` or of a task, or declares one with another type.
    static BehaviourTreeAsset Load(const QByteArray& file, BehaviourTaskTypes types, const BehaviourVariables& globals,
        std::span<const VariableUse> required);

    /// A tree on `globals` that drives `agent`, which its tasks read through `BehaviourContext::AgentAs`.
    [[nodiscard]] std::unique_ptr<BehaviourTree> Instantiate(BehaviourVariables& globals, std::any agent) const;

private:
    BehaviourTreeAsset(std::shared_ptr<const nlohmann::json> root, std::map<std::string, VariableType> declared,
        BehaviourTaskTypes types);

    std::shared_ptr<const nlohmann::json> root;
    std::map<std::string, VariableType> declared;
    BehaviourTaskTypes types;
};

/// Reads the initial values of a global store, as `{"name": {"type": "int", "value": 5}, ...}`.
[[nodiscard]] BehaviourVariables LoadGlobalVariables(const QByteArray& file);

} // namespace tarnix
