#include "server/LocalServer.h"

#include <chrono>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "protocol/BlockCodec.h"
#include "server/Database.h"
#include "server/GameService.h"
#include "server/HttpListener.h"
#include "server/JsonText.h"
#include "server/LoginService.h"
#include "server/Passwords.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr std::string_view kLoginPath = "/l?";
constexpr std::string_view kGamePath = "/g?";

std::int64_t systemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ServerOptions withDefaults(ServerOptions options) {
    if (!options.clock) options.clock = systemClock;
    if (!options.sleep)
        options.sleep = [](std::int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    if (!options.seed) options.seed = std::random_device()();
    if (!options.onFault)
        options.onFault = [](const std::string& fault) { std::cerr << "server: " << fault << '\n'; };
    if (!options.onDamage)
        options.onDamage = [](const std::string& damage) { std::cerr << "server: " << damage << '\n'; };
    return options;
}

protocol::TokenKeys readTokenKeys(const std::filesystem::path& file) {
    const auto keys = protocol::TokenKeys::fromSettings(readJsonFile(file));
    if (!keys) throw std::runtime_error(file.string() + " has no usable \"token\" settings");
    return *keys;
}

Params paramsOf(const std::string& url) {
    auto values = protocol::parseUrlQuery(url);
    if (!values) refuse(protocol::ACK_BAD_PARAMETER, "malformed query");
    return Params(std::move(*values));
}

bool hasPath(std::string_view url, std::string_view path) {
    return url.substr(0, url.find('?') + 1).ends_with(path);
}

/// Whether a request carries the key that the server asks for, if any. A stranger's request is turned away
/// before it takes a worker, the lock or looks anything up, so that guessing costs the player nothing.
bool carriesKey(const std::optional<protocol::ParamMap>& values, const std::string& key) {
    if (key.empty()) return true;
    if (!values) return false;
    const auto given = values->find(protocol::kServerKeyParam);
    return given != values->end() && secrets::sameSecret(given->second, key);
}

bool carriesKey(const std::string& url, const std::string& key) {
    return key.empty() || carriesKey(protocol::parseUrlQuery(url), key);
}

Json::Value strangerReply() {
    return errorReply(protocol::ACK_BAD_TOKEN, "the request does not carry the server's key");
}

/// What tells the clients apart before any request is checked: the role and session that a game request
/// names, or the account of a login. A made-up name is refused when its turn comes, which comes after the
/// turn of a client that the line has served; one that names the player's role with another session waits
/// apart from the player.
///
/// A login names the account that anyone may name, so the password given tells its owner from a guesser who
/// names it too. The line keeps only a salted digest of it.
std::string senderOf(const protocol::ParamMap& values) {
    static const std::string passwordSalt = secrets::randomId();
    std::string sender;
    for (const std::string name : {"rid", "sessionID", "uid", "account", "uName"}) {
        if (const auto given = values.find(name); given != values.end())
            sender += name + '=' + given->second + '&';
    }
    for (const std::string name : {"passWord", "oldPwd"}) {
        if (const auto given = values.find(name); given != values.end())
            sender += name + '=' + secrets::digest(passwordSalt + given->second) + '&';
    }
    return sender;
}

HttpListener::Arrival screen(const std::string& url, const std::string& key) {
    const auto values = protocol::parseUrlQuery(url);
    if (!carriesKey(values, key)) return {.reply = protocol::packBlock(toJsonText(strangerReply()))};
    return {.sender = values ? senderOf(*values) : std::string()};
}

/// To a request that finds no place to wait for its turn: the game offers the player to ask again.
std::string busyReply() {
    return protocol::packBlock(toJsonText(errorReply(protocol::ACK_RETRY, "the server is busy")));
}

}  // namespace

struct LocalServer::Parts {
    explicit Parts(ServerOptions given)
        : options(withDefaults(std::move(given))),
          keys(readTokenKeys(options.dataFolder / "net.json")),
          database(options.databaseFile),
          tables(options.dataFolder / "json"),
          random(*options.seed),
          game(database, tables, random, keys, options.clock),
          login(database, game, keys, options.clock),
          passwords(options.clock, options.sleep, options.beforeHash) {
        game.allowWalletTopUps(options.walletTopUps);
        game.guideFirstSteps(options.guidedFirstSteps);
        game.tellDamageTo(options.onDamage);
    }

    /// Runs a request as one transaction, and turns whatever ends it early into a reply.
    Json::Value answer(const std::function<Json::Value()>& work) {
        return guarded([&] { return database.transaction(work); });
    }

    /// Turns whatever ends `work` early into a reply.
    Json::Value guarded(const std::function<Json::Value()>& work) {
        try {
            return work();
        } catch (const Refusal& refusal) {
            return refusal.reply;
        } catch (const DatabaseError& error) {
            options.onFault(error.what());
            if (!error.isStorageFault())
                return errorReply(protocol::ACK_RETRY, "the database is not available");
            Json::Value reply = errorReply(protocol::ACK_STORAGE_FAULT, error.what());
            if (!options.databaseFile.empty()) reply["file"] = options.databaseFile;
            return reply;
        } catch (const std::exception& error) {
            options.onFault(error.what());
            return errorReply(protocol::ACK_SERVER_FAULT, "a rule failed");
        }
    }

    /// Runs work for a caller in this process as one transaction.
    void administer(const std::function<void()>& work) {
        const std::scoped_lock lock(mutex);
        try {
            database.transaction([&] {
                work();
                return true;
            });
        } catch (const Refusal& refusal) {
            throw std::runtime_error("the server refused: " + toJsonText(refusal.reply));
        }
    }

    std::mutex mutex;
    ServerOptions options;
    protocol::TokenKeys keys;
    Database database;
    Tables tables;
    Random random;
    GameService game;
    LoginService login;
    PasswordDesk passwords;

    /// The login server's last request. Its URL may hold a password, so it is never stored.
    std::string lastLoginDigest;
    Json::Value lastLoginReply;

    /// Last, so that no request is still running when the rest goes.
    std::vector<std::unique_ptr<HttpListener>> listeners;
};

LocalServer::LocalServer(ServerOptions options) : m_parts(std::make_unique<Parts>(std::move(options))) {}

LocalServer::~LocalServer() {
    m_parts->listeners.clear();
}

void LocalServer::listen(int port) {
    for (const RealmId realm : {REALM_FRESH, REALM_READY}) {
        const auto route = [this, realm](const std::string& url) -> std::optional<std::string> {
            if (hasPath(url, kLoginPath)) return protocol::packBlock(toJsonText(answerLogin(url)));
            if (hasPath(url, kGamePath)) return protocol::packBlock(toJsonText(answerGame(realm, url)));
            return std::nullopt;
        };
        const auto screenOf = [this](const std::string& url) {
            return screen(url, m_parts->options.requestKey);
        };
        // A game request does not name its server, so each needs a port of its own.
        auto listener =
            std::make_unique<HttpListener>(kLoopback, port == 0 ? 0 : port + realm - REALM_FRESH, route,
                                           screenOf, busyReply(), m_parts->options.requestDeadline);
        const std::scoped_lock lock(m_parts->mutex);
        m_parts->login.setPort(realm, listener->port());
        m_parts->listeners.push_back(std::move(listener));
    }
}

std::string LocalServer::loginUrl() const {
    const std::scoped_lock lock(m_parts->mutex);
    const int port = m_parts->listeners.at(0)->port();
    return (std::ostringstream() << "http://" << kLoopback << ':' << port << kLoginPath).str();
}

const std::string& LocalServer::requestKey() const {
    return m_parts->options.requestKey;
}

Json::Value LocalServer::answerLogin(const std::string& url) {
    if (!carriesKey(url, m_parts->options.requestKey)) return strangerReply();
    const std::string digest = secrets::digest(url);
    PasswordUse use;
    std::optional<Account> account;
    {
        const std::scoped_lock lock(m_parts->mutex);
        if (digest == m_parts->lastLoginDigest) return m_parts->lastLoginReply;
        const Json::Value refused = m_parts->answer([&] {
            const Params params = paramsOf(url);
            m_parts->login.checkToken(url, params);
            use = m_parts->login.passwordUse(params);
            if (!use.name.empty()) account = Accounts(m_parts->database).findByName(use.name);
            return Json::Value();
        });
        if (!refused.isNull()) return refused;
    }
    // Passwords take long to check and hash, and other requests need not wait for that.
    CheckedPasswords passwords;
    const Json::Value refused = m_parts->guarded([&] {
        passwords = m_parts->passwords.prepare(use, account);
        return Json::Value();
    });
    if (!refused.isNull()) return refused;

    const std::scoped_lock lock(m_parts->mutex);
    if (digest == m_parts->lastLoginDigest) return m_parts->lastLoginReply;
    bool repeatable = false;
    m_parts->lastLoginReply = m_parts->answer([&] {
        const Params params = paramsOf(url);
        repeatable = !LoginService::isAnonymous(params);
        return m_parts->login.answer(url, params, passwords);
    });
    const bool accepted = m_parts->lastLoginReply["ackMsgFlag"] == protocol::ACK_OK;
    m_parts->lastLoginDigest = repeatable && accepted ? digest : "";
    return m_parts->lastLoginReply;
}

Json::Value LocalServer::answerGame(RealmId realm, const std::string& url) {
    if (!carriesKey(url, m_parts->options.requestKey)) return strangerReply();
    const std::scoped_lock lock(m_parts->mutex);
    // Play changes what the server list shows, so the same login is a new request from here on. A binding or
    // a password change stays on record: the game goes on synchronising while the player reads the retry box.
    if (m_parts->lastLoginReply.isMember("sLst")) m_parts->lastLoginDigest.clear();
    return m_parts->answer([&] { return m_parts->game.answer(realm, url, paramsOf(url)); });
}

std::string LocalServer::ensureRole(RealmId realm, const std::string& platformAccount,
                                    const std::string& platformToken, const std::string& roleName,
                                    bool skipFirstSteps) {
    std::string id;
    m_parts->administer([&] {
        const auto account =
            Accounts(m_parts->database).authenticateWithPlatform(platformAccount, platformToken);
        require(account.has_value(), "wrong platform token");
        id = m_parts->game.ensureRole(realm, *account, roleName, skipFirstSteps);
    });
    return id;
}

Json::Value LocalServer::execute(const std::string& roleId, const protocol::ParamMap& params) {
    const std::scoped_lock lock(m_parts->mutex);
    return m_parts->answer([&] { return m_parts->game.execute(roleId, Params(params)); });
}

void LocalServer::editRole(const std::string& roleId, const std::function<void(Command&)>& change) {
    m_parts->administer([&] { m_parts->game.edit(roleId, change); });
}

void LocalServer::tryOnRole(const std::string& roleId, const std::function<void(Command&)>& change) {
    m_parts->administer([&] { m_parts->game.tryOut(roleId, change); });
}

Json::Value LocalServer::roleState(const std::string& roleId) {
    Json::Value state;
    editRole(roleId, [&](Command& command) { state = command.state(); });
    return state;
}

}  // namespace server
