/*
 * Defines the logging category by which tarnix.gameplan messages can be filtered.
 */
#include "game_plan/internal/GamePlanLog.h"

Q_LOGGING_CATEGORY(gamePlanLog, "tarnix.gameplan")
