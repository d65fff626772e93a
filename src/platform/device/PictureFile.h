#pragma once

#include "platform/Task.h"

#include <QCoreApplication>
#include <QImage>

namespace tarnix {

/// A picture file that the user chose, decoded, or why it could not be.
struct PictureRead {
    QImage picture;
    /// Empty when the picture is there.
    QString error;
};

/// Reads and decodes a picture off the interface thread. Empty, unreadable, truncated and oversized files give an
/// error that can be shown as it stands.
Task<PictureRead> ReadPictureFile(QString path);

class PictureFileLimits {
    Q_DECLARE_TR_FUNCTIONS(tarnix::PictureFileLimits)

public:
    static constexpr qint64 largestFile = 32 * 1024 * 1024;
    /// Pixels along the longer side.
    static constexpr int largestSide = 8192;
};

} // namespace tarnix
