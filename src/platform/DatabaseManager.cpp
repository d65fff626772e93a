/*
 * Runs SQL on one SQLite connection with cached prepared statements. Read is the common path: it
 * prepares or reuses a statement, binds the values and returns a cursor, which QueryGeneric and
 * Execute then step through. A cursor shares ownership of both connection and statement, so Close
 * or a new Open does not cut it off. The statement's use count tells the cache whether a cursor
 * still holds it. Errors from SQLite pass through Fail, which turns them into the exception types
 * of this module.
 */
#include "platform/DatabaseManager.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace tarnix {
namespace {

/// Searches build ever new statements; the cache starts afresh when it holds this many.
constexpr qsizetype statementCacheSize = 128;
constexpr qsizetype quotedStatementLength = 200;

// Adds the start of the statement or the file name to the error text, and picks DamagedDatabase
// for SQLite's two codes for a corrupt file or a file that is no database.
[[noreturn]] void Fail(const std::exception& error, const QString& context)
{
    const std::string message
        = std::string(error.what()) + " (" + context.left(quotedStatementLength).toStdString() + ")";
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    if (failure && (failure->getErrorCode() == SQLITE_CORRUPT || failure->getErrorCode() == SQLITE_NOTADB)) {
        throw DamagedDatabase(message);
    }
    throw DatabaseError(message);
}

int OpenFlags(DatabaseManager::Access access)
{
    switch (access) {
    case DatabaseManager::Access::ReadOnly:
        return SQLite::OPEN_READONLY;
    case DatabaseManager::Access::ReadWrite:
        return SQLite::OPEN_READWRITE;
    case DatabaseManager::Access::Create:
        break;
    }
    return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
}

struct Binder {
    void operator()(std::monostate) const { statement.bind(index); }
    void operator()(std::int64_t number) const { statement.bind(index, number); }
    void operator()(double number) const { statement.bind(index, number); }
    void operator()(const QString& text) const { statement.bind(index, text.toStdString()); }

    SQLite::Statement& statement;
    int index;
};

} // namespace

struct PreparedStatement : SQLite::Statement {
    PreparedStatement(const SQLite::Database& database, const std::string& sql)
        : Statement(database, sql)
    {
        // The names are copied once per statement, so they are known before the first row and cost
        // nothing on reuse.
        for (int column = 0; column < getColumnCount(); ++column) {
            columnNames.append(QString::fromUtf8(getColumnName(column)));
        }
    }

    QStringList columnNames;
};

struct DatabaseManager::Connection {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    Connection(const QString& file, Access access)
        : database(file.toStdString(), OpenFlags(access) | SQLite::OPEN_NOMUTEX)
    {
    }

    // Gives a statement that no cursor holds. A use count of 1 means that the cache is its only
    // owner; if a cursor shares it, a second one is compiled and takes its place in the cache.
    std::shared_ptr<PreparedStatement> Prepare(const QString& sql)
    {
        // A statement that a cursor still reads is left to that cursor.
        if (const auto cached = statements.constFind(sql); cached != statements.cend() && cached->use_count() == 1) {
            return *cached;
        }
        // Clearing drops only the cache's share; a statement that a cursor holds lives on with
        // that cursor.
        if (statements.size() >= statementCacheSize) {
            statements.clear();
        }
        return *statements.insert(sql, std::make_shared<PreparedStatement>(database, sql.toStdString()));
    }

    // SQLite switches autocommit off for as long as a transaction is open.
    [[nodiscard]] bool InTransaction() const { return sqlite3_get_autocommit(database.getHandle()) == 0; }

    // Declared before the statements, so that it is destroyed after them: a statement must be
    // finalized before its connection closes.
    SQLite::Database database;
    QHash<QString, std::shared_ptr<PreparedStatement>> statements;
};

SqlCursor::SqlCursor(std::shared_ptr<void> connection, std::shared_ptr<PreparedStatement> statement)
    : connection(std::move(connection))
    , statement(std::move(statement))
{
}

SqlCursor::~SqlCursor()
{
    // Empty after a move. The reset ends the read, which releases its lock and readies the cached
    // statement for its next use.
    if (statement) {
        statement->tryReset();
    }
}

bool SqlCursor::Next()
{
    try {
        // The check for the end keeps further calls after the last row at false; stepping a
        // finished statement would throw.
        return !statement->isDone() && statement->executeStep();
    } catch (const SQLite::Exception& error) {
        Fail(error, QString::fromStdString(statement->getQuery()));
    }
}

QStringList SqlCursor::ColumnNames() const
{
    return statement->columnNames;
}

SqlValue SqlCursor::Value(int column) const
{
    const SQLite::Column cell = statement->getColumn(column);
    switch (cell.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return cell.getInt64();
    case SQLITE_FLOAT:
        return cell.getDouble();
    default:
        // The text comes before its size, because fetching it may convert the value and change the
        // number of bytes. Blobs take this path too and are read as UTF-8.
        const char* text = cell.getText();
        return QString::fromUtf8(text, cell.getBytes());
    }
}

DatabaseManager::DatabaseManager() = default;
DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::Open(const QString& file, Access access)
{
    try {
        auto opened = std::make_shared<Connection>(file, access);
        // SQLite opens any file; only the first read shows whether it is a database.
        opened->database.exec("SELECT 1 FROM sqlite_master LIMIT 1");
        connection = std::move(opened);
    } catch (const SQLite::Exception& error) {
        Fail(error, file);
    }
}

void DatabaseManager::Close()
{
    // Gives up only the manager's share; the file stays open until the last cursor on it is gone.
    connection.reset();
}

QString DatabaseManager::File() const
{
    return connection ? QString::fromStdString(connection->database.getFilename()) : QString();
}

void DatabaseManager::UseWriteAheadLog()
{
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
}

SqlCursor DatabaseManager::Read(const QString& sql, const SqlValues& values)
{
    if (!connection) {
        Fail(DatabaseError("no database is open"), sql);
    }
    try {
        std::shared_ptr<PreparedStatement> statement = connection->Prepare(sql);
        // With the counts equal, every placeholder is bound anew, so a cached statement keeps no
        // value from an earlier run.
        if (std::cmp_not_equal(statement->getBindParameterCount(), values.size())) {
            Fail(DatabaseError("the values do not match the placeholders"), sql);
        }
        int index = 0;
        for (const SqlValue& value : values) {
            // SQLite numbers placeholders from 1, hence the increment before use.
            std::visit(Binder {*statement, ++index}, value.Stored());
        }
        return {connection, std::move(statement)};
    } catch (const SQLite::Exception& error) {
        Fail(error, sql);
    }
}

SqlTable DatabaseManager::QueryGeneric(const QString& sql, const SqlValues& values)
{
    SqlCursor cursor = Read(sql, values);
    SqlTable table {.columns = cursor.ColumnNames()};
    while (cursor.Next()) {
        SqlValues& row = table.rows.emplace_back();
        for (int column = 0; column < table.columns.size(); ++column) {
            row.push_back(cursor.Value(column));
        }
    }
    return table;
}

int DatabaseManager::Execute(const QString& sql, const SqlValues& values)
{
    SqlCursor cursor = Read(sql, values);
    // The total counts from the opening of the connection, so the difference belongs to this
    // statement, including rows changed by its triggers. Read has only prepared the statement; it
    // first runs in the loop below.
    const int changesBefore = connection->database.getTotalChanges();
    while (cursor.Next()) { }
    for (const char* schemaChange : {"ALTER ", "CREATE ", "DROP "}) {
        // A prepared statement remembers how many columns its result had.
        if (sql.startsWith(QLatin1String(schemaChange), Qt::CaseInsensitive)) {
            // Drops statements whose stored column names and count may no longer fit the schema.
            // The cursor above keeps its own alive.
            connection->statements.clear();
        }
    }
    return connection->database.getTotalChanges() - changesBefore;
}

void DatabaseManager::Transaction(const std::function<void()>& work)
{
    // Without a connection this is true, and the Execute below throws before any work is done.
    const bool outermost = !connection || !connection->InTransaction();
    // Stays outside the try block: if it fails, nothing was begun that needs undoing. Deeper
    // levels can share one savepoint name, since SQLite picks the most recent savepoint of that
    // name.
    Execute(outermost ? "BEGIN" : "SAVEPOINT nested");
    try {
        work();
        Execute(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // Some errors, such as a full disk, have rolled the transaction back already.
        if (connection && connection->InTransaction()) {
            // ROLLBACK TO undoes the changes but leaves the savepoint in place, so RELEASE must
            // follow. tryExec reports failure by its result, so the original exception is the one
            // that goes on.
            connection->database.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
        }
        throw;
    }
}

} // namespace tarnix
