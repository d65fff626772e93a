/*
 * Keeps named values as shared variables in a map, reading each one's type from the alternative
 * that its variant holds. `Find` checks name and type before it hands out the shared pointer, so a
 * write through that pointer reaches everyone who holds it. `Declare` and `Replace` put a new
 * object under the name instead.
 */
#include "game_plan/BehaviourVariables.h"

namespace tarnix {

VariableType TypeOf(const BehaviourValue& value)
{
    // Relies on `VariableType` keeping the variant's order: a `QVector2D` has index 2, which is
    // `Vector2`.
    return static_cast<VariableType>(value.index());
}

const char* TypeName(VariableType type)
{
    constexpr const char* names[] = {"int", "float", "vector2", "object"};
    return names[static_cast<int>(type)];
}

std::optional<VariableType> ParseTypeName(const std::string& name)
{
    for (const VariableType type :
        {VariableType::Int, VariableType::Float, VariableType::Vector2, VariableType::Object}) {
        if (name == TypeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

void BehaviourVariables::Declare(const std::string& name, BehaviourValue initial)
{
    variables[name] = std::make_shared<BehaviourVariable>(BehaviourVariable {initial});
}

bool BehaviourVariables::Has(const std::string& name, VariableType type) const
{
    // A missing name gives an empty optional, which equals no type, so the answer is false.
    return Type(name) == type;
}

std::optional<VariableType> BehaviourVariables::Type(const std::string& name) const
{
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(TypeOf(found->second->value));
}

std::shared_ptr<BehaviourVariable> BehaviourVariables::Find(const std::string& name, VariableType type) const
{
    const auto found = variables.find(name);
    if (found == variables.end()) {
        throw BehaviourTreeError("no variable \"" + name + "\"");
    }
    if (TypeOf(found->second->value) != type) {
        throw BehaviourTreeError("the variable \"" + name + "\" is not of the type " + TypeName(type));
    }
    return found->second;
}

void BehaviourVariables::Replace(const std::string& name, BehaviourValue value)
{
    const VariableType type = TypeOf(value);
    // Called for its checks alone: it throws before the map changes.
    Find(name, type);
    variables[name] = std::make_shared<BehaviourVariable>(BehaviourVariable {value});
}

} // namespace tarnix
