/*
 * Owns the databases together with the player queries and URL helper that features share.
 */
#pragma once

#include "app/Services.h"
#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"

namespace tarnix {

class DataWiring {
public:
    explicit DataWiring(const Services& services)
        : urls(services.endpoints)
    {
    }

    [[nodiscard]] tarnix::Databases& Databases() { return databases; }
    [[nodiscard]] SimplePlayerQuery& Players() { return players; }
    [[nodiscard]] UrlHelper& Urls() { return urls; }

private:
    tarnix::Databases databases;
    // Built from the databases, so it must stay declared after them.
    SimplePlayerQuery players {databases};
    UrlHelper urls;
};

} // namespace tarnix
