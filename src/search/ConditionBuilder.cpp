/*
 * Builds a WHERE clause from tests and bound values that grow together in Add. Values must be
 * bound in their stored order, since each test holds exactly one placeholder.
 */
#include "search/ConditionBuilder.h"

namespace tarnix {

void ConditionBuilder::Equal(const QString& column, SqlValue value)
{
    Add(column + " = ?", std::move(value));
}

void ConditionBuilder::NotEqual(const QString& column, SqlValue value)
{
    Add(column + " != ?", std::move(value));
}

void ConditionBuilder::AtLeast(const QString& column, int bound)
{
    // Without the cast, text would compare by characters, placing "9" above "10".
    Add(QString("CAST(%1 AS INTEGER) >= ?").arg(column), bound);
}

void ConditionBuilder::AtMost(const QString& column, int bound)
{
    Add(QString("CAST(%1 AS INTEGER) <= ?").arg(column), bound);
}

void ConditionBuilder::OneOf(const QString& column, const std::vector<std::int64_t>& numbers)
{
    // One JSON array, since SQLite limits the parameters of a statement.
    QStringList digits;
    for (const std::int64_t number : numbers) {
        digits.append(QString::number(number));
    }
    // The numbers 3 and 7 become the single parameter "[3,7]", which json_each turns back into
    // rows.
    Add(column + " IN (SELECT value FROM json_each(?))", QString("[%1]").arg(digits.join(',')));
}

QString ConditionBuilder::Where() const
{
    return tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");
}

void ConditionBuilder::Add(const QString& test, SqlValue value)
{
    tests.append(test);
    values.push_back(std::move(value));
}

} // namespace tarnix
