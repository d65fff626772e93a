/*
 * Defines the logging category that the squad code's messages go through.
 */
#include "squad/internal/SquadLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(squadLog, "tarnix.squad")

} // namespace tarnix
