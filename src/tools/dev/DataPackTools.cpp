/*
 * Opens and checks data packs for the tools and words the builder's progress; an empty file name
 * is no error to OpenIfGiven, while RequireOpen throws on a closed database.
 */
#include "tools/dev/DataPackTools.h"

#include "platform/DatabaseManager.h"
#include "tools/table_builder_later/Zuz22DatabaseEditor.h"

#include <QDir>
#include <QStandardPaths>

namespace tarnix {

void OpenIfGiven(DatabaseManager& database, const QString& file, const ToolOptions& options, const char* option)
{
    if (!file.isEmpty()) {
        OpenExisting(database, file, options, option);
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
    // Joins the path without creating the folder, so a caller must not count on it existing.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("Tarnix");
}

QString BuilderProgress(const Zuz22DatabaseEditor& editor)
{
    if (editor.totalPlayerCount == 0) {
        return {};
    }
    return "builder: " + CountedOf(editor.playersCompleted, editor.totalPlayerCount, "player") + " in "
        + editor.stopwatch.Text();
}

} // namespace tarnix
