/*
 * Defines the logging category under which the platform code reports.
 */
#include "platform/PlatformLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(platformLog, "tarnix.platform")

} // namespace tarnix
