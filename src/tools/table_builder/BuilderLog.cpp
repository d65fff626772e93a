#include "tools/table_builder/BuilderLog.h"

namespace tarnix {

Q_LOGGING_CATEGORY(builderLog, "tarnix.builder")

void Report(const QString& line)
{
    qCInfo(builderLog).noquote() << line;
}

} // namespace tarnix
