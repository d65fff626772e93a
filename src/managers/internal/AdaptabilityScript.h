#pragma once

namespace tarnix {

struct ManagerPrice {
    bool operator==(const ManagerPrice&) const = default;

    int gp = 0;
    int gold = 0;
};

[[nodiscard]] int ManagerSkill(int adaptability);
/// Nothing below an adaptability of 50; above 100 the same as at 100.
[[nodiscard]] ManagerPrice ManagerCost(int adaptability);

} // namespace tarnix
