/*
 * Defines the logging category by which these messages can be filtered.
 */
#include "teams_real_life/internal/TeamsLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(teamsLog, "tarnix.teams")

} // namespace tarnix
