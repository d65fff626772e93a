#pragma once

#include <QUrl>

namespace tarnix {

/// Opens an http or https address in the system's browser; any other is logged and ignored. False when nothing
/// opened it.
bool OpenInBrowser(const QUrl& url);

} // namespace tarnix
