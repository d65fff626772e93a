#pragma once

#include <QString>
#include <QStringList>

namespace tarnix {

/// The clips that the sample's server streams and bundles, and the one that the application carries.
[[nodiscard]] QStringList StreamedClipNames();
[[nodiscard]] QStringList BundledClipNames();

/// Draws a short, silent, looping clip of a move on the pitch, varied by its name, and has ffmpeg encode it as WebM.
/// Throws `FileError` when ffmpeg fails or is missing.
void WriteGuideClip(const QString& name, const QString& file);

} // namespace tarnix
