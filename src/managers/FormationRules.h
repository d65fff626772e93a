#pragma once

#include "data/Manager.h"

#include <optional>

namespace tarnix {

/// F1 and F2 in the database.
enum class FormationSet { Attacking, Defensive };

[[nodiscard]] const FormationSlots& SlotsOf(const Manager& manager, FormationSet set);
[[nodiscard]] Playstyle TacticOf(const Manager& manager, FormationSet set);

/// The name of a shape, such as "4-2-3-1". One without forwards ends in a hyphen.
[[nodiscard]] QString FormationCalculator(const FormationSlots& formation);

[[nodiscard]] int StrikerCount(const FormationSlots& formation, bool mobileMode);
[[nodiscard]] int AttackingMidfielderCount(const FormationSlots& formation);

/// What a second striker counts as, by where he stands.
[[nodiscard]] Position MobileVersionSupportStrikerCheck(const FormationSlot& slot, bool mobileMode);
/// How many outfield players stand in each zone of the search pitch, which has none for a CMF.
[[nodiscard]] PerPosition CustomFormationSearch(const FormationSlots& formation, bool mobileMode);

/// The wanted shape of a formation. Zero and the empty name ask for nothing.
struct FormationFilter {
    [[nodiscard]] bool Accepts(const FormationSlots& formation, bool mobileMode) const;

    int strikers = 0;
    int attackingMidfielders = 0;
    QString name;
    PerPosition zones;
};

} // namespace tarnix
