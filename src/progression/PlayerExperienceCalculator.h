#pragma once

namespace tarnix {

struct Experience {
    /// From level 1 to the current level.
    int gathered = 0;
    /// From there to the target level.
    int needed = 0;

    bool operator==(const Experience&) const = default;
};

/// Levels count from 1 to 99; values outside the tables take the nearest entry.
[[nodiscard]] Experience ExperienceNeededUntilMaxLevel(int currentLevel, int targetLevel, int age, int overall);

} // namespace tarnix
