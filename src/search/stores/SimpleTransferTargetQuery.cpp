/*
 * Opens the store of transfer targets and tells the user about changes to it.
 */
#include "search/stores/SimpleTransferTargetQuery.h"

#include "shell/popups/NotificationController.h"

namespace tarnix {

SimpleTransferTargetQuery::SimpleTransferTargetQuery(NotificationController& toast)
    : toast(toast)
{
}

void SimpleTransferTargetQuery::Open(const QString& file)
{
    transferTargetsManager.Open(file);
    targets.CreateTable();
}

void SimpleTransferTargetQuery::AddToPlayerTransferTargets(PlayerId id)
{
    // A notice appears only when Add reports success, whereas a removal is announced whatever
    // Remove did.
    if (targets.Add(id)) {
        toast.ShowNotification(tr("Added to Transfer Targets"));
    }
}

void SimpleTransferTargetQuery::RemovePlayerFromTransferTargets(PlayerId id)
{
    targets.Remove(id);
    toast.ShowNotification(tr("Removed from Transfer Targets"));
}

} // namespace tarnix
