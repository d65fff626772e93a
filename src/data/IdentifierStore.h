#pragma once

#include "data/CardIdentity.h"
#include "platform/DatabaseManager.h"

namespace tarnix {

/// A personal list of identifiers in one column of a table: each at most once, in the order of adding.
/// While its database is not open it reads as empty, and every change fails.
class IdentifierStore {
public:
    IdentifierStore(DatabaseManager& database, QString table, QString column);

    /// Unless it exists. `furtherColumns` are definitions such as "Level INTEGER".
    void CreateTable(const QStringList& furtherColumns = {});

    [[nodiscard]] bool Contains(PlayerId id) const;
    [[nodiscard]] std::vector<PlayerId> All() const;
    /// False when the identifier was there already.
    bool Add(PlayerId id);
    void Remove(PlayerId id);
    void Clear();

private:
    DatabaseManager& database;
    QString table;
    QString column;
};

} // namespace tarnix
