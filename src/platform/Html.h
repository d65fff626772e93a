#pragma once

#include <QString>

#include <vector>

namespace tarnix {

/// The text content of every element named `tag` (in lower case), in document order. Any text is a document, read as
/// a browser reads it.
[[nodiscard]] std::vector<QString> ElementTexts(const QByteArray& html, const char* tag);

} // namespace tarnix
