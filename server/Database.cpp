#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <iterator>

#include "server/Names.h"

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid TEXT NOT NULL UNIQUE,
        name TEXT UNIQUE,
        password_hash TEXT,
        platform_name TEXT UNIQUE,
        platform_token_hash TEXT,
        last_realm INTEGER NOT NULL DEFAULT 0,
        role_deleted_at INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS sessions (
        serial INTEGER PRIMARY KEY,
        id INTEGER NOT NULL UNIQUE,
        account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (
        serial INTEGER PRIMARY KEY,
        account INTEGER NOT NULL,
        request_hash TEXT NOT NULL,
        reply TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS roles (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        realm INTEGER NOT NULL,
        account INTEGER NOT NULL,
        name TEXT NOT NULL,
        state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS shared (
        realm INTEGER NOT NULL,
        name TEXT NOT NULL,
        state TEXT NOT NULL,
        PRIMARY KEY (realm, name));
)sql";

/// Each brings a file from the version of its place, which "user_version" counts, to the next.
const std::string kUpgrades[] = {
    // Roles have a level of their own, by which captains near a level are found. A state that is not JSON
    // is left to the gate that reads it.
    R"sql(
        ALTER TABLE roles ADD COLUMN level INTEGER NOT NULL DEFAULT 1;
        UPDATE roles SET level = CAST(json_extract(state, '$.level') AS INTEGER)
            WHERE typeof(json_extract(CASE WHEN json_valid(state) THEN state END, '$.level')) = 'integer';
    )sql",
    // The pieces of treasure that each role holds, by which their holders are found.
    std::string(R"sql(
        CREATE TABLE holdings (
            realm INTEGER NOT NULL,
            piece TEXT NOT NULL,
            role INTEGER NOT NULL,
            PRIMARY KEY (realm, piece, role)) WITHOUT ROWID;
        CREATE INDEX holdings_by_role ON holdings (role);
    )sql") +
        kFindHoldings + ";",
    // Names are compared in a new bare form, so the indexes of the old one go, and are made anew below.
    R"sql(
        DROP INDEX IF EXISTS accounts_by_bare_name;
        DROP INDEX IF EXISTS roles_by_bare_name;
    )sql",
    // Again: accents are taken apart from their letters, and more scripts' look-alikes read as Latin letters.
    R"sql(
        DROP INDEX IF EXISTS accounts_by_bare_name;
        DROP INDEX IF EXISTS roles_by_bare_name;
    )sql",
};

/// What requests look up, so that their work does not grow with the number of roles.
constexpr const char* kIndexes = R"sql(
    CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (name COLLATE NOCASE);
    CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account);
    CREATE INDEX IF NOT EXISTS replies_by_account ON replies (account);
    CREATE INDEX IF NOT EXISTS roles_by_account ON roles (realm, account);
    CREATE INDEX IF NOT EXISTS roles_by_name ON roles (realm, name COLLATE NOCASE);
    CREATE INDEX IF NOT EXISTS roles_by_level ON roles (realm, level);
    CREATE INDEX IF NOT EXISTS accounts_by_bare_name ON accounts (bare_name(name) COLLATE NOCASE);
    CREATE INDEX IF NOT EXISTS roles_by_bare_name ON roles (realm, bare_name(name) COLLATE NOCASE);
)sql";

/// The file's version; -1 when it cannot be read.
int versionOf(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return version;
}

/// Brings a file of any earlier version up to the present one, in one transaction. On failure the connection
/// holds the error, and closing it undoes the rest.
bool prepareTables(sqlite3* connection) {
    const auto run = [connection](const char* sql) {
        return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    if (!run(kSchema) || !run("BEGIN IMMEDIATE")) return false;
    const int version = versionOf(connection);
    const int latest = static_cast<int>(std::size(kUpgrades));
    if (version < 0) return false;
    for (int next = version; next < latest; ++next) {
        if (!run(kUpgrades[next].c_str())) return false;
    }
    // A file that is up to date is not written to, so that a damaged one stays as it is.
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(latest);
    return run(kIndexes) && (version >= latest || run(setVersion.c_str())) && run("COMMIT");
}

/// SQLite would create the file readable by everybody, and it holds sessions and password hashes.
void createPrivately(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0) ::close(file);
}

/// bare_name(text) is the form in which names are compared, so that a query can find a look-alike.
void bareName(sqlite3_context* context, int, sqlite3_value** values) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    if (!text) return sqlite3_result_null(context);
    const std::string bare = names::bare(std::string_view(text, sqlite3_value_bytes(values[0])));
    sqlite3_result_text64(context, bare.data(), bare.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

int defineFunctions(sqlite3* connection) {
    return sqlite3_create_function_v2(connection, "bare_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      bareName, nullptr, nullptr, nullptr);
}

const int DatabaseError::kDamaged = SQLITE_CORRUPT;

bool DatabaseError::isStorageFault() const {
    switch (m_code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

Rows::Rows(sqlite3* connection, const char* sql) : m_statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    if (const int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
        result != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection), sqlite3_extended_errcode(connection));
    }
    m_statement.reset(statement);
}

void Rows::bind(std::int64_t value) {
    sqlite3_bind_int64(m_statement.get(), ++m_bound, value);
}

void Rows::bind(std::string_view value) {
    sqlite3_bind_text64(m_statement.get(), ++m_bound, value.data(), value.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

bool Rows::next() {
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        sqlite3* connection = sqlite3_db_handle(m_statement.get());
        throw DatabaseError(sqlite3_errmsg(connection), sqlite3_extended_errcode(connection));
    }
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string Rows::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement.get(), column)) : std::string();
}

Database::Database(const std::string& path) : m_connection(nullptr, sqlite3_close) {
    if (!path.empty()) createPrivately(path);
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    m_connection.reset(connection);
    if (opened != SQLITE_OK || sqlite3_busy_timeout(connection, kBusyTimeoutMs) != SQLITE_OK ||
        defineFunctions(connection) != SQLITE_OK || !prepareTables(connection)) {
        throw DatabaseError("the saved game " + path + " cannot be read or written, and is left as it is: " +
                                sqlite3_errmsg(connection),
                            connection ? sqlite3_extended_errcode(connection) : SQLITE_NOMEM);
    }
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_connection.get());
}

void Database::rollBack() noexcept {
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace server
