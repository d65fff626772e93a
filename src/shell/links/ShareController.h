#pragma once

#include "data/CardIdentity.h"

#include <QString>

namespace tarnix {

class Endpoints;
class ShareSheet;

/// Shares a player or a manager as a name and a link that opens him in the application.
class ShareController {
public:
    ShareController(const Endpoints& endpoints, ShareSheet& sheet);

    void SharePlayer(PlayerId id, const QString& name) const { Share("player", id, name); }
    void ShareManager(int id, const QString& name) const { Share("manager", id, name); }

private:
    void Share(const char* key, std::int64_t id, const QString& name) const;

    const Endpoints& endpoints;
    ShareSheet& sheet;
};

} // namespace tarnix
