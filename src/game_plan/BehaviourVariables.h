#pragma once

#include <QVector2D>
#include <QVector3D>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace tarnix {

/// A place on the pitch that a tree can hold and move: a figure's neutral, defend or attack marker.
struct Marker {
    QVector3D position;
};

/// The order of the alternatives of `BehaviourValue`.
enum class VariableType { Int, Float, Vector2, Object };

using BehaviourValue = std::variant<int, float, QVector2D, Marker*>;

[[nodiscard]] VariableType TypeOf(const BehaviourValue& value);
[[nodiscard]] const char* TypeName(VariableType type);
/// As the tree files write them: "int", "float", "vector2", "object".
[[nodiscard]] std::optional<VariableType> ParseTypeName(const std::string& name);

/// A tree's set-up does not hold what a task or the game plan needs.
class BehaviourTreeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BehaviourVariable {
    BehaviourValue value;
};

/// Named, typed variables: those of one tree, or the one global store that every tree shares. A variable keeps its
/// type for life; `Replace` puts a new variable under the name, which whoever holds the old one does not see.
class BehaviourVariables {
public:
    void Declare(const std::string& name, BehaviourValue initial);
    [[nodiscard]] bool Has(const std::string& name, VariableType type) const;
    [[nodiscard]] std::optional<VariableType> Type(const std::string& name) const;
    /// Throws `BehaviourTreeError` for a name that is missing or has another type.
    std::shared_ptr<BehaviourVariable> Find(const std::string& name, VariableType type) const;
    void Replace(const std::string& name, BehaviourValue value);

    template<class T>
    [[nodiscard]] T Get(const std::string& name) const
    {
        return std::get<T>(Find(name, TypeOf(BehaviourValue(T {})))->value);
    }
    template<class T>
    void Set(const std::string& name, T value)
    {
        Find(name, TypeOf(BehaviourValue(value)))->value = value;
    }

    [[nodiscard]] const std::map<std::string, std::shared_ptr<BehaviourVariable>>& All() const { return variables; }

private:
    std::map<std::string, std::shared_ptr<BehaviourVariable>> variables;
};

} // namespace tarnix
