#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarnix {

/// The folder pages of the card creator's pictures and of the clubs' kits, as a web server lists them: a heading and a
/// link to the parent first, then one file a line. None for any other path, and for the clubs without a folder.
[[nodiscard]] std::optional<QByteArray> SampleFolderPage(const QString& path);

} // namespace tarnix
