#pragma once

#include "platform/RecordMap.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tarnix {

struct PreparedStatement;

/// A statement failed, or its database is not open.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is no database, or a corrupt one.
class DamagedDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The result of a generic query. The column names are filled also when no row matches.
struct SqlTable {
    QStringList columns;
    std::vector<SqlValues> rows;
};

/// Reads a result row by row, so that a long read can be spread over the steps of a task.
class SqlCursor {
public:
    SqlCursor(SqlCursor&&) noexcept = default;
    SqlCursor& operator=(SqlCursor&&) = delete;
    ~SqlCursor();

    /// Moves to the next row; false after the last.
    bool Next();
    [[nodiscard]] QStringList ColumnNames() const;
    [[nodiscard]] SqlValue Value(int column) const;

private:
    friend class DatabaseManager;
    SqlCursor(std::shared_ptr<void> connection, std::shared_ptr<PreparedStatement> statement);

    std::shared_ptr<void> connection; ///< Kept open for this cursor even when its manager moves on to another file.
    std::shared_ptr<PreparedStatement> statement;
};

/// A cursor that gives its rows as records. Columns apply in select-list order, so of two of one name the later wins.
template<class Record>
class RecordCursor {
public:
    explicit RecordCursor(SqlCursor rows)
        : cursor(std::move(rows))
    {
        // A pass over many rows runs one statement again and again, so the latest mapping is kept.
        thread_local std::pair<QStringList, decltype(targets)> latest;
        if (const QStringList names = cursor.ColumnNames(); names != latest.first) {
            latest = {names, {}};
            for (const QString& name : names) {
                latest.second.push_back(Record::Columns().Find(name));
            }
        }
        targets = latest.second;
    }

    std::optional<Record> Next()
    {
        if (!cursor.Next()) {
            return std::nullopt;
        }
        std::optional<Record> record(std::in_place);
        for (std::size_t column = 0; column < targets.size(); ++column) {
            if (targets[column]) {
                targets[column]->write(*record, cursor.Value(static_cast<int>(column)));
            }
        }
        return record;
    }

private:
    SqlCursor cursor;
    std::vector<const typename RecordMap<Record>::Column*> targets;
};

/// One SQLite file and its connection. Values are bound to "?" placeholders in order, prepared statements are cached,
/// and every failure is a `DatabaseError`.
class DatabaseManager {
public:
    enum class Access { ReadOnly, ReadWrite, Create };

    DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;
    ~DatabaseManager();

    /// Hands a file over (":memory:" for none). When it is no database, the one opened before stays open.
    void Open(const QString& file, Access access = Access::Create);
    void Close();
    [[nodiscard]] bool IsOpen() const { return connection != nullptr; }
    [[nodiscard]] QString File() const;
    /// Makes single statements cheap to commit. A crash loses none; a power cut may lose the latest, never the file.
    void UseWriteAheadLog();

    template<class Record>
    [[nodiscard]] std::vector<Record> Query(const QString& sql, const SqlValues& values = {})
    {
        std::vector<Record> records;
        RecordCursor<Record> cursor(Read(sql, values));
        while (std::optional<Record> record = cursor.Next()) {
            records.push_back(std::move(*record));
        }
        return records;
    }

    template<class Record>
    [[nodiscard]] std::optional<Record> QueryFirst(const QString& sql, const SqlValues& values = {})
    {
        return RecordCursor<Record>(Read(sql, values)).Next();
    }

    /// The first column of every row.
    template<class T>
    [[nodiscard]] std::vector<T> QueryColumn(const QString& sql, const SqlValues& values = {})
    {
        std::vector<T> column;
        for (SqlCursor cursor = Read(sql, values); cursor.Next();) {
            column.push_back(cursor.Value(0).As<T>());
        }
        return column;
    }

    /// The first column of the first row, if there is a row.
    template<class T>
    [[nodiscard]] std::optional<T> QueryValue(const QString& sql, const SqlValues& values = {})
    {
        SqlCursor cursor = Read(sql, values);
        return cursor.Next() ? std::optional(cursor.Value(0).As<T>()) : std::nullopt;
    }

    [[nodiscard]] SqlTable QueryGeneric(const QString& sql, const SqlValues& values = {});
    [[nodiscard]] SqlCursor Read(const QString& sql, const SqlValues& values = {});
    /// Runs one statement and gives the number of rows that it inserted, updated or deleted.
    int Execute(const QString& sql, const SqlValues& values = {});
    /// Commits all of `work` or, when it throws, none of it. Transactions nest.
    void Transaction(const std::function<void()>& work);

private:
    struct Connection;
    std::shared_ptr<Connection> connection;
};

} // namespace tarnix
