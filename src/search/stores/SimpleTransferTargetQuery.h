/*
 * Keeps a set of card identifiers in its own database, and joins the changes to notices for the
 * user. Open has to run before the other calls.
 */
#pragma once

#include "data/IdentifierStore.h"

#include <QCoreApplication>

namespace tarnix {

class NotificationController;

/// The cards that the user wants to obtain in the game.
class SimpleTransferTargetQuery {
    // Supplies tr with this class as its context, since the class is no QObject.
    Q_DECLARE_TR_FUNCTIONS(SimpleTransferTargetQuery)

public:
    explicit SimpleTransferTargetQuery(NotificationController& toast);

    void Open(const QString& file);

    [[nodiscard]] bool CheckIfPlayerAlreadyInDatabase(PlayerId id) const { return targets.Contains(id); }
    [[nodiscard]] std::vector<PlayerId> GetListOfTransferTargetIDs() const { return targets.All(); }
    void AddToPlayerTransferTargets(PlayerId id);
    void RemovePlayerFromTransferTargets(PlayerId id);

private:
    NotificationController& toast;
    DatabaseManager transferTargetsManager;
    // Holds on to the manager above, so the order of these two members matters.
    IdentifierStore targets {transferTargetsManager, "TransferTargets", "PlayerID"};
};

} // namespace tarnix
