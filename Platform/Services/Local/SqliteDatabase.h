#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The content of the file is at fault, not the disk or the statement.
class DamagedDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The disk does not take what is written: it is full, read only or failing.
class DiskError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The disk has no room left for what is written.
class DiskFull : public DiskError {
public:
    using DiskError::DiskError;
};

/// Another connection holds the file, in this process or another.
class DatabaseInUse : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// An SQLite file. Every operation throws DatabaseError when it fails.
class SqliteDatabase {
public:
    /// The text of one statement. Only a literal converts to it, so values can enter as bound parameters alone.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Row = QStringList;

    /// Creates the file when it is missing.
    explicit SqliteDatabase(const QString& path);

    /// Each statement is compiled once and kept for the next time.
    std::vector<Row> Execute(Sql sql, const QStringList& parameters = {});

    /// From the first statement that the disk refuses on, the database lives on in memory, from what the file held,
    /// and that statement runs there; the file keeps what it had, and stays open with its locks until the end. A
    /// transaction that was open goes on in memory without what it had changed. `told` hears of the move, once.
    void GoOnInMemoryWhenTheDiskRefuses(std::function<void(const QString& reason)> told);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    std::vector<Row> Run(Sql sql, const QStringList& parameters);
    void GoOnInMemory(bool inTransaction, const DiskError& refusal);
    sqlite3_stmt* Prepared(Sql sql);
    void Check(int status) const;

    /// Once the database lives in memory: the file, which it no longer uses.
    Connection file;
    Connection connection;
    /// By the literal's address. Finalized before the connection closes.
    std::unordered_map<const char*, Statement> statements;
    std::function<void(const QString&)> toldOfMemory;
};

} // namespace Platform
