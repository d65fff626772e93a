/*
 * Saves pictures and encoded bytes under names that are still free. Both save methods clean the
 * name, then hand a job to the background that ends in WriteNew. The job holds copies of the
 * folder, name and data, so it does not touch the Album while it runs. Failures come back as a
 * text in Saved, with an empty path.
 */
#include "platform/device/Album.h"

#include "platform/Awaitables.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tarnix {
namespace {

/// Writes beside the target and renames, so that a failure leaves nothing half-written; never replaces a file.
Album::Saved WriteNew(const QString& folder, const QString& name, const QString& ending, const QByteArray& bytes)
{
    if (!QDir().mkpath(folder)) {
        return {{}, Album::tr("The album cannot be created.")};
    }
    const QDir dir(folder);
    // Tries "card.png", then "card (2).png" and so on up to 9999, and then gives up.
    for (int copy = 1; copy < 10'000; ++copy) {
        const QString file
            = dir.filePath(copy == 1 ? name + '.' + ending : QString("%1 (%2).%3").arg(name).arg(copy).arg(ending));
        if (QFile::exists(file)) {
            continue;
        }
        QFile target(file);
        // Claims the name, so that a second save at the same moment takes the next one.
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return {{}, Album::tr("The album cannot be written.")};
        }
        target.close();
        // The commit replaces the empty file that claimed the name. If anything fails before that,
        // the claim has to be removed, or an empty picture would stay in the album.
        QSaveFile writer(file);
        if (!writer.open(QIODevice::WriteOnly) || writer.write(bytes) != bytes.size() || !writer.commit()) {
            QFile::remove(file);
            return {{}, Album::tr("The picture could not be written: %1").arg(writer.errorString())};
        }
        return {file, {}};
    }
    return {{}, Album::tr("The album cannot be written.")};
}

} // namespace

Album::Album(QString folder)
    : folder(std::move(folder))
{
}

// Turns "a/b:c" into "a_b_c" and ".." into "__". An empty name comes back empty.
QString Album::FileNameOf(const QString& name)
{
    QString safe;
    for (const QChar c : name) {
        const bool unfit = c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
        safe.append(unfit ? QChar('_') : c);
    }
    // A name of dots alone would name a folder.
    if (safe.count('.') == safe.size()) {
        safe.replace('.', '_');
    }
    return safe;
}

Task<Album::Saved> Album::SavePicture(QImage picture, QString name)
{
    return InBackground([picture = std::move(picture), name = FileNameOf(name), target = folder] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // PNG loses nothing at any setting; in Qt, 100 means the least compression, so it trades a
        // larger file for speed.
        if (!picture.save(&buffer, "PNG", 100)) {
            return Saved {{}, tr("The picture could not be encoded.")};
        }
        return WriteNew(target, name, "png", bytes);
    });
}

Task<Album::Saved> Album::SaveFile(QByteArray bytes, QString name, QString ending, QString subfolder)
{
    // Worked out before the job starts, so the job needs no access to `folder`.
    const QString target = subfolder.isEmpty() ? folder : QDir(folder).filePath(subfolder);
    return InBackground([bytes = std::move(bytes), name = FileNameOf(name), ending = std::move(ending), target] {
        return WriteNew(target, name, ending, bytes);
    });
}

} // namespace tarnix
