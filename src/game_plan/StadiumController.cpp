/*
 * Holds the stadium's one dressing and announces it only when it changes, while the game-plan mode
 * asks for the reveal to be hidden on every call.
 */
#include "game_plan/StadiumController.h"

namespace tarnix {

void StadiumController::Dress(Dressing now)
{
    if (std::exchange(dressing, now) != now) {
        emit dressed();
    }
}

void StadiumController::PackOpenerMode()
{
    Dress(Dressing::PackOpener);
}

void StadiumController::GamePlanMode()
{
    Dress(Dressing::GamePlan);
    emit packOpenerHideWanted();
}

} // namespace tarnix
