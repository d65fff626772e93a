#pragma once

#include "tools/dev/Operation.h"

#include <stdexcept>
#include <tuple>

namespace tarnix {

/// Reads one argument of an operation by the type of its parameter.
template<class T>
T ParseArgument(const QString& text)
{
    if constexpr (std::is_same_v<T, QString>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text != "true" && text != "false") {
            throw std::invalid_argument("expected true or false, not \"" + text.toStdString() + '"');
        }
        return text == "true";
    } else {
        bool valid = false;
        const qlonglong number = text.toLongLong(&valid);
        if (!valid || number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
            throw std::invalid_argument(
                "expected a whole number that fits its field, not \"" + text.toStdString() + '"');
        }
        return static_cast<T>(number);
    }
}

namespace detail {

template<class... Parameters, std::size_t... index>
std::tuple<Parameters...> ParseArguments(const QStringList& texts, std::index_sequence<index...>)
{
    return {ParseArgument<std::remove_cvref_t<Parameters>>(texts.at(index))...};
}

} // namespace detail

/// Makes an operation's work of a method of `object`, reading its arguments by the types of its parameters. A method
/// that gives a task has steps; any other runs at once.
template<class Object, class Class, class Result, class... Parameters>
    requires std::derived_from<Object, Class>
auto Calls(Object& object, Result (Class::*method)(Parameters...))
{
    return [&object, method](const QStringList& texts) -> Operation::Work {
        const auto arguments = std::tuple_cat(std::tuple(&object),
            detail::ParseArguments<Parameters...>(texts, std::index_sequence_for<Parameters...>()));
        return [method, arguments]() -> std::optional<Task<>> {
            if constexpr (std::is_same_v<Result, Task<>>) {
                return std::apply(method, arguments);
            } else {
                std::apply(method, arguments);
                return std::nullopt;
            }
        };
    };
}

/// Makes an operation without arguments of a function.
inline auto Does(std::function<void()> action)
{
    return [action = std::move(action)](const QStringList&) -> Operation::Work {
        return [action] {
            action();
            return std::optional<Task<>>();
        };
    };
}

} // namespace tarnix
