/*
 * Defines the logging category `tarnix.content` for the content code's messages.
 */
#include "content/internal/ContentLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(contentLog, "tarnix.content")

} // namespace tarnix
