/*
 * Defines the logging category under which the football code logs.
 */
#include "teams_real_life/football/internal/FootballLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(footballLog, "tarnix.football")

} // namespace tarnix
