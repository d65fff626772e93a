#pragma once

#include "app/wiring/FinderWiring.h"
#include "app/wiring/FootballWiring.h"
#include "app/wiring/GamePlanWiring.h"
#include "app/wiring/GridWiring.h"
#include "app/wiring/GuideWiring.h"
#include "app/wiring/HomeWiring.h"
#include "app/wiring/ManagersWiring.h"
#include "app/wiring/MediaWiring.h"
#include "app/wiring/SearchWiring.h"
#include "app/wiring/SquadWiring.h"
#include "app/wiring/TeamsWiring.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

namespace tarnix {

/// The whole application: every feature in folder order, and the window that shows them.
class Scene {
public:
    /// Throws `std::runtime_error` when the application cannot start, with one line that says why.
    Scene(Services& services, const Options& options);

    [[nodiscard]] QQuickWindow& Window() const { return *window; }

    Services& services;
    DataWiring data;
    ShellWiring shell;
    ServicesWiring outside;
    SettingsWiring settings;
    GuideWiring guide;
    UpdateWiring update;
    PlayerScreensWiring playerScreens;
    ListsWiring lists;
    SearchWiring search;
    FinderWiring finder;
    GridWiring grid;
    HomeWiring home;
    ManagersWiring managers;
    GamePlanWiring gamePlan;
    SquadWiring squad;
    TeamsWiring teams;
    MediaWiring media;
    FootballWiring football;

private:
    void OpenWindow(QSize size);

    /// Deletes, once the engine is gone, the items that its views and loaders let go of with `deleteLater`, while
    /// the objects and services that they use still stand.
    struct PendingDeletions {
        ~PendingDeletions();
    } pendingDeletions;
    // Last, so that the screens are gone before the objects that they show.
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

} // namespace tarnix
