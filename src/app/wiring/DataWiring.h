#pragma once

#include "app/Services.h"
#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"

namespace tarnix {

struct DataWiring {
    explicit DataWiring(const Services& services)
        : urls(services.endpoints)
    {
    }

    Databases databases;
    SimplePlayerQuery players {databases};
    UrlHelper urls;
};

} // namespace tarnix
