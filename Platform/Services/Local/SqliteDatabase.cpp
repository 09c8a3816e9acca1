#include "Platform/Services/Local/SqliteDatabase.h"

#include "Platform/Engine/FramePhases.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace Platform {
namespace {

SqliteDatabase::Row ReadRow(sqlite3_stmt* statement)
{
    SqliteDatabase::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.append(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    return row;
}

} // namespace

SqliteDatabase::SqliteDatabase(const QString& path) : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(qUtf8Printable(path), &opened);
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
    Check(status);
    return statements.emplace(sql.text, std::move(statement)).first->second.get();
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Execute(Sql sql, const QStringList& parameters)
{
    const FramePhases::Measured measured(FramePhases::Phase::Store, sql.text);
    sqlite3_stmt* prepared = Prepared(sql);
    // Ready for the next time, however this one ends.
    const auto reset = qScopeGuard([prepared] {
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
    });

    for (int position = 0; const QString& parameter : parameters) {
        const QByteArray text = parameter.toUtf8();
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
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        throw DamagedDatabase(sqlite3_errmsg(connection.get()));
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(connection.get()));
}

} // namespace Platform
