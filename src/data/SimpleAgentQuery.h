#pragma once

#include "data/CardIdentity.h"
#include "platform/DatabaseManager.h"

namespace tarnix {

/// The special agents: named sets of special cards.
class SimpleAgentQuery {
public:
    explicit SimpleAgentQuery(DatabaseManager& database)
        : database(database)
    {
    }

    /// Their names, newest first.
    [[nodiscard]] QStringList OSAAgentSearch() const;
    [[nodiscard]] std::vector<PlayerId> GetPlayerIDsForAgent(const QString& agentName) const;

private:
    DatabaseManager& database;
};

} // namespace tarnix
