#pragma once

#include "platform/SqlValue.h"

#include <QStringList>

namespace tarnix {

/// The test that any of `columns` contains a typed text. It must hold the only parameters of its statement.
struct NameMatch {
    NameMatch(const QStringList& columns, const QString& text);

    QString test;
    SqlValues values;
};

/// How many names a field suggests.
inline constexpr int mostSuggestions = 12;

} // namespace tarnix
