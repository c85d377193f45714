// The server's SQLite file, reached only through prepared statements with bound values.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// Defines the functions that the file's queries and indexes use, on a connection of one's own too.
int defineFunctions(sqlite3* connection);

/// Lists in "holdings" the pieces of treasure that roles hold, as their documents tell; a condition on
/// "roles.id" may follow. A document that is not JSON, or whose sets and pieces are no objects, holds none.
inline constexpr char kFindHoldings[] =
    "INSERT INTO holdings (realm, piece, role) SELECT roles.realm, piece.key, roles.id FROM roles, "
    "json_each(CASE WHEN json_valid(roles.state) THEN roles.state END, '$.lasting.treasureSet') AS "
    "treasureSet, "
    "json_each(CASE treasureSet.type WHEN 'object' THEN treasureSet.value END, '$.treasure') AS piece "
    "WHERE json_extract(CASE piece.type WHEN 'object' THEN piece.value END, '$.count') > 0";

class DatabaseError : public std::runtime_error {
public:
    /// `code` is SQLite's result code, 0 when there is none.
    explicit DatabaseError(const std::string& what, int code = 0) : std::runtime_error(what), m_code(code) {}

    /// The code of a file whose contents are damaged.
    static const int kDamaged;

    /// The file cannot be read or written: its pages are damaged, the disk is full, or it may not be
    /// changed. Asking again does not help, unlike a database that another program holds for a while.
    bool isStorageFault() const;

private:
    int m_code;
};

/// A prepared statement and the row at which it stands.
class Rows {
public:
    Rows(sqlite3* connection, const char* sql);

    void bind(std::int64_t value);
    void bind(std::string_view value);

    /// Moves to the next row; false when there is none.
    bool next();

    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
    int m_bound = 0;
};

class Database {
public:
    /// Opens or creates the file, readable by its owner only. An empty path keeps everything in memory.
    explicit Database(const std::string& path);

    template <class... Values>
    Rows query(const char* sql, const Values&... values) {
        Rows rows(m_connection.get(), sql);
        (rows.bind(values), ...);
        return rows;
    }

    template <class... Values>
    void execute(const char* sql, const Values&... values) {
        query(sql, values...).next();
    }

    /// Runs an INSERT and returns the new row's id.
    template <class... Values>
    std::int64_t insert(const char* sql, const Values&... values) {
        execute(sql, values...);
        return lastInsertId();
    }

    /// Calls `work` inside one transaction, which is rolled back if it throws.
    template <class Work>
    auto transaction(Work&& work) {
        execute("BEGIN IMMEDIATE");
        try {
            auto result = work();
            execute("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    std::int64_t lastInsertId() const;
    void rollBack() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace server
