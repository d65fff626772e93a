/*
 * Turns the query of an incoming link into a signal or a line in the log. Links pass from
 * `Receive` to `Dispatch` at once when the database is ready, and otherwise wait in order until
 * `DatabaseReady` sends them through again. A player or manager link ends in a signal, the other
 * two kinds in the log.
 */
#include "shell/links/DeepLinkController.h"

#include "data/Formation.h"
#include "platform/Guarded.h"
#include "shell/internal/ShellLog.h"

namespace tarnix {

void DeepLinkController::Receive(const QUrlQuery& link)
{
    if (databaseReady) {
        Attempt("A link", [&] { Dispatch(link); });
    } else {
        waiting.append(link);
    }
}

void DeepLinkController::DatabaseReady()
{
    // Must be set before the loop, or `Receive` would put each link back into the queue.
    databaseReady = true;
    for (const QUrlQuery& link : std::exchange(waiting, {})) {
        Receive(link);
    }
}

void DeepLinkController::Dispatch(const QUrlQuery& link)
{
    const auto value = [&link](const char* key) { return link.queryItemValue(key, QUrl::FullyDecoded); };
    bool valid = false;
    // The first key present decides: `player=abc` emits nothing, even if a valid `manager`
    // follows.
    if (link.hasQueryItem("player")) {
        if (const PlayerId id = value("player").toLongLong(&valid); valid) {
            emit playerRequested(id);
        }
    } else if (link.hasQueryItem("manager")) {
        if (const int id = value("manager").toInt(&valid); valid) {
            emit managerRequested(id);
        }
    } else if (link.hasQueryItem("showplayers")) {
        SearchPlayers(value("showplayers"));
    } else if (link.hasQueryItem("squad")) {
        // `squad` only has to be present; the numbers come from `locations`.
        ShowSquad(value("locations"));
    }
}

void DeepLinkController::SearchPlayers(const QString& idArray) const
{
    for (const QString& id : idArray.split(',')) {
        qCInfo(shellLog).noquote() << (playerName ? playerName(id.toLongLong()) : QString());
    }
}

void DeepLinkController::ShowSquad(const QString& locationArray)
{
    const QStringList numbers = locationArray.split(',');
    // Two numbers make a slot: n = 2 reads entries 2 and 3. With five entries the loop ends after
    // n = 2 and the odd one is dropped.
    for (int n = 1; n <= slotCount && 2 * n <= numbers.size(); ++n) {
        qCInfo(shellLog).noquote() << QString("player %1 postion = ").arg(n) + numbers[2 * n - 2] + ','
                + numbers[2 * n - 1];
    }
}

} // namespace tarnix
