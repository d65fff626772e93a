#pragma once

#include "platform/SqlValue.h"

#include <QStringList>

#include <vector>

namespace tarnix {

/// Collects the tests of a WHERE clause, all of which must hold. Columns must come from fixed lists, because they are
/// written into the statement; every value is bound.
class ConditionBuilder {
public:
    void Equal(const QString& column, SqlValue value);
    void NotEqual(const QString& column, SqlValue value);
    /// Bounds compare as numbers, also where a database stores the column as text.
    void AtLeast(const QString& column, int bound);
    void AtMost(const QString& column, int bound);
    /// For a list of any length. An empty one matches nothing.
    void OneOf(const QString& column, const std::vector<std::int64_t>& numbers);

    /// The clause with its keyword and a leading blank; no text without a test.
    [[nodiscard]] QString Where() const;
    [[nodiscard]] const SqlValues& Values() const { return values; }

private:
    void Add(const QString& test, SqlValue value);

    QStringList tests;
    SqlValues values;
};

} // namespace tarnix
