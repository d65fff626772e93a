/*
 * Defines the logging category `shellLog`, which carries the name `tarnix.shell`.
 */
#include "shell/internal/ShellLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(shellLog, "tarnix.shell")

} // namespace tarnix
