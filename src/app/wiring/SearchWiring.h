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

    Guarded<SearchPlayerDatabaseScript> form;
    Guarded<PlayerDBTableView> table;
    Guarded<PlayerResults> results;
    Guarded<PlayerSearch> search;
    Guarded<AutoCompleteManager> autoComplete;
    Screen& screen;
    CatergoryButtonScript& button;

private:
    void ConnectScreen(ShellWiring& shell, PlayerScreensWiring& playerScreens);
    void ConnectHomeSearch(ShellWiring& shell, const CardContext& context);
};

} // namespace tarnix
