// The login server and the two game servers in one object, for playing and testing on one machine.
// All of its operations may be called from any thread; they take turns.
#pragma once

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/Query.h"
#include "server/Realm.h"

namespace server {

class Command;

struct ServerOptions {
    /// The baked "datas" folder, for the tables and "net.json".
    std::filesystem::path dataFolder;
    /// Empty keeps everything in memory.
    std::string databaseFile{};
    /// Milliseconds since the epoch; the system's clock when empty.
    std::function<std::int64_t()> clock{};
    /// Waits so many milliseconds of `clock`, as a request that waits its turn does; the system's sleep when
    /// empty. A test that steps `clock` steps it here.
    std::function<void(std::int64_t)> sleep{};
    /// Called on the thread that is about to make or check a password's hash, before it does; a test holds it
    /// there to see what the server does meanwhile. Nothing when empty.
    std::function<void()> beforeHash{};
    /// Of the rules' dice; a random one when absent.
    std::optional<std::uint64_t> seed{};
    /// Told when a rule or the database fails; prints to standard error when empty.
    std::function<void(const std::string&)> onFault{};
    /// Told once of each other role that is left out of what a player is shown because its record cannot be
    /// read; prints to standard error when empty.
    std::function<void(const std::string&)> onDamage{};
    /// Lets the client's test top-up set wallets, for tests.
    bool walletTopUps = false;
    /// A role created on the first server starts at the tutorial's first step; without, it has it done.
    bool guidedFirstSteps = true;
    /// When set, a request is answered only if it carries this as "serverKey": then nobody but the game that
    /// runs the server can reach its accounts, however many sessions they guess. Empty answers anyone who
    /// signs as the game does, as a server that the game is pointed at must.
    std::string requestKey{};
    /// How long a connection may take to send its request before it is closed, however its bytes trickle in.
    /// The game sends its request whole as it connects. A test lengthens it, so that what the server does
    /// beside slow connections plainly does not wait for them to be closed.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(2);
};

class LocalServer {
public:
    /// The name of a role that `ensureRole` creates unless told another.
    static constexpr char kDefaultRoleName[] = "Robin";

    /// Throws `std::runtime_error` when the settings or the database cannot be read.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    /// Serves the login server and the first game server on `port` and the second on the port after it, all
    /// on loopback. Port 0 takes any free ones. Throws `std::runtime_error` when a port is in use.
    void listen(int port = 0);

    /// The prefix of login requests, once the server listens.
    std::string loginUrl() const;

    /// What every request must carry; empty when nothing need be.
    const std::string& requestKey() const;

    /// The replies to requests as they come over HTTP, before they are packed.
    Json::Value answerLogin(const std::string& url);
    Json::Value answerGame(RealmId realm, const std::string& url);

    /// The id of a platform account's role; account and role are created as needed, a new role past the
    /// tutorial with `skipFirstSteps`. Throws `std::runtime_error` for a wrong token or a name that is taken.
    std::string ensureRole(RealmId realm, const std::string& platformAccount,
                           const std::string& platformToken, const std::string& roleName = kDefaultRoleName,
                           bool skipFirstSteps = false);

    /// Runs one command for a role without session or token, and returns its reply: the way to test rules.
    Json::Value execute(const std::string& roleId, const protocol::ParamMap& params);

    /// Changes a role outside any request; events that `change` pushes go out with the role's next reply.
    /// Throws `std::runtime_error` when there is no such role or `change` refuses.
    void editRole(const std::string& roleId, const std::function<void(Command&)>& change);
    /// Runs `change` on a role and keeps none of what it changed.
    void tryOnRole(const std::string& roleId, const std::function<void(Command&)>& change);

    /// A copy of a role's document.
    Json::Value roleState(const std::string& roleId);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
