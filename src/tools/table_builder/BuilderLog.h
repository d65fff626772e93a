#pragma once

#include <QLoggingCategory>

namespace tarnix {

Q_DECLARE_LOGGING_CATEGORY(builderLog)

/// Writes one plain line to the builder's log.
void Report(const QString& line);

} // namespace tarnix
