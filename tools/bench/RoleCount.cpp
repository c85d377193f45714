// new_role_at_10000_roles, add_friend_list_at_10000_roles: the local server's requests on a game server that
// holds 10,000 played roles, against the same requests on one that holds only its seeded characters.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/io/Files.h"
#include "protocol/Query.h"
#include "protocol/Token.h"
#include "server/JsonText.h"
#include "server/LocalServer.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/StoredRoles.h"

namespace bench {
namespace {

// Both the number of rows written for the full side and the argument that tells it from the side
// with 0.
constexpr int kStoredRoles = 10'000;
// Requests are URLs handed to the LocalServer object by a direct call. The login token is computed
// over the whole text, this prefix included.
constexpr char kLoginPrefix[] = "http://127.0.0.1:1/l?";
constexpr char kGamePrefix[] = "http://127.0.0.1:1/g?";

/// A folder of its own for the database, gone with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the X's in place, so m_path holds the real name afterwards.
        m_path = (std::filesystem::temp_directory_path() / "keltra-bench-XXXXXX").string();
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    // A copy would remove the same folder a second time, and while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

/// A player of the first game server, who asks as the game would, signed and in session.
class Player {
public:
    // Logs the account in at once, since every later request needs the session from the reply. The
    // role is still missing: createRole has to come before requests that act for one.
    Player(server::LocalServer& server, const std::string& account)
        : m_server(server),
          m_keys(protocol::TokenKeys::fromSettings(
                     server::readJsonFile(engine::files::fullPath("datas/net.json")))
                     .value()) {
        // The URL is finished before it is signed, because loginToken takes all of it; the token
        // itself can only be appended afterwards.
        const std::string url =
            kLoginPrefix + protocol::buildQuery({{"id", "login"},
                                                 {"account", account},
                                                 {"pfToken", "token of " + account},
                                                 {"HttpID", std::to_string(++m_counter)}});
        const Json::Value list =
            m_server.answerLogin(url + "&token=" + std::to_string(protocol::loginToken(m_keys, url)));
        m_uid = list["uid"].asString();
        m_session = list["sid"].asString();
    }

    /// Creates the player's role.
    void createRole(const std::string& name) {
        // Goes through ask like other requests, but with an empty `rid`, as m_roleId is set only
        // from this reply.
        const Json::Value reply =
            ask({{"id", "login"}, {"type", "1"}, {"uid", m_uid}, {"imgID", "2"}, {"rName", name}});
        if (!reply.isMember("rid")) throw std::runtime_error("the role " + name + " was refused");
        m_roleId = reply["rid"].asString();
    }

    // Takes its own copy of the parameters, to which it adds the counter, session, role and token.
    // A refusal throws, so a failed request cannot pass for a fast one.
    Json::Value ask(protocol::ParamMap params) {
        params.insert({{"HttpID", std::to_string(++m_counter)}, {"sessionID", m_session}, {"rid", m_roleId}});
        std::optional<int> signedWith;
        // Role creation has the id "login" and is signed without a session number; a request such
        // as openAddFriendUI is signed with it.
        if (params["id"] != "login") signedWith = std::stoi(m_session);
        // Signs with the number just sent as `HttpID`. The constructor's login used 1, so the
        // first request through here has 2 in both places.
        params["token"] = std::to_string(protocol::gameToken(m_keys, params["id"], m_counter, signedWith));
        const Json::Value reply =
            m_server.answerGame(server::REALM_FRESH, kGamePrefix + protocol::buildQuery(params));
        if (reply["ackMsgFlag"].asInt() != 0) throw std::runtime_error("refused: " + reply.toStyledString());
        return reply;
    }

    const std::string& roleId() const { return m_roleId; }

private:
    // Not owned: the server has to outlive the player.
    server::LocalServer& m_server;
    protocol::TokenKeys m_keys;
    std::string m_uid;
    std::string m_session;
    std::string m_roleId;
    int m_counter = 0;
};

/// A game server in a file of its own, with its seeded characters and `storedRoles` played roles.
struct Stage {
    // The player's role is created first because storeRoles copies it, by its id, into all the
    // stored ones.
    explicit Stage(int storedRoles)
        : server({.dataFolder = engine::files::fullPath("datas"), .databaseFile = folder.file("server.db")}),
          player(server, "bench") {
        player.createRole("Bench");
        if (storedRoles > 0) storeRoles(folder.file("server.db"), player.roleId(), kStoredRoles);
    }

    // The order of these members matters: the server opens its database inside the folder and the
    // player logs in to the server. Destruction runs backwards, so the folder is removed after the
    // server has gone.
    ScratchFolder folder;
    server::LocalServer server;
    Player player;
    int created = 0;
};

// The outer closure builds the stage as setup, and the inner one is the work. Each run needs an
// account without a role, so `created` counts up through New1, New2 and so on, and the server
// gains one role a run.
Side newRole(int storedRoles) {
    return [storedRoles] {
        auto stage = std::make_shared<Stage>(storedRoles);
        return [stage] {
            const std::string name = "New" + std::to_string(++stage->created);
            std::unique_ptr<Player> newcomer;
            // Logging in is kept out of the time, which leaves the creation of the role.
            untimed([&] { newcomer = std::make_unique<Player>(stage->server, name); });
            newcomer->createRole(name);
        };
    };
}

// The same player repeats one request, so unlike newRole this adds no roles between runs.
Side addFriendList(int storedRoles) {
    return [storedRoles] {
        auto stage = std::make_shared<Stage>(storedRoles);
        return [stage] { stage->player.ask({{"id", "openAddFriendUI"}}); };
    };
}

// A bound of 2 lets the request take at most twice as long with the stored roles as without.
// Registering makes only closures; the databases are built when a side is called.
const Registration kNewRole({"new_role_at_10000_roles", 2, newRole(kStoredRoles), newRole(0)});
const Registration kAddFriendList({"add_friend_list_at_10000_roles", 2, addFriendList(kStoredRoles),
                                   addFriendList(0)});

}  // namespace
}  // namespace bench
