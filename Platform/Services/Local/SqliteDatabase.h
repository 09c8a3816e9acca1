#pragma once

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;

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

    std::vector<Row> Execute(Sql sql, const QStringList& parameters = {});

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Platform
