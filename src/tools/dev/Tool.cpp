/*
 * Builds the counted phrases for the tools' messages and opens databases that must already exist,
 * writable only where a step to run writes them.
 */
#include "tools/dev/Tool.h"

#include "platform/DatabaseManager.h"

#include <QFileInfo>

namespace tarnix {

QString Counted(qsizetype count, const QString& noun)
{
    return QString("%1 %2%3").arg(count).arg(noun, count == 1 ? "" : "s");
}

QString CountedOf(qsizetype done, qsizetype total, const QString& noun)
{
    return QString("%1 of %2").arg(done).arg(Counted(total, noun));
}

void OpenExisting(DatabaseManager& database, const QString& file, const ToolOptions& options, const char* option)
{
    // `isFile` is false for a folder as well, so a folder's path is refused like a missing file.
    if (!QFileInfo(file).isFile()) {
        throw DatabaseError("there is no database " + file.toStdString());
    }
    database.Open(file,
        options.written.contains(option) ? DatabaseManager::Access::ReadWrite : DatabaseManager::Access::ReadOnly);
}

} // namespace tarnix
