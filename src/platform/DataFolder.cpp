/*
 * Lays out the data folder, builds the paths inside it and replaces files in one step. The
 * constructor proves that the folder is writable and clears old unfinished files. New content is
 * completed under another name first: either at a path from UnfinishedFile, which MoveIntoPlace
 * then renames, or inside WriteFile. Failures surface as FileError.
 */
#include "platform/DataFolder.h"

#include <QSaveFile>
#include <QTemporaryFile>
#include <QUuid>

#include <unistd.h>

#include <filesystem>

namespace tarnix {
namespace {

constexpr auto unfinishedFolder = "unfinished";
/// File systems allow 255 bytes; extensions and SQLite's side files need the rest.
constexpr int longestNameBytes = 200;

} // namespace

DataFolder::DataFolder(const QString& path)
    : root(QDir(path).absolutePath())
{
    // Creating a temporary file tests for write access, which mkpath does not when the folders
    // exist already. The file goes away with the temporary object.
    if (path.isEmpty() || !root.mkpath("settings") || !root.mkpath(unfinishedFolder)
        || !QTemporaryFile(UnfinishedFile()).open()) {
        throw FileError(QString("the data folder \"%1\" cannot be written").arg(path));
    }
    // Matches the 32 hexadecimal digits that UnfinishedFile gives, with or without a suffix, so
    // files of other names stay.
    const QString ownNames = QString("[0-9a-f]").repeated(32) + '*';
    for (const QFileInfo& leftOver : QDir(root.filePath(unfinishedFolder)).entryInfoList({ownNames}, QDir::Files)) {
        QFile::remove(leftOver.filePath());
    }
}

bool DataFolder::IsPlainFileName(const QString& name)
{
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    // The limit counts UTF-8 bytes, not characters: 100 characters of three bytes each make 300
    // and are refused.
    return !name.isEmpty() && name != "." && name != ".." && name.toUtf8().size() <= longestNameBytes
        && std::ranges::none_of(name, forbidden);
}

QString DataFolder::File(const QString& name) const
{
    if (!IsPlainFileName(name)) {
        throw FileError(QString("\"%1\" is not a file name").arg(name));
    }
    return root.path() + '/' + name;
}

QStringList DataFolder::FileNames() const
{
    return QDir(root.path()).entryList(QDir::Files | QDir::Hidden);
}

QString DataFolder::SettingsFile(const QString& name) const
{
    return root.filePath("settings/" + name);
}

QString DataFolder::CacheFolder(const QString& name) const
{
    return root.filePath("cache/" + name);
}

QString DataFolder::UnfinishedFile() const
{
    return root.filePath(unfinishedFolder) + '/' + QUuid::createUuid().toString(QUuid::Id128);
}

void MoveIntoPlace(const QString& finished, const QString& target)
{
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on incomplete content.
    QFile file(finished);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0) {
        throw FileError(QString("%1 cannot be written").arg(target));
    }
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing target.
    std::filesystem::rename(finished.toStdString(), target.toStdString(), error);
    if (error) {
        throw FileError(QString("%1: %2").arg(target, QString::fromStdString(error.message())));
    }
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFileInfo(path).dir().mkpath(".");
    // QSaveFile touches the target only in commit; leaving early discards what was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        throw FileError(QString("%1: %2").arg(path, file.errorString()));
    }
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(QString("%1: %2").arg(path, file.errorString()));
    }
    return file.readAll();
}

} // namespace tarnix
