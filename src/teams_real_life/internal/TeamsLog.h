/*
 * Declares the logging category so that several source files share it.
 */
#pragma once

#include <QLoggingCategory>

namespace tarnix {

Q_DECLARE_LOGGING_CATEGORY(teamsLog)

} // namespace tarnix
