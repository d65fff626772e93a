#pragma once

#include <QDir>

#include <stdexcept>

namespace tarnix {

/// A file cannot be read or written; the text says which and why.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

/// The persistent data folder. Its top level holds databases and bundles; all else lives in subfolders.
class DataFolder {
public:
    /// Creates the folder, and empties what an interrupted run left unfinished. Throws `FileError` when it is unusable.
    explicit DataFolder(const QString& path);

    /// Whether a name from outside can stand as a file name: no path, no control character, not empty.
    [[nodiscard]] static bool IsPlainFileName(const QString& name);

    [[nodiscard]] static QStringList SubfolderNames() { return {"settings", "cache", "unfinished"}; }

    /// A file of the top level. Throws `FileError` for a name that is not plain.
    [[nodiscard]] QString File(const QString& name) const;
    [[nodiscard]] QStringList FileNames() const;
    [[nodiscard]] QString SettingsFile(const QString& name) const;
    [[nodiscard]] QString CacheFolder(const QString& name) const;
    /// A new path, on the same disk, for a file that `MoveIntoPlace` publishes once it is complete.
    [[nodiscard]] QString UnfinishedFile() const;

private:
    QDir root;
};

/// Replaces `target` in one step, so that a crash leaves either the old file or the whole new one.
void MoveIntoPlace(const QString& finished, const QString& target);
/// Writes aside, then renames; creates the file's folder.
void WriteFile(const QString& path, const QByteArray& content);
[[nodiscard]] QByteArray ReadFile(const QString& path);

} // namespace tarnix
