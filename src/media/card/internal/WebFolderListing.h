#pragma once

#include <QStringList>
#include <QUrl>

namespace tarnix {

/// The entries of a web server's page for a folder, in page order: the text of the last link on each line.
/// None when the page holds no link.
[[nodiscard]] QStringList ParseListing(const QString& page);

/// The address of a listed file: its name becomes one path segment of the folder's address, so that no name leaves
/// the folder.
[[nodiscard]] QUrl FileInFolder(const QUrl& folder, const QString& name);

} // namespace tarnix
