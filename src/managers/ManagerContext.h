#pragma once

#include "data/SimpleFavoritesQuery.h"
#include "data/UrlHelper.h"
#include "managers/FormationRules.h"
#include "managers/SimpleManagerQuery.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/LocalizationController.h"

#include <QVariantMap>

namespace tarnix {

/// What every screen with managers on it reads, and the forms in which they all show one.
struct ManagerContext {
    [[nodiscard]] QString NameOf(const Manager& manager) const;
    // Of manager `id`, from My Team when the player database has lost him; empty when neither has him.
    [[nodiscard]] QString PlainNameOf(int id) const;
    [[nodiscard]] QString TitleOf(int id) const { return NameOf(query.FindKept(id).value_or(Manager())); }
    /// A map of the shape's `name`, the `tactic`, and the `icons` for a `PitchMap`.
    [[nodiscard]] QVariantMap FormationOf(const Manager& manager, FormationSet set) const;

    const SimpleManagerQuery& query;
    SimpleFavoritesQuery& favourites;
    const UrlHelper& urls;
    const LocalizationController& localization;
    const GameSettings& game;
};

} // namespace tarnix
