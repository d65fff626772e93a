/*
 * Keeps the latest new managers for the home screen and builds their maps on each read, so a
 * refresh needs only the signal.
 */
#include "managers/RecentManagerChangesManager.h"

namespace tarnix {

RecentManagerChangesManager::RecentManagerChangesManager(const ManagerContext& context)
    : context(context)
{
}

void RecentManagerChangesManager::ShowRecentManagerChangesOnHomescreen()
{
    std::vector<Manager> found = context.query.SearchForNewManagersForHomescreen();
    if (found.empty()) {
        return;
    }
    // The exchange returns the former list, so `appeared` is sent only when an empty box fills,
    // with the new managers already in place.
    if (std::exchange(managers, std::move(found)).empty()) {
        emit appeared();
    }
    emit changed();
}

QVariantList RecentManagerChangesManager::Managers() const
{
    QVariantList list;
    for (const Manager& manager : managers) {
        list.append(
            QVariantMap {{"name", context.NameOf(manager)}, {"face", context.urls.GetManagerImageUrl(manager.Id)},
                {"formation", FormationCalculator(manager.attacking)}});
    }
    return list;
}

} // namespace tarnix
