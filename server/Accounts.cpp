/*
 * Stores accounts and sessions as rows of the database and hands out copies of account rows. The
 * account lookups share one SELECT and differ only in their condition, so an `Account` is a
 * snapshot: the setters write to the row by `id` and leave the caller's copy as it was. A session
 * is a number that leads back to its account through the sessions table. Nothing here opens a
 * transaction, so a method of several statements is atomic only inside one that its caller holds.
 */
#include "server/Accounts.h"

#include "server/Database.h"
#include "server/Records.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr int kSessionsKept = 32;

/// `condition` is always a literal of this file; the value is bound.
template <class Value>
std::optional<Account> findWhere(Database& database, const char* condition, const Value& value) {
    const std::string sql =
        "SELECT id, uid, name, password_hash, platform_token_hash, last_realm, role_deleted_at FROM accounts "
        "WHERE ";
    Rows rows = database.query((sql + condition).c_str(), value);
    if (!rows.next()) return std::nullopt;
    // The columns are read by position, so this order must match the SELECT above. A NULL text
    // reads as an empty string, which is how a guest comes to have an empty name.
    return Account{.id = rows.integer(0),
                   .uid = rows.text(1),
                   .name = rows.text(2),
                   .passwordHash = rows.text(3),
                   .platformTokenHash = rows.text(4),
                   .lastRealm = static_cast<int>(rows.integer(5)),
                   .roleDeletedAt = rows.integer(6)};
}

/// The guests that never made a role nor were given a name, newest first, beyond the first `?`.
constexpr const char* kUnusedGuestsBeyond =
    "(SELECT id FROM accounts WHERE name IS NULL AND platform_name IS NULL AND password_hash IS NULL "
    "AND role_deleted_at = 0 AND id NOT IN (SELECT account FROM roles) ORDER BY id DESC LIMIT -1 OFFSET ?)";

}  // namespace

void Accounts::forgetUnusedGuests(std::int64_t kept) {
    // Accounts go last, because each statement works out the list of guests anew from that table.
    // Were their rows deleted first, the list would come out empty and their replies and sessions
    // would stay behind. With `kept` 2 and unused guests 9, 7, 4 and 3, each pass picks 4 and 3.
    for (const std::string table : {"replies", "sessions", "accounts"}) {
        const std::string column = table == "accounts" ? "id" : "account";
        const std::string sql = "DELETE FROM " + table + " WHERE " + column + " IN " + kUnusedGuestsBeyond;
        m_database.execute(sql.c_str(), kept);
    }
}

Account Accounts::create() {
    const std::string uid = secrets::randomId();
    m_database.execute("INSERT INTO accounts (uid) VALUES (?)", uid);
    // Read back so that the id and the column defaults come from the table.
    return findByUid(uid).value();
}

std::optional<Account> Accounts::findByUid(const std::string& uid) {
    return findWhere(m_database, "uid = ?", uid);
}

std::optional<Account> Accounts::findByName(const std::string& name) {
    return findWhere(m_database, "name = ? COLLATE NOCASE", name);
}

void Accounts::refuseLostAccount() {
    // Seeded characters have no account. A role is never left without one but by damage to the file.
    Rows lost = m_database.query(
        "SELECT account FROM roles WHERE account != 0 AND account NOT IN (SELECT id FROM accounts) LIMIT 1");
    if (lost.next())
        throw DamagedRecord("account " + std::to_string(lost.integer(0)),
                            "its row is lost, and its roles are there");
}

bool Accounts::isNameTaken(const std::string& name) {
    // A guest's NULL name stays NULL in bare form and so matches nothing.
    return m_database
        .query("SELECT 1 FROM accounts WHERE bare_name(name) = bare_name(?) COLLATE NOCASE", name)
        .next();
}

std::optional<Account> Accounts::findBySession(std::int32_t session) {
    // For an unknown session the inner SELECT gives NULL, which equals no id, so nothing is found.
    return findWhere(m_database, "id = (SELECT account FROM sessions WHERE id = ?)", session);
}

std::optional<Account> Accounts::authenticateWithPlatform(const std::string& name, const std::string& token) {
    const std::string tokenHash = secrets::digest(token);
    if (const auto known = findWhere(m_database, "platform_name = ?", name)) {
        return known->platformTokenHash == tokenHash ? known : std::nullopt;
    }
    Account account = create();
    // `create` read the row before the update below, so the copy to be returned gets the hash by
    // hand.
    account.platformTokenHash = tokenHash;
    m_database.execute("UPDATE accounts SET platform_name = ?, platform_token_hash = ? WHERE id = ?", name,
                       tokenHash, account.id);
    return account;
}

void Accounts::setCredentials(const Account& account, const std::string& name,
                              const std::string& passwordHash) {
    m_database.execute("UPDATE accounts SET name = ?, password_hash = ? WHERE id = ?", name, passwordHash,
                       account.id);
}

void Accounts::setLastRealm(const Account& account, int realm) {
    m_database.execute("UPDATE accounts SET last_realm = ? WHERE id = ?", realm, account.id);
}

void Accounts::setRoleDeletedAt(const Account& account, std::int64_t time) {
    // A time other than 0 also keeps the account out of `forgetUnusedGuests`.
    m_database.execute("UPDATE accounts SET role_deleted_at = ? WHERE id = ?", time, account.id);
}

std::int32_t Accounts::openSession(const Account& account) {
    std::int32_t session = secrets::randomSession();
    while (findBySession(session)) session = secrets::randomSession();
    m_database.execute("INSERT INTO sessions (id, account) VALUES (?, ?)", session, account.id);
    // The new session has the highest serial and so survives: with 33 sessions, only the oldest
    // goes.
    m_database.execute(
        "DELETE FROM sessions WHERE serial IN "
        "(SELECT serial FROM sessions WHERE account = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        account.id, kSessionsKept);
    return session;
}

std::vector<std::int32_t> Accounts::allSessions() {
    std::vector<std::int32_t> sessions;
    Rows rows = m_database.query("SELECT id FROM sessions ORDER BY serial DESC");
    while (rows.next()) sessions.push_back(static_cast<std::int32_t>(rows.integer(0)));
    return sessions;
}

}  // namespace server
