#pragma once

#include "app/wiring/GamePlanWiring.h"
#include "app/wiring/ManagersWiring.h"
#include "app/wiring/SearchWiring.h"
#include "squad/AutoSquadBuilder.h"
#include "squad/SquadSaverLoader.h"

#include <QRandomGenerator>

namespace tarnix {

/// The squad builder, its saved squads and its automatic builder, and the ways into it from the other screens.
class SquadWiring : public QObject {
    Q_OBJECT

public:
    SquadWiring(Services& services, DataWiring& data, ShellWiring& shell, PlayerScreensWiring& playerScreens,
        ListsWiring& lists, SearchWiring& search, ManagersWiring& managers, GamePlanWiring& gamePlan);

    [[nodiscard]] SimpleSquadQuery& Store() { return store; }
    [[nodiscard]] SquadBuilder& Builder() { return builder; }
    [[nodiscard]] SquadSaverLoader& Saver() { return saver; }
    [[nodiscard]] SquadPlayerSearch& PlayerSearch() { return playerSearch; }
    [[nodiscard]] AutoSquadBuilder& AutoBuilder() { return autoBuilder; }
    [[nodiscard]] CatergoryButtonScript& Button() const { return button; }

private:
    void ConnectHandOvers(
        ShellWiring& shell, PlayerScreensWiring& playerScreens, SearchWiring& search, ManagersWiring& managers);
    void ConnectBack(UXManager& navigation);
    /// The tactics view on the squad's pitch, and the game plan, follow the squad, its manager and his tactics.
    void ConnectGamePlan(ManagersWiring& managers, GamePlanWiring& gamePlan);
    /// The saved squads among the personal lists.
    void AddSquadsButton(MainMenu& menu, ListsWiring& lists);

    SimpleSquadQuery store;
    Guarded<SquadSlotMenu> slotMenu;
    Guarded<SquadBuilder> builder;
    Guarded<SquadSaverLoader> saver;
    SquadPlayerSearch playerSearch;
    QRandomGenerator benchDraws;
    Guarded<AutoSquadBuilder> autoBuilder;
    Screen& screen;
    CatergoryButtonScript& button;
};

} // namespace tarnix
