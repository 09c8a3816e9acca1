/*
 * Runs SQL over one SQLite connection and turns failing status codes into exceptions that tell a
 * damaged file, a refusing disk and a busy file apart. Execute calls Run, which takes a compiled
 * statement from Prepared, binds the parameters, steps through the rows and has Check judge the
 * outcome. When a DiskError comes out of that and a callback is registered, GoOnInMemory swaps the
 * connection for a copy in memory, and Execute runs the same statement again there.
 */
#include "Platform/Services/Local/SqliteDatabase.h"

#include "Platform/Engine/FramePhases.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace Platform {
namespace {

SqliteDatabase::Row ReadRow(sqlite3_stmt* statement)
{
    SqliteDatabase::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before its length, since this call may convert the value to UTF-8
        // and the byte count must be that of the converted text. A NULL column gives no bytes and
        // so a null string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.append(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    return row;
}

} // namespace

SqliteDatabase::SqliteDatabase(const QString& path) : file(nullptr, sqlite3_close), connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(qUtf8Printable(path), &opened);
    // SQLite usually hands out a handle even when opening fails. It is owned before the check, so
    // that Check can read the message from it and unwinding closes it.
    connection.reset(opened);
    Check(status);
}

sqlite3_stmt* SqliteDatabase::Prepared(Sql sql)
{
    if (const auto known = statements.find(sql.text); known != statements.end())
        return known->second.get();
    sqlite3_stmt* prepared = nullptr;
    const int status =
        sqlite3_prepare_v3(connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    Statement statement(prepared, sqlite3_finalize);
    // A statement that fails to compile throws here, before it enters the cache, so the next call
    // compiles it afresh.
    Check(status);
    return statements.emplace(sql.text, std::move(statement)).first->second.get();
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Execute(Sql sql, const QStringList& parameters)
{
    const FramePhases::Measured measured(FramePhases::Phase::Store, sql.text);
    // Read before the statement runs, because SQLite may roll a transaction back by itself on a
    // disk error, and afterwards the connection would no longer show that one was open.
    const bool inTransaction = sqlite3_get_autocommit(connection.get()) == 0;
    try {
        return Run(sql, parameters);
    } catch (const DiskError& refusal) {
        // `file` is set only by the move to memory, so a DiskError after it goes to the caller, as
        // does one with no callback registered.
        if (!toldOfMemory || file)
            throw;
        GoOnInMemory(inTransaction, refusal);
    }
    return Run(sql, parameters);
}

void SqliteDatabase::GoOnInMemoryWhenTheDiskRefuses(std::function<void(const QString& reason)> told)
{
    toldOfMemory = std::move(told);
}

void SqliteDatabase::GoOnInMemory(bool inTransaction, const DiskError& refusal)
{
    // A connection copies nothing from a file while it is writing to it.
    if (sqlite3_get_autocommit(connection.get()) == 0)
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    Connection memory(opened, sqlite3_close);
    if (status != SQLITE_OK)
        throw refusal;
    sqlite3_backup* copy = sqlite3_backup_init(memory.get(), "main", connection.get(), "main");
    if (!copy)
        throw refusal;
    // -1 copies all pages in a single step. Until the swap below, a failure leaves `connection` in
    // place and passes the disk's refusal on.
    const int copied = sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
    if (copied != SQLITE_DONE)
        throw refusal;

    // The cached statements belong to the old connection and have to be compiled again for the new
    // one.
    statements.clear();
    file = std::exchange(connection, std::move(memory));
    // If COMMIT was refused, the repeated COMMIT finds this new, empty transaction to close. If
    // BEGIN itself was refused, no transaction was open yet, and the repeated BEGIN opens it.
    if (inTransaction)
        Run("BEGIN", {});
    toldOfMemory(QString::fromUtf8(refusal.what()));
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(Sql sql, const QStringList& parameters)
{
    sqlite3_stmt* prepared = Prepared(sql);
    // Ready for the next time, however this one ends.
    const auto reset = qScopeGuard([prepared] {
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
    });

    for (int position = 0; const QString& parameter : parameters) {
        const QByteArray text = parameter.toUtf8();
        // SQLite counts parameters from 1, hence the increment first. SQLITE_TRANSIENT makes it
        // copy the bytes, which `text` frees at the end of each pass.
        Check(
            sqlite3_bind_text(prepared, ++position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    Check(status);
    return rows;
}

void SqliteDatabase::Check(int status) const
{
    switch (status) {
    case SQLITE_OK:
    case SQLITE_DONE: return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw DamagedDatabase(sqlite3_errmsg(connection.get()));
    case SQLITE_FULL: throw DiskFull(sqlite3_errmsg(connection.get()));
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: {
        // A file that cannot be made on a full disk is refused as one that cannot be opened.
        const int cause = sqlite3_system_errno(connection.get());
        // A used-up quota counts as a full disk too.
        if (cause == ENOSPC || cause == EDQUOT)
            throw DiskFull(sqlite3_errmsg(connection.get()));
        throw DiskError(sqlite3_errmsg(connection.get()));
    }
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw DatabaseInUse(sqlite3_errmsg(connection.get()));
    default: throw DatabaseError(sqlite3_errmsg(connection.get()));
    }
}

} // namespace Platform
