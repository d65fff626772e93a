#include "tools/dev/Tool.h"

#include "platform/DatabaseManager.h"

#include <QFileInfo>

namespace tarnix {

void OpenExisting(DatabaseManager& database, const QString& file)
{
    if (!QFileInfo(file).isFile()) {
        throw DatabaseError("there is no database " + file.toStdString());
    }
    database.Open(file, DatabaseManager::Access::ReadWrite);
}

} // namespace tarnix
