#pragma once

#include <cstdint>
#include <iterator>

namespace tarnix {

/// A small random source (SplitMix64) that gives the same numbers for the same seed on every platform.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : state(seed)
    {
    }

    /// Both ends included.
    int Between(int low, int high)
    {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return low + static_cast<int>((mixed ^ (mixed >> 31)) % static_cast<std::uint64_t>(high - low + 1));
    }

    bool Percent(int chance) { return Between(1, 100) <= chance; }

    template<class Items>
    auto Pick(const Items& items)
    {
        return std::begin(items)[Between(0, static_cast<int>(std::size(items)) - 1)];
    }

private:
    std::uint64_t state;
};

} // namespace tarnix
