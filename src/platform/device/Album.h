#pragma once

#include "platform/Task.h"

#include <QCoreApplication>
#include <QImage>

namespace tarnix {

/// The folders under the pictures folder where saved cards and recordings land.
class Album {
    Q_DECLARE_TR_FUNCTIONS(tarnix::Album)

public:
    struct Saved {
        /// Empty when nothing was written.
        QString path;
        QString error;
    };

    explicit Album(QString folder);

    [[nodiscard]] const QString& Folder() const { return folder; }

    /// Writes PNG at full quality, encoded off the interface thread. `name` is the file's name without its ending,
    /// `subfolder` a folder below the album, such as "Gifs/". A file of that name stays: the new one gets " (2)",
    /// " (3)" before its ending.
    Task<Saved> SavePicture(QImage picture, QString name);
    /// The same for bytes that are encoded already, with their `ending` such as "gif".
    Task<Saved> SaveFile(QByteArray bytes, QString name, QString ending, QString subfolder = {});

    /// What a file name cannot hold becomes "_"; the rest stays.
    [[nodiscard]] static QString FileNameOf(const QString& name);

private:
    QString folder;
};

} // namespace tarnix
