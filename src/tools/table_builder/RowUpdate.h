#pragma once

#include "data/CardIdentity.h"
#include "platform/DatabaseManager.h"

namespace tarnix {

/// One UPDATE of one row of `player export`, with every value bound.
class RowUpdate {
public:
    RowUpdate& Set(const QString& column, SqlValue value);
    /// Copies the continent of the row's own country.
    RowUpdate& SetContinent();
    /// Binds numbers as their decimal digits, which the untyped columns then keep as text.
    RowUpdate& BindAsText();
    void Run(DatabaseManager& database, PlayerId id, bool logStatement = false);

private:
    QString assignments;
    SqlValues values;
};

} // namespace tarnix
