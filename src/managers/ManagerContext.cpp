/*
 * Turns manager records into what the screens show: a name in the script in use, and a map for one
 * formation. Each map is built anew from the current edition, so callers must ask again after a
 * change.
 */
#include "managers/ManagerContext.h"

#include "data/ManagerFormationMap.h"

namespace tarnix {

QString ManagerContext::NameOf(const Manager& manager) const
{
    return localization.Shown(manager.coachesName, manager.JapName);
}

QString ManagerContext::PlainNameOf(int id) const
{
    const QString name = query.GetManagerName(id);
    // Empty stands for a missing manager and for one stored without a name; either way My Team is
    // asked next.
    return name.isEmpty() ? query.Find(id, ManagerSource::MyTeam).value_or(Manager()).coachesName : name;
}

QVariantMap ManagerContext::FormationOf(const Manager& manager, FormationSet set) const
{
    const FormationSlots& formation = SlotsOf(manager, set);
    QVariantList icons;
    for (const FormationIcon& icon : ManagerFormationMap(formation, game.IsMobileVersion())) {
        icons.append(
            QVariantMap {{"place", icon.place}, {"label", icon.label}, {"group", static_cast<int>(icon.color)}});
    }
    return {
        {"name", FormationCalculator(formation)}, {"tactic", PlaystyleName(TacticOf(manager, set))}, {"icons", icons}};
}

} // namespace tarnix
