// A game server: checks who is asking, then lets the registered rules answer. Each call runs inside the
// caller's transaction.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "protocol/Token.h"
#include "server/Accounts.h"
#include "server/Allowance.h"
#include "server/Command.h"
#include "server/Records.h"
#include "server/ReplyArchive.h"

namespace server {

class GameService {
public:
    GameService(Database& database, const Tables& tables, Random& random, protocol::TokenKeys keys,
                std::function<std::int64_t()> clock);

    Json::Value answer(RealmId realmId, const std::string& url, const Params& params);

    /// Runs a command for a role that needs no further checking.
    Json::Value execute(const std::string& roleId, const Params& params);

    /// Lets `change` work on a role outside any command.
    void edit(const std::string& roleId, const std::function<void(Command&)>& change);
    /// The same, keeping none of what `change` does: for a reply as the rules would write it.
    void tryOut(const std::string& roleId, const std::function<void(Command&)>& change);

    /// The id of the account's role, which is created if there is none. `REALM_READY` names its roles itself.
    /// A role created with `skipFirstSteps` starts past the tutorial, whatever the server's setting.
    std::string ensureRole(RealmId realmId, const Account& account, const std::string& name,
                           bool skipFirstSteps = false);

    /// What the server list shows of the account's role; null when it has none.
    Json::Value describeRole(RealmId realmId, const Account& account);

    /// The account of a session that a request names. Refuses the request with `ACK_RETRY` while too many
    /// unknown sessions have been asked for of late: the protocol carries a session as a 31-bit number, so
    /// only a bound on wrong guesses keeps anyone from finding one by trying.
    std::optional<Account> findSession(std::int32_t session);

    /// Lets the client's test top-up set wallets. Off unless a test switches it on.
    void allowWalletTopUps(bool allowed) { m_walletTopUps = allowed; }
    void guideFirstSteps(bool guided) { m_guidedFirstSteps = guided; }
    /// Hears once of each role that is left out because its record cannot be read.
    void tellDamageTo(std::function<void(const std::string&)> write) { m_damage.setWriter(std::move(write)); }

private:
    void checkToken(const Params& params);
    Account checkSession(const Params& params);

    Json::Value login(Realm& realm, const Account& account, const Params& params);
    Role& roleForLogin(Realm& realm, const Account& account, const Params& params);
    Role& createRole(Realm& realm, const Account& account, const std::string& name, int imgId,
                     bool skipFirstSteps = false);
    Role& createReadyRole(Realm& realm, const Account& account);

    Json::Value runCommand(Realm& realm, Role& role, const Params& params);
    Json::Value deleteRole(Realm& realm, Role& role, const Account& account);

    RealmId realmOfRole(const std::string& roleId);
    Realm realmOf(RealmId id) { return Realm(m_database, id, m_tables, &m_damage); }
    Command makeCommand(Realm& realm, Role& role, const Params& params = {});

    Database& m_database;
    const Tables& m_tables;
    Random& m_random;
    protocol::TokenKeys m_keys;
    std::function<std::int64_t()> m_clock;
    Accounts m_accounts;
    ReplyArchive m_replies;
    Allowance m_guesses;  ///< of unknown sessions
    DamageLog m_damage;
    bool m_walletTopUps = false;
    bool m_guidedFirstSteps = false;
};

}  // namespace server
