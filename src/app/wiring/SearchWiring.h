/*
 * Owns the player search form, the result table, the results and the home field's completion, and
 * lends the last two and the search to other wirings.
 */
#pragma once

#include "app/wiring/ListsWiring.h"
#include "search/players/AutoCompleteManager.h"
#include "search/players/PlayerSearch.h"

namespace tarnix {

/// The player search with its result table, and the home screen's search field.
class SearchWiring : public QObject {
    Q_OBJECT

public:
    SearchWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
        PlayerScreensWiring& playerScreens, ListsWiring& lists);

    [[nodiscard]] PlayerResults& Results() { return results; }
    [[nodiscard]] PlayerSearch& Search() { return search; }
    [[nodiscard]] AutoCompleteManager& AutoComplete() { return autoComplete; }
    [[nodiscard]] CatergoryButtonScript& Button() const { return button; }

private:
    void ConnectScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens);
    void ConnectHomeSearch(ShellWiring& shell, const CardContext& context);

    // Form and table come before results, and results before search, because each is handed to the
    // next ones.
    Guarded<SearchPlayerDatabaseScript> form;
    Guarded<PlayerDBTableView> table;
    Guarded<PlayerResults> results;
    Guarded<PlayerSearch> search;
    Guarded<AutoCompleteManager> autoComplete;
    // Registered during construction and held by reference; it stands above button, since the menu
    // entry is made from it.
    Screen& screen;
    CatergoryButtonScript& button;
};

} // namespace tarnix
