#pragma once

#include <QStringList>

namespace tarnix {

class DataFolder;

/// Whether the files of two versions would meet, even on a file system that ignores case.
[[nodiscard]] bool VersionsClash(const QString& one, const QString& other);
/// Whether a version from the server may name files: it is a plain name that leaves the user's own files alone.
[[nodiscard]] bool IsAcceptableVersion(const QString& version);

/// Deletes what old versions left at the top of the data folder. It never touches the user's own files.
class DirectoryCleaner {
public:
    explicit DirectoryCleaner(const DataFolder& folder);

    /// SQLite's side files of a kept file are kept too.
    void AddFileToDoNotDeleteList(const QString& fileName);
    /// Keeps a version's bundle and working copy.
    void KeepVersion(const QString& version);
    void DeleteFiles() const;

private:
    const DataFolder& folder;
    QStringList doNotDeleteFilesList;
};

/// A database's file, followed by the files that SQLite may keep beside it.
[[nodiscard]] QStringList WithSideFiles(const QString& file);
[[nodiscard]] QString WorkingCopyName(const QString& version);

} // namespace tarnix
