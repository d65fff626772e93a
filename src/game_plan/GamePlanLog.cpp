/*
 * Defines the logging category that the game plan's messages go through.
 */
#include "game_plan/GamePlanLog.h"

Q_LOGGING_CATEGORY(gamePlanLog, "tarnix.gameplan")
