// The login server: accounts, passwords and the server list. Each call runs inside the caller's transaction.
#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>

#include "protocol/Token.h"
#include "server/Accounts.h"
#include "server/Allowance.h"
#include "server/Params.h"
#include "server/Passwords.h"
#include "server/Realm.h"

namespace server {

class GameService;

/// The only address on which the server listens.
inline constexpr const char* kLoopback = "127.0.0.1";

class LoginService {
public:
    /// `clock` gives milliseconds since the epoch.
    LoginService(Database& database, GameService& game, protocol::TokenKeys keys,
                 std::function<std::int64_t()> clock);

    /// Tells the server list where a game server listens.
    void setPort(RealmId realm, int port) { m_ports[realm] = port; }

    /// `passwords` holds what `passwordUse` asked to be done ahead.
    Json::Value answer(const std::string& url, const Params& params, const CheckedPasswords& passwords);

    /// Refuses a request that the game did not sign.
    void checkToken(const std::string& url, const Params& params) const;

    /// The passwords that a request checks and sets, which are worked on before it runs. Nothing for a
    /// request that will be refused, such as a registration of a name that is taken.
    PasswordUse passwordUse(const Params& params);

    /// Whether the same URL may come from two different players, and so is no sign of a repeated request.
    static bool isAnonymous(const Params& params);

private:
    using Passwords = const CheckedPasswords&;

    Json::Value login(const Params& params, Passwords passwords);
    Json::Value regist(const Params& params, Passwords passwords);
    Json::Value changePassword(const Params& params, Passwords passwords);
    Json::Value recoverPassword(const Params& params, Passwords passwords);
    Json::Value sendCode(const Params& params, Passwords passwords);

    std::optional<Account> identify(const Params& params, Passwords passwords);
    std::optional<Account> authenticate(const std::string& name, const std::string& password,
                                        Passwords passwords);
    Account guestToBind(const Params& params);
    /// Refuses with `ACK_RETRY` while accounts have been made too fast of late.
    Account newAccount();
    /// Refused by no allowance: the oldest guests that never played make room.
    Account newGuest();
    Json::Value serverList(const Account& account);

    Accounts m_accounts;
    GameService& m_game;
    protocol::TokenKeys m_keys;
    std::map<RealmId, int> m_ports;
    std::function<std::int64_t()> m_clock;
    Allowance m_newAccounts;
    std::int64_t m_guestsMade = 0;
};

}  // namespace server
