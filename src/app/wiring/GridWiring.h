#pragma once

#include "app/wiring/FinderWiring.h"
#include "app/wiring/SearchWiring.h"
#include "content/grid/GridCategories.h"

namespace tarnix {

/// The card grid with its categories and its filter panel.
struct GridWiring {
    GridWiring(Services& services, ShellWiring& shell, PlayerScreensWiring& playerScreens, ListsWiring& lists,
        SearchWiring& search, FinderWiring& finder);

    /// For every `CardList`.
    const CardServices cardServices;
    Guarded<OSASearchPlayerDatabaseScript> filter;
    Guarded<FeaturedPlayerGridAdapter> adapter;
    Guarded<GridCategories> categories;
    Screen& screen;
};

} // namespace tarnix
