/*
 * Defines the logging category footballLog, which filters address as "tarnix.football".
 */
#include "teams_real_life/football/FootballLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(footballLog, "tarnix.football")

} // namespace tarnix
