#include "tools/dev/DataPackTools.h"

#include "platform/DatabaseManager.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <QDir>
#include <QStandardPaths>

namespace tarnix {

void OpenIfGiven(DatabaseManager& database, const QString& file)
{
    if (!file.isEmpty()) {
        OpenExisting(database, file);
    }
}

void RequireOpen(const DatabaseManager& database, const char* message)
{
    if (!database.IsOpen()) {
        throw std::invalid_argument(message);
    }
}

QString DefaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("Tarnix");
}

QString BuilderProgress(const Zuz22DatabaseEditor& editor)
{
    if (editor.totalPlayerCount == 0) {
        return {};
    }
    return QString("builder: %1 of %2 players in %3")
        .arg(editor.playersCompleted)
        .arg(editor.totalPlayerCount)
        .arg(editor.stopwatch.Text());
}

} // namespace tarnix
