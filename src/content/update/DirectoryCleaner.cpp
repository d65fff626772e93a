/*
 * Derives the file names that belong to a version and deletes the files of the data folder that
 * are not on the keep list. That list starts with the protected files and only grows, so whatever
 * is in use must be named before DeleteFiles runs. The same derived names decide whether a version
 * is acceptable and whether two versions clash.
 */
#include "content/update/DirectoryCleaner.h"

#include "content/internal/ContentLog.h"
#include "data/Databases.h"
#include "platform/DataFolder.h"

namespace tarnix {
namespace {

QStringList ProtectedFiles()
{
    QStringList files {"TestPNG", "videoAssetBundle", "TOTW.xml"};
    for (const char* store : stores::all) {
        files += WithSideFiles(store);
    }
    return files;
}

QStringList FilesOf(const QString& version)
{
    // For "7" these are 7.bytes, 7.bytes-journal, 7.bytes-wal, 7.bytes-shm and the bundle 7.
    return WithSideFiles(WorkingCopyName(version)) << version;
}

bool Overlap(const QStringList& some, const QStringList& others)
{
    return std::ranges::any_of(some, [&](const QString& name) { return others.contains(name, Qt::CaseInsensitive); });
}

} // namespace

QStringList WithSideFiles(const QString& file)
{
    return {file, file + "-journal", file + "-wal", file + "-shm"};
}

QString WorkingCopyName(const QString& version)
{
    return version + ".bytes";
}

bool VersionsClash(const QString& one, const QString& other)
{
    return Overlap(FilesOf(one), FilesOf(other));
}

bool IsAcceptableVersion(const QString& version)
{
    // Subfolder names count too, since a file cannot take the name of a folder beside it.
    return DataFolder::IsPlainFileName(version) && std::ranges::all_of(FilesOf(version), DataFolder::IsPlainFileName)
        && !Overlap(FilesOf(version), ProtectedFiles() + DataFolder::SubfolderNames());
}

DirectoryCleaner::DirectoryCleaner(const DataFolder& folder)
    : folder(folder)
    , doNotDeleteFilesList(ProtectedFiles())
{
}

void DirectoryCleaner::AddFileToDoNotDeleteList(const QString& fileName)
{
    doNotDeleteFilesList += WithSideFiles(fileName);
}

void DirectoryCleaner::KeepVersion(const QString& version)
{
    AddFileToDoNotDeleteList(WorkingCopyName(version));
    AddFileToDoNotDeleteList(version);
}

void DirectoryCleaner::DeleteFiles() const
{
    for (const QString& name : folder.FileNames()) {
        // A name that is not plain is logged and left, without a path being built from it; a
        // failed removal does not stop the loop.
        if (!doNotDeleteFilesList.contains(name)
            && !(DataFolder::IsPlainFileName(name) && QFile::remove(folder.File(name)))) {
            qCWarning(contentLog, "Unable to delete file");
        }
    }
}

} // namespace tarnix
