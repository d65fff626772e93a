/*
 * Defines the log category mediaLog, which filter rules address as tarnix.media.
 */
#include "media/internal/MediaLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(mediaLog, "tarnix.media")

} // namespace tarnix
