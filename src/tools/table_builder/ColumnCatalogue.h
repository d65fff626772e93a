#pragma once

#include "platform/DatabaseManager.h"

namespace tarnix {

/// The three ways in which the statements of a member are written. SQLite keeps a definition as it was written, so
/// the quoting and spacing show in the schema.
enum class StatementForm {
    Quoted, ///< ALTER TABLE "t" ADD COLUMN "c"INTEGER
    Untyped, ///< ALTER TABLE `t` ADD COLUMN `c`
    Ticked, ///< ALTER TABLE `t` ADD COLUMN `c` INTEGER
};

/// One operation that adds derived columns to a player table. It fails at the first column that is there already.
struct ColumnMember {
    struct Column {
        QString name;
        QString declaredType; ///< Empty for none.
    };

    QString name;
    StatementForm form;
    /// In the order of the statements; the `MAX` abilities in a copy of 25 lack `MAXDefensiveEngagement`.
    std::vector<Column> columns;
    QString logLine; ///< Empty for none.
};

/// A tool's own copy of the family: where it adds the columns and which members it runs.
struct ColumnCopy {
    QString table;
    /// The members that its whole addition runs, in order.
    QStringList members;
    /// Members that it offers only one by one.
    QStringList singly;
    /// 26 `MAX` abilities, or 25 without `MAXDefensiveEngagement`.
    bool withDefensiveEngagement = true;
    /// Whether each member logs its own line.
    bool memberLines = true;
    /// Logged once after the whole addition; empty for none.
    QString closingLine;

    /// The earlier edition's builder: each member on its own, in the order of the full-table run.
    static const ColumnCopy& Earlier();
    /// The later edition's builder.
    static const ColumnCopy& Later();
    /// The new-player finder, on its staging table `PlayersBin`.
    static const ColumnCopy& NewPlayerFinder();
    /// The level-cap updater.
    static const ColumnCopy& LevelCapUpdater();

    [[nodiscard]] bool Offers(const QString& member) const;
    /// The member's statements in this copy; throws `std::invalid_argument` for a member it does not offer.
    [[nodiscard]] QStringList Statements(const QString& member) const;
    /// Runs one member, and its line where this copy logs member lines.
    void Add(DatabaseManager& database, const QString& member) const;
    /// Runs `members` in order, stopping at the first failure.
    void Add(DatabaseManager& database, const QStringList& selection) const;
    /// Runs every member of `members`, then logs the closing line.
    void AddNewColumnsToDB(DatabaseManager& database) const;
};

/// Every member of the family, by name.
[[nodiscard]] const std::vector<ColumnMember>& ColumnMembers();
[[nodiscard]] const ColumnMember& FindColumnMember(const QString& name);

} // namespace tarnix
