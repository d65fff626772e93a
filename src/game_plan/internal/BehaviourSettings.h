#pragma once

#include "game_plan/BehaviourVariables.h"

#include <nlohmann/json.hpp>

namespace tarnix {

/// A task's setting as its tree file stores it; an absent one is `fallback`, a mistyped one an error.
template<class T>
[[nodiscard]] T Setting(const nlohmann::json& settings, const char* name, T fallback = {})
{
    if (!settings.is_object() || !settings.contains(name)) {
        return fallback;
    }
    const nlohmann::json& value = settings.at(name);
    if constexpr (std::is_same_v<T, QVector2D>) {
        if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
            return QVector2D(value[0].get<float>(), value[1].get<float>());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            return value.get<std::string>();
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_integer()) {
            return value.get<T>();
        }
    } else if (value.is_number()) {
        return value.get<T>();
    }
    throw BehaviourTreeError(std::string("the setting \"") + name + "\" has the wrong type");
}

} // namespace tarnix
