// The stored accounts and their sessions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

struct Account {
    std::int64_t id = 0;
    std::string uid;   ///< Known only to the owner; for a guest it is all that a login takes.
    std::string name;  ///< Empty until a name and password are registered or bound.
    std::string passwordHash;
    std::string platformTokenHash;
    int lastRealm = 0;
    std::int64_t roleDeletedAt = 0;
};

class Accounts {
public:
    explicit Accounts(Database& database) : m_database(database) {}

    Account create();
    /// Keeps only the `kept` newest of the guests that never made a role: the others go, with their sessions.
    void forgetUnusedGuests(std::int64_t kept);

    std::optional<Account> findByUid(const std::string& uid);
    std::optional<Account> findByName(const std::string& name);
    std::optional<Account> findBySession(std::int32_t session);

    /// Refuses the request as damage of the saved game when it has lost the row of an account whose roles are
    /// there: for a login that finds no account, which may be that one.
    void refuseLostAccount();

    /// Whether an account has this name, or one that looks the same.
    bool isNameTaken(const std::string& name);

    /// There is no platform to ask, so the first token seen for a name creates its account and is required
    /// from then on.
    std::optional<Account> authenticateWithPlatform(const std::string& name, const std::string& token);

    void setCredentials(const Account& account, const std::string& name, const std::string& passwordHash);
    void setLastRealm(const Account& account, int realm);
    void setRoleDeletedAt(const Account& account, std::int64_t time);

    /// Earlier sessions stay valid: a client that changes its password logs in again but plays on in the old
    /// one.
    std::int32_t openSession(const Account& account);
    std::vector<std::int32_t> allSessions();

private:
    Database& m_database;
};

}  // namespace server
