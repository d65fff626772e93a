/*
 * Owns the card grid's parts in the order in which they depend on each other, and lends the card
 * services to other wirings that show cards.
 */
#pragma once

#include "app/wiring/FinderWiring.h"
#include "app/wiring/SearchWiring.h"
#include "content/grid/GridCategories.h"

namespace tarnix {

/// The card grid with its categories and its filter panel.
class GridWiring {
public:
    GridWiring(Services& services, ShellWiring& shell, PlayerScreensWiring& playerScreens, ListsWiring& lists,
        SearchWiring& search, FinderWiring& finder);

    // The type is qualified because this accessor has the same name and hides it inside the class.
    [[nodiscard]] const tarnix::CardServices& CardServices() const { return cardServices; }
    [[nodiscard]] FeaturedPlayerGridAdapter& Adapter() { return adapter; }
    [[nodiscard]] GridCategories& Categories() { return categories; }

private:
    /// For every `CardList`.
    const tarnix::CardServices cardServices;
    Guarded<OSASearchPlayerDatabaseScript> filter;
    Guarded<FeaturedPlayerGridAdapter> adapter;
    // Declared after the adapter, which it is constructed with and must not outlive.
    Guarded<GridCategories> categories;
    Screen& screen;
};

} // namespace tarnix
