/*
 * Declares the owner of the team and league parts. It keeps the queries, the view objects and the
 * team's detail screen as members, and hands out references to them that are good only while it
 * lives.
 */
#pragma once

#include "app/wiring/ManagersWiring.h"
#include "app/wiring/SearchWiring.h"
#include "teams_real_life/TeamFocusedScreen.h"
#include "teams_real_life/TeamInfoContextMenu.h"
#include "teams_real_life/globe/GlobeLeaguesScreen.h"

namespace tarnix {

/// The team screen with its menu, the globe of leagues, and every way that opens a club.
class TeamsWiring : public QObject {
    Q_OBJECT

public:
    TeamsWiring(Services& services, DataWiring& data, ShellWiring& shell, SettingsWiring& settings,
        UpdateWiring& update, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers);

    [[nodiscard]] const SimpleTeamQuery& Query() const { return query; }
    [[nodiscard]] TeamInfoContextMenu& TeamMenu() { return teamMenu; }
    [[nodiscard]] TeamFocusedScreen& Team() { return team; }
    [[nodiscard]] const SimpleLeagueQuery& LeagueQuery() const { return leagueQuery; }
    [[nodiscard]] GlobeLeaguesScreen& Globe() { return globe; }
    [[nodiscard]] CatergoryButtonScript& GlobeButton() const { return globeButton; }

private:
    void ConnectTeamScreen(ShellWiring& shell);
    void ConnectGlobe();

    // Declaration order is construction order. The team is built from the query and the menu, and
    // the globe from the league query, so none may move above what it uses.
    const SimpleTeamQuery query;
    Guarded<TeamInfoContextMenu> teamMenu;
    Guarded<TeamFocusedScreen> team;
    DetailScreen teamScreen;
    const SimpleLeagueQuery leagueQuery;
    Guarded<GlobeLeaguesScreen> globe;
    // Registered with the navigation and the menu; only references are kept here.
    Screen& globeScreen;
    CatergoryButtonScript& globeButton;
};

} // namespace tarnix
