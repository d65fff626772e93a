/*
 * Builds a single UPDATE statement piece by piece and runs it for one player. The setters append
 * to the SQL text and to the bound values in step, so the order of the placeholders matches that
 * of the values.
 */
#include "tools/table_builder/RowUpdate.h"

#include "tools/table_builder/BuilderLog.h"

namespace tarnix {

RowUpdate& RowUpdate::Set(const QString& column, SqlValue value)
{
    assignments.append(u", ").append(column).append(u" = ?");
    values.push_back(std::move(value));
    return *this;
}

RowUpdate& RowUpdate::SetContinent()
{
    // Adds no placeholder and so no value. A country without a row in `CountryBin` gives NULL.
    assignments.append(u", Continent = (SELECT Continent FROM CountryBin WHERE CountryID = `player export`.Country)");
    return *this;
}

RowUpdate& RowUpdate::BindAsText()
{
    // Converts only the values set so far; the identifier, which `Run` adds later, stays a number.
    for (SqlValue& value : values) {
        value = value.As<QString>();
    }
    return *this;
}

void RowUpdate::Run(DatabaseManager& database, PlayerId id, bool logStatement)
{
    // Every assignment starts with ", ", and `sliced(1)` drops the first comma, so at least one
    // setter must have been called.
    const QString sql = "UPDATE `player export` SET" + assignments.sliced(1) + " WHERE PlayerID = ?";
    // The identifier joins `values` for good, so an object serves for one run only.
    values.emplace_back(id);
    if (logStatement) {
        QStringList texts;
        std::ranges::transform(values, std::back_inserter(texts), &SqlValue::As<QString>);
        Report(sql + " with " + texts.join(", "));
    }
    database.Execute(sql, values);
}

} // namespace tarnix
