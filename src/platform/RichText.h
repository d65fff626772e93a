#pragma once

#include <QStringList>

namespace tarnix {

/// Turns the application's own markup (`<b>`, `<i>`, `<color=…>`, `<size=…>`, line breaks) into Qt's rich text.
/// "{0}", "{1}", … stand for `texts`, which may come from anywhere: they are shown as they are, never read as markup.
[[nodiscard]] QString RichText(const QString& markup, const QStringList& texts = {});

} // namespace tarnix
