/*
 * Turns a JSON tree file into behaviour trees and runs them. BehaviourTreeAsset::Load builds the
 * tree once to check it and keeps the JSON, the declared variables and the task types, from which
 * Instantiate builds a separate tree for each agent. A tick runs from the root through the
 * composites to the leaves, which call the tasks, and statuses travel back up. Each node remembers
 * whether it is running, which decides whether a tick starts it first and whether an abort has any
 * effect. Trees refer to the global variables they were given, so that store must outlive them.
 */
#include "game_plan/BehaviourTree.h"

#include "game_plan/internal/BehaviourSettings.h"

namespace tarnix {

// Parents drive a node through Tick and Abort, which are not virtual, so the running flag is kept
// in one place. Derived classes supply Start, Update and Aborted.
class BehaviourNode {
public:
    virtual ~BehaviourNode() = default;

    BehaviourStatus Tick(BehaviourContext& context)
    {
        // A node that returned Running goes straight to Update on its next tick; one that finished
        // or was aborted is started afresh.
        if (!running) {
            Start(context);
        }
        const BehaviourStatus status = Update(context);
        running = status == BehaviourStatus::Running;
        return status;
    }
    void Abort(BehaviourContext& context)
    {
        // An idle node ignores the call, so a composite may abort children without knowing which
        // of them run.
        if (std::exchange(running, false)) {
            Aborted(context);
        }
    }
    [[nodiscard]] virtual bool IsCondition() const { return false; }

protected:
    virtual void Start(BehaviourContext& /*context*/) { }
    virtual BehaviourStatus Update(BehaviourContext& context) = 0;
    virtual void Aborted(BehaviourContext& /*context*/) { }

private:
    bool running = false;
};

namespace {

using Children = std::vector<std::unique_ptr<BehaviourNode>>;

class Leaf final : public BehaviourNode {
public:
    Leaf(std::unique_ptr<BehaviourTask> task, bool condition)
        : task(std::move(task))
        , condition(condition)
    {
    }

    [[nodiscard]] bool IsCondition() const override { return condition; }
    [[nodiscard]] BehaviourTask& Task() const { return *task; }

protected:
    void Start(BehaviourContext& context) override { task->OnStart(context); }
    BehaviourStatus Update(BehaviourContext& context) override { return task->OnUpdate(context); }
    void Aborted(BehaviourContext& context) override { task->OnAbort(context); }

private:
    std::unique_ptr<BehaviourTask> task;
    bool condition;
};

// Runs its children in order over as many ticks as they need. Children before current have
// succeeded in this run.
class Sequence final : public BehaviourNode {
public:
    explicit Sequence(Children children)
        : children(std::move(children))
    {
    }

protected:
    void Start(BehaviourContext&) override { current = 0; }
    BehaviourStatus Update(BehaviourContext& context) override
    {
        // A passed condition is idle, so this check starts and updates it anew; passed actions are
        // not repeated. With a condition at 0, an action at 1 and current at 2, a failing
        // condition aborts child 2 before it is ticked again.
        for (std::size_t i = 0; i < current; ++i) {
            if (children[i]->IsCondition() && children[i]->Tick(context) == BehaviourStatus::Failure) {
                Aborted(context);
                return BehaviourStatus::Failure;
            }
        }
        for (; current < children.size(); ++current) {
            const BehaviourStatus status = children[current]->Tick(context);
            // After Running, current stays, so the next tick resumes at this child. After Failure
            // the next tick goes through Start, which sets it back to 0.
            if (status != BehaviourStatus::Success) {
                return status;
            }
        }
        return BehaviourStatus::Success;
    }
    void Aborted(BehaviourContext& context) override
    {
        if (current < children.size()) {
            children[current]->Abort(context);
        }
    }

private:
    Children children;
    std::size_t current = 0;
};

// Tries its children from the first at every tick, so an earlier child can take over from a later
// one. The member active is the child that last returned Running, or empty.
class Selector final : public BehaviourNode {
public:
    explicit Selector(Children children)
        : children(std::move(children))
    {
    }

protected:
    void Start(BehaviourContext&) override { active.reset(); }
    BehaviourStatus Update(BehaviourContext& context) override
    {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const BehaviourStatus status = children[i]->Tick(context);
            if (status == BehaviourStatus::Failure) {
                continue;
            }
            // The new child has already been ticked when the old one is aborted, so its OnStart
            // and OnUpdate precede the other's OnAbort. If active is 2 and child 0 succeeds, child
            // 2 is aborted and active becomes empty. If child 2 has itself just failed, it is idle
            // and the abort does nothing.
            if (active && *active != i) {
                children[*active]->Abort(context);
            }
            active = status == BehaviourStatus::Running ? std::optional(i) : std::nullopt;
            return status;
        }
        active.reset();
        return BehaviourStatus::Failure;
    }
    void Aborted(BehaviourContext& context) override
    {
        if (active) {
            children[*active]->Abort(context);
        }
    }

private:
    Children children;
    std::optional<std::size_t> active;
};

// Ticks its unfinished children in turn within one tick. The constructor sizes finished from the
// member because the parameter has been moved from by then, so children must stay declared before
// finished.
class Parallel final : public BehaviourNode {
public:
    explicit Parallel(Children children)
        : children(std::move(children))
        , finished(this->children.size())
    {
    }

protected:
    void Start(BehaviourContext&) override { std::fill(finished.begin(), finished.end(), false); }
    BehaviourStatus Update(BehaviourContext& context) override
    {
        bool all = true;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Ticking a child that has succeeded would start it again, so it sits out the rest of
            // the run.
            if (finished[i]) {
                continue;
            }
            const BehaviourStatus status = children[i]->Tick(context);
            if (status == BehaviourStatus::Failure) {
                // This also stops later siblings that run from an earlier tick and have not had
                // their turn in this one.
                Aborted(context);
                return status;
            }
            finished[i] = status == BehaviourStatus::Success;
            all = all && finished[i];
        }
        return all ? BehaviourStatus::Success : BehaviourStatus::Running;
    }
    void Aborted(BehaviourContext& context) override
    {
        for (const auto& child : children) {
            child->Abort(context);
        }
    }

private:
    Children children;
    std::vector<bool> finished;
};

// What Build gathers besides the nodes. The leaves own the tasks, so these pointers hold only as
// long as the built tree does; uses holds values that outlast it.
struct Building {
    const BehaviourTaskTypes& types;
    std::vector<BehaviourTask*> tasks;
    std::vector<VariableUse> uses;
};

std::unique_ptr<BehaviourNode> Build(const nlohmann::json& node, Building& building)
{
    // The const operator[] must not be asked for a key that is missing, so contains comes first.
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        throw BehaviourTreeError("a node without a type");
    }
    const std::string type = node["type"];
    if (type == "sequence" || type == "selector" || type == "parallel") {
        if (!node.contains("children") || !node["children"].is_array() || node["children"].empty()) {
            throw BehaviourTreeError("the " + type + " has no children");
        }
        Children children;
        // Building depth first keeps both the children and the gathered tasks in file order.
        for (const nlohmann::json& child : node["children"]) {
            children.push_back(Build(child, building));
        }
        if (type == "sequence") {
            return std::make_unique<Sequence>(std::move(children));
        }
        if (type == "selector") {
            return std::make_unique<Selector>(std::move(children));
        }
        return std::make_unique<Parallel>(std::move(children));
    }
    if (type != "action" && type != "condition") {
        throw BehaviourTreeError("the unknown node \"" + type + "\"");
    }
    const std::string name = node.value("task", "");
    const auto found = building.types.find(name);
    if (found == building.types.end()) {
        throw BehaviourTreeError("the unknown task \"" + name + "\"");
    }
    // The file's word must agree with the registered flag, because that flag decides whether a
    // Sequence checks the leaf again.
    if (found->second.condition != (type == "condition")) {
        throw BehaviourTreeError("the task \"" + name + "\" is no " + type);
    }
    std::unique_ptr<BehaviourTask> task
        = found->second.make(node.contains("settings") ? node["settings"] : nlohmann::json::object());
    std::ranges::copy(task->Uses(), std::back_inserter(building.uses));
    // The pointer has to be taken before the move below empties task.
    building.tasks.push_back(task.get());
    return std::make_unique<Leaf>(std::move(task), found->second.condition);
}

BehaviourValue ZeroOf(VariableType type)
{
    switch (type) {
    case VariableType::Int:
        return 0;
    case VariableType::Float:
        return 0.0F;
    case VariableType::Vector2:
        return QVector2D();
    case VariableType::Object:
        break;
    }
    // An object variable starts as a null Marker*, so a task may meet null until something sets
    // it.
    return static_cast<Marker*>(nullptr);
}

nlohmann::json Parse(const QByteArray& file)
{
    // Callers need to catch only BehaviourTreeError. An empty file ends up here too, as it is not
    // valid JSON.
    try {
        return nlohmann::json::parse(file.begin(), file.end());
    } catch (const nlohmann::json::exception& error) {
        throw BehaviourTreeError(std::string("the file does not parse: ") + error.what());
    }
}

} // namespace

// The context refers to the member variables, not to the parameter of that name, which has been
// moved from. The member must therefore stay declared before context.
BehaviourTree::BehaviourTree(std::unique_ptr<BehaviourNode> root, std::vector<BehaviourTask*> tasks,
    BehaviourVariables variables, BehaviourVariables& globals, std::any agent)
    : root(std::move(root))
    , tasks(std::move(tasks))
    , variables(std::move(variables))
    , context {this->variables, globals, std::move(agent)}
{
}

// Defined here because destroying root needs the full BehaviourNode, which the header only
// declares. Destroying a running tree calls no OnAbort; Reset does.
BehaviourTree::~BehaviourTree() = default;

BehaviourStatus BehaviourTree::Tick()
{
    return root->Tick(context);
}

void BehaviourTree::Reset()
{
    // Aborting comes first, so OnAbort still sees the settings of the run. The variables are not
    // set back here.
    root->Abort(context);
    for (BehaviourTask* task : tasks) {
        task->OnReset();
    }
}

BehaviourTreeAsset::BehaviourTreeAsset(
    std::shared_ptr<const nlohmann::json> root, std::map<std::string, VariableType> declared, BehaviourTaskTypes types)
    : root(std::move(root))
    , declared(std::move(declared))
    , types(std::move(types))
{
}

BehaviourTreeAsset BehaviourTreeAsset::Load(const QByteArray& file, BehaviourTaskTypes types,
    const BehaviourVariables& globals, std::span<const VariableUse> required)
{
    const nlohmann::json json = Parse(file);
    if (!json.is_object() || !json.contains("variables") || !json["variables"].is_object() || !json.contains("root")) {
        throw BehaviourTreeError("the file holds no variables and root");
    }
    std::map<std::string, VariableType> declared;
    for (const auto& [name, type] : json["variables"].items()) {
        const auto parsed = type.is_string() ? ParseTypeName(type.get<std::string>()) : std::nullopt;
        if (!parsed) {
            throw BehaviourTreeError("the variable \"" + name + "\" has an unknown type");
        }
        declared.emplace(name, *parsed);
    }
    // The owner's required variables start the list, so they pass through the same check as those
    // of the tasks.
    Building building {types, {}, {required.begin(), required.end()}};
    // The built nodes are destroyed at once, which leaves the pointers in building.tasks dangling;
    // only uses may be read from here on.
    Build(json["root"], building);
    for (const VariableUse& use : building.uses) {
        if (use.global) {
            // The result is dropped, since the call serves only to raise an error for an
            // unsuitable global.
            globals.Find(use.name, use.type);
            continue;
        }
        const auto found = declared.find(use.name);
        if (found == declared.end()) {
            throw BehaviourTreeError("the tree does not declare \"" + use.name + "\"");
        }
        if (found->second != use.type) {
            throw BehaviourTreeError("the tree declares \"" + use.name + "\" as " + TypeName(found->second)
                + " instead of " + TypeName(use.type));
        }
    }
    // The root is copied because json ends with this function. Copies of the asset then share that
    // one constant tree.
    return BehaviourTreeAsset(
        std::make_shared<const nlohmann::json>(json["root"]), std::move(declared), std::move(types));
}

std::unique_ptr<BehaviourTree> BehaviourTreeAsset::Instantiate(BehaviourVariables& globals, std::any agent) const
{
    // Each call makes new tasks, so agents share no task state. The uses gathered again here need
    // no second check.
    Building building {types, {}, {}};
    std::unique_ptr<BehaviourNode> built = Build(*root, building);
    BehaviourVariables variables;
    for (const auto& [name, type] : declared) {
        variables.Declare(name, ZeroOf(type));
    }
    return std::make_unique<BehaviourTree>(
        std::move(built), std::move(building.tasks), std::move(variables), globals, std::move(agent));
}

BehaviourVariables LoadGlobalVariables(const QByteArray& file)
{
    const nlohmann::json json = Parse(file);
    if (!json.is_object()) {
        throw BehaviourTreeError("the global variables are no object");
    }
    BehaviourVariables globals;
    for (const auto& [name, entry] : json.items()) {
        const auto type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
            ? ParseTypeName(entry["type"].get<std::string>())
            : std::nullopt;
        // An empty type equals none of these, so a missing or unknown type ends in the last
        // branch, as does a known type that has no branch here, such as Object.
        if (type == VariableType::Int) {
            globals.Declare(name, Setting<int>(entry, "value"));
        } else if (type == VariableType::Float) {
            globals.Declare(name, Setting<float>(entry, "value"));
        } else if (type == VariableType::Vector2) {
            globals.Declare(name, Setting<QVector2D>(entry, "value"));
        } else {
            throw BehaviourTreeError("the global \"" + name + "\" has no type that a store can hold");
        }
    }
    return globals;
}

} // namespace tarnix
