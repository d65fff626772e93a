#pragma once

#include "app/wiring/SearchWiring.h"
#include "managers/FocusedManagerScript.h"
#include "managers/ManagerResults.h"
#include "managers/RecentManagerChangesManager.h"

namespace tarnix {

/// The manager search, the manager screen and the home screen's box of changed managers.
class ManagersWiring : public QObject {
    Q_OBJECT

public:
    ManagersWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
        UpdateWiring& update, PlayerScreensWiring& playerScreens, ListsWiring& lists, SearchWiring& search);

    [[nodiscard]] const SimpleManagerQuery& Query() const { return query; }
    [[nodiscard]] SearchManagerDatabase& Form() { return form; }
    [[nodiscard]] ManagerResults& Results() { return results; }
    [[nodiscard]] FocusedManagerScript& Manager() { return manager; }
    [[nodiscard]] DetailScreen& ManagerScreen() { return managerScreen; }
    [[nodiscard]] CatergoryButtonScript& SearchButton() const { return searchButton; }

private:
    void ConnectSearchScreen(ShellWiring& shell, ListsWiring& lists);
    void ConnectManagerScreen(ShellWiring& shell);
    void AddUpdatesButton(MainMenu& menu);
    void Refresh();
    /// Lists the formations of the managers of a database that has come since they were last listed.
    void OfferFormations();

    const SimpleManagerQuery query;
    const ManagerContext context;
    Guarded<SearchManagerDatabase> form;
    Guarded<ManagerResults> results;
    Guarded<FocusedManagerScript> manager;
    Guarded<RecentManagerChangesManager> recentChanges;
    Screen& searchScreen;
    DetailScreen managerScreen;
    /// The manager database's own category.
    CatergoryButtonScript& searchButton;
    bool formationsDue = false;
};

} // namespace tarnix
