/*
 * Defines the logging category that guide code logs under as tarnix.guide.
 */
#include "guide/internal/GuideLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(guideLog, "tarnix.guide")

} // namespace tarnix
