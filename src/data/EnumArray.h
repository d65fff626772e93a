#pragma once

#include <array>
#include <cstddef>

namespace tarnix {

/// The first `count` values of an enumeration, in order.
template<class Enum, std::size_t count>
constexpr std::array<Enum, count> FirstValues()
{
    std::array<Enum, count> values {};
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = static_cast<Enum>(i);
    }
    return values;
}

/// One `T` for each value of an enumeration that ends in `Count`.
template<class Enum, class T = int>
struct EnumArray {
    /// Codes come from databases, so they may lie outside their enumeration.
    static constexpr bool Has(Enum key)
    {
        return static_cast<std::size_t>(key) < static_cast<std::size_t>(Enum::Count);
    }
    static constexpr auto Keys() { return FirstValues<Enum, static_cast<std::size_t>(Enum::Count)>(); }

    constexpr T& operator[](Enum key) { return values.at(static_cast<std::size_t>(key)); }
    constexpr const T& operator[](Enum key) const { return values.at(static_cast<std::size_t>(key)); }
    bool operator==(const EnumArray&) const = default;

    std::array<T, static_cast<std::size_t>(Enum::Count)> values {};
};

} // namespace tarnix
