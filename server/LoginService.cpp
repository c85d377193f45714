#include "server/LoginService.h"

#include <array>

#include "server/GameService.h"
#include "server/Names.h"
#include "server/Refusal.h"

namespace server {

using namespace protocol;

namespace {

struct RealmEntry {
    RealmId id;
    const char* name;
    ServerState state;
};

constexpr std::array kRealms{
    RealmEntry{REALM_FRESH, "Dawn Bay", SERVER_NEW},
    RealmEntry{REALM_READY, "Veterans", SERVER_OPEN},
};

/// Registered accounts made at once, and how soon another may be: a new player is never kept waiting, while a
/// client that registers without end fills the database by 20 a minute at most.
constexpr double kMostNewAccounts = 20;
constexpr std::int64_t kNewAccountRegrowsMs = 3'000;
/// Guests draw on no allowance, which a client that makes guests without end would use up for every new
/// player. Instead only so many of the guests that never made a role are kept, about 7 MiB of them, and the
/// oldest go: at the fastest that a client can make guests, a new player has most of a minute to choose a
/// role. They are looked for once in so many guests made, as that reads every account.
constexpr std::int64_t kMostUnusedGuests = 20'000;
constexpr std::int64_t kGuestsBetweenCleanings = 1'000;

constexpr std::size_t kMinLength = 6;
constexpr std::size_t kMaxNameLength = 30;
constexpr std::size_t kMaxPasswordLength = 16;

bool isAccountName(const std::string& name) {
    return name.size() >= kMinLength && name.size() <= kMaxNameLength &&
           name.find('@') != std::string::npos && name.find('.') != std::string::npos &&
           names::isVisible(name, true);
}

bool isPassword(const std::string& password) {
    return password.size() >= kMinLength && password.size() <= kMaxPasswordLength;
}

[[noreturn]] void declineAccount(AccountState state) {
    decline("accState", state);
}

Json::Value accountAccepted() {
    Json::Value reply;
    reply["accState"] = ACCOUNT_OK;
    return reply;
}

}  // namespace

LoginService::LoginService(Database& database, GameService& game, protocol::TokenKeys keys,
                           std::function<std::int64_t()> clock)
    : m_accounts(database),
      m_game(game),
      m_keys(keys),
      m_clock(std::move(clock)),
      m_newAccounts(kMostNewAccounts, kNewAccountRegrowsMs) {}

Json::Value LoginService::answer(const std::string& url, const Params& params, Passwords passwords) {
    static const std::map<std::string, Json::Value (LoginService::*)(const Params&, Passwords)> kCommands{
        {"login", &LoginService::login},
        {"regist", &LoginService::regist},
        {"changePwd", &LoginService::changePassword},
        {"recoveryPwd", &LoginService::recoverPassword},
        {"getCode", &LoginService::sendCode},
    };

    checkToken(url, params);
    const auto command = kCommands.find(params.text("id"));
    if (command == kCommands.end())
        refuse(ACK_UNKNOWN_COMMAND, "unknown command '" + params.text("id") + "'");
    Json::Value reply = (this->*command->second)(params, passwords);
    reply["ackMsgFlag"] = ACK_OK;
    return reply;
}

PasswordUse LoginService::passwordUse(const Params& params) try {
    const std::string& id = params.text("id");
    const auto chosen = [&](const char* key) {
        const std::string& password = params.text(key);
        return isPassword(password) ? std::optional(password) : std::nullopt;
    };
    if (id == "login" && !params.has("account") &&
        params.integer("type", LOGIN_AS_GUEST, LOGIN_WITH_PASSWORD) == LOGIN_WITH_PASSWORD) {
        return {.name = params.text("uName"), .given = params.text("passWord")};
    }
    if (id == "changePwd") return {params.text("uName"), params.text("oldPwd"), chosen("newPwd")};
    // A registration that will be refused hashes nothing: one of a name that is taken, or of a new account
    // while no more may be made.
    if (id == "regist" && isAccountName(params.text("uName")) &&
        !m_accounts.isNameTaken(params.text("uName")) &&
        (params.integer("type", REGIST_NEW_ACCOUNT, REGIST_BIND_GUEST) == REGIST_BIND_GUEST ||
         m_newAccounts.hasOne(m_clock()))) {
        return {.chosen = chosen("passWord")};
    }
    return {};
} catch (const Refusal&) {
    return {};
}

bool LoginService::isAnonymous(const Params& params) {
    return !params.has("account") && params.textOr("uName", "").empty();
}

void LoginService::checkToken(const std::string& url, const Params& params) const {
    const std::string suffix = "&token=" + params.text("token");
    if (!url.ends_with(suffix) ||
        params.identifier("token") !=
            loginToken(m_keys, std::string_view(url).substr(0, url.size() - suffix.size()))) {
        refuse(ACK_BAD_TOKEN, "wrong token");
    }
}

Json::Value LoginService::login(const Params& params, Passwords passwords) {
    const auto account = identify(params, passwords);
    if (!account) declineAccount(ACCOUNT_WRONG_CREDENTIALS);

    Json::Value reply = accountAccepted();
    reply["uid"] = account->uid;
    reply["sid"] = m_accounts.openSession(*account);
    reply["lastServer"] = account->lastRealm;
    reply["recomServer"] = REALM_FRESH;
    reply["sLst"] = serverList(*account);
    return reply;
}

std::optional<Account> LoginService::identify(const Params& params, Passwords passwords) {
    if (params.has("account")) {
        const std::string& name = params.text("account");
        const std::string& token = params.text("pfToken");
        if (name.empty() || token.empty()) return std::nullopt;
        return m_accounts.authenticateWithPlatform(name, token);
    }

    const std::string& name = params.text("uName");
    if (params.integer("type", LOGIN_AS_GUEST, LOGIN_WITH_PASSWORD) == LOGIN_WITH_PASSWORD) {
        return authenticate(name, params.text("passWord"), passwords);
    }
    if (name.empty()) return newGuest();
    // An id alone opens only a guest's account: not once it has a password, nor one of the platform's.
    const auto guest = m_accounts.findByUid(name);
    if (!guest) m_accounts.refuseLostAccount();
    return guest && guest->passwordHash.empty() && guest->platformTokenHash.empty() ? guest : std::nullopt;
}

Json::Value LoginService::regist(const Params& params, Passwords passwords) {
    const int type = params.integer("type", REGIST_NEW_ACCOUNT, REGIST_BIND_GUEST);
    const std::string& name = params.text("uName");
    const std::string& password = params.text("passWord");
    const std::optional<Account> guest =
        type == REGIST_BIND_GUEST ? std::optional(guestToBind(params)) : std::nullopt;
    if (!isAccountName(name)) declineAccount(ACCOUNT_BAD_NAME);
    if (!isPassword(password)) declineAccount(ACCOUNT_BAD_PASSWORD);
    if ((guest && !guest->name.empty()) || m_accounts.isNameTaken(name)) declineAccount(ACCOUNT_NAME_TAKEN);
    const Account account = guest ? *guest : newAccount();

    m_accounts.setCredentials(account, name, passwords.hashOf(password));
    Json::Value reply = accountAccepted();
    reply["type"] = type;
    return reply;
}

Account LoginService::guestToBind(const Params& params) {
    auto account = m_game.findSession(params.identifier("sessionID"));
    if (!account || account->uid != params.text("toID"))
        refuse(ACK_BAD_SESSION, "the session is not this guest's");
    return std::move(*account);
}

Account LoginService::newGuest() {
    if (++m_guestsMade % kGuestsBetweenCleanings == 0) m_accounts.forgetUnusedGuests(kMostUnusedGuests);
    return m_accounts.create();
}

Account LoginService::newAccount() {
    if (!m_newAccounts.hasOne(m_clock())) refuse(ACK_RETRY, "too many accounts were made of late");
    m_newAccounts.spend();
    return m_accounts.create();
}

std::optional<Account> LoginService::authenticate(const std::string& name, const std::string& password,
                                                  Passwords passwords) {
    const auto account = m_accounts.findByName(name);
    if (!account) m_accounts.refuseLostAccount();
    return account && passwords.matches(account->passwordHash, password) ? account : std::nullopt;
}

Json::Value LoginService::changePassword(const Params& params, Passwords passwords) {
    const auto account = authenticate(params.text("uName"), params.text("oldPwd"), passwords);
    // The client takes every other state of this reply for success.
    if (!account || !isPassword(params.text("newPwd"))) declineAccount(ACCOUNT_WRONG_CREDENTIALS);
    m_accounts.setCredentials(*account, account->name, passwords.hashOf(params.text("newPwd")));
    return accountAccepted();
}

Json::Value LoginService::recoverPassword(const Params& params, Passwords) {
    if (!m_accounts.findByName(params.text("uName"))) {
        m_accounts.refuseLostAccount();
        declineAccount(ACCOUNT_WRONG_CREDENTIALS);
    }
    return accountAccepted();
}

Json::Value LoginService::sendCode(const Params& params, Passwords) {
    Json::Value reply;
    reply["checkCodeFail"] = isAccountName(params.text("uName")) ? 0 : 1;
    return reply;
}

Json::Value LoginService::serverList(const Account& account) {
    Json::Value list;
    for (const RealmEntry& realm : kRealms) {
        Json::Value& entry = list.append({});
        entry["role"] = m_game.describeRole(realm.id, account);
        Json::Value& record = entry["server"];
        record["id"] = realm.id;
        record["name"] = realm.name;
        record["address"] = kLoopback;
        record["port"] = m_ports[realm.id];
        record["state"] = realm.state;
    }
    return list;
}

}  // namespace server
