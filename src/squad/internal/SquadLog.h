/*
 * Declares the squad's logging category so that several sources can share it.
 */
#pragma once

#include <QLoggingCategory>

namespace tarnix {

Q_DECLARE_LOGGING_CATEGORY(squadLog)

} // namespace tarnix
