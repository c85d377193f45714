/*
 * Plays many days on two realms of one local server in simulated time, then judges the database
 * that this leaves behind. After the players' turns, run() measures the records, restarts the
 * server, reads them back and, if asked, times requests against a new server. Play goes straight
 * to the server's execute() through ask(), while some logins and the timings use its login
 * address. The server's clock is m_nowMs, which moves only when this code or the server's sleep
 * pushes it on. Faults and damage gather in two lists, and one entry in either fails the soak.
 */
#include "tools/soak/Soak.h"

#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "protocol/Codes.h"
#include "server/Command.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/Records.h"
#include "server/Tables.h"
#include "tests/server/Caller.h"

namespace soak {
namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
/// Between two players' turns, and between two timed requests: more than the world channel's minute.
constexpr std::int64_t kTurnMs = 61 * 1000;
/// The places of the two servers in the server list.
constexpr int kListIndex[] = {0, 1};
// Their ids must be 1 and 2, because kListIndex is read at realm - 1.
constexpr server::RealmId kRealms[] = {server::REALM_FRESH, server::REALM_READY};
/// Requests of each kind that are timed, of which the median counts.
constexpr int kTimings = 15;
/// A reply may take so much longer than on a new server before the soak fails, beside a few milliseconds
/// that a busy machine takes now and then.
constexpr double kSlowerAtMost = 2.0;
constexpr double kSlackMs = 5.0;

std::string realmName(server::RealmId realm) {
    return realm == server::REALM_FRESH ? "fresh" : "ready";
}

std::string accountOf(server::RealmId realm, int player) {
    return "soak-" + realmName(realm) + "-" + std::to_string(player);
}

/// A name of a role: letters only, as a player may type one.
std::string nameOf(server::RealmId realm, int player) {
    std::string name = realm == server::REALM_FRESH ? "Deckhand" : "Mate";
    // Digits in base 26, lowest first. The added 1 gives player 0 a letter too: 0 becomes "b" and
    // 25 becomes "ab". The last letter is never "a", so no two players of a realm share a name.
    for (int rest = player + 1; rest > 0; rest /= 26) name += static_cast<char>('a' + rest % 26);
    return name;
}

class Soak {
public:
    explicit Soak(const Options& options)
        : m_options(options),
          m_file((options.folder / "server.db").string()),
          m_dice(options.seed),
          m_tables(options.dataFolder / "json"),
          m_nowMs(options.startMs) {}

    int run() {
        open();
        for (const server::RealmId realm : kRealms) createRoles(realm);
        for (int day = 0; day < m_options.days; ++day) {
            const std::int64_t dayStarts = m_nowMs;
            for (const server::RealmId realm : kRealms) playDay(realm);
            // With 10 roles the turns take 2 x 10 x 61 s, about 20 minutes, and the clock then
            // jumps to stepDays after the day's start. When there are so many roles that the turns
            // take longer, the later time stands, so the clock is not set back.
            m_nowMs = std::max(m_nowMs, dayStarts + m_options.stepDays * kDayMs);
            if ((day + 1) % 30 == 0 || day + 1 == m_options.days)
                std::cout << "day " << day + 1 << ": " << m_requests << " requests, " << m_faults.size()
                          << " faults, " << m_damage.size() << " damage" << std::endl;
        }
        // The old server must be gone first, as open() would otherwise build the next one while
        // the old one still held the file. The sizes are read from the file in between.
        m_server.reset();
        const bool sizesFit = reportSizes();
        open();  // a restart: every record is judged again as it is read
        const bool allRead = readEverything();
        // Comes after the reading back, because the timing logs in newcomers, who are not part of
        // the soak's records.
        const bool quick = !m_options.timed || compareTimes();
        for (std::size_t k = 0; k < std::min<std::size_t>(m_faults.size(), 10); ++k)
            std::cout << "fault: " << m_faults[k] << '\n';
        for (std::size_t k = 0; k < std::min<std::size_t>(m_damage.size(), 10); ++k)
            std::cout << "damage: " << m_damage[k] << '\n';
        // Judges the whole lists, though at most ten entries of each are printed, and comes after
        // the timing so that faults met there count as well.
        const bool clean = m_faults.empty() && m_damage.empty();
        std::cout << (sizesFit && allRead && quick && clean ? "soak: clean" : "soak: FAILED") << std::endl;
        return sizesFit && allRead && quick && clean ? 0 : 1;
    }

private:
    struct Player {
        std::string id;
        std::string account;
    };

    void open() {
        // The clock and the sleep share m_nowMs, so a wait of the server costs no real time but
        // does move the game's time. The callbacks hold this, so the object must stay in place
        // while the server is open.
        m_server = std::make_unique<server::LocalServer>(
            server::ServerOptions{.dataFolder = m_options.dataFolder,
                                  .databaseFile = m_file,
                                  .clock = [this] { return m_nowMs; },
                                  .sleep = [this](std::int64_t ms) { m_nowMs += ms; },
                                  .seed = m_options.seed,
                                  .onFault = [this](const std::string& fault) { m_faults.push_back(fault); },
                                  .onDamage = [this](const std::string& line) { m_damage.push_back(line); },
                                  .guidedFirstSteps = false});
        m_server->listen();
    }

    void createRoles(server::RealmId realm) {
        // At least one role is needed: later code picks from each realm's players, or takes the
        // first, without asking whether there is one.
        for (int k = 0; k < m_options.roles; ++k) {
            const std::string account = accountOf(realm, k);
            m_players[realm].push_back(
                {m_server->ensureRole(realm, account, "token of " + account, nameOf(realm, k), true),
                 account});
        }
        server::Database file(m_file);
        // Account 0 marks the seeded roles; reportSizes() tells them from the played ones by the
        // same column.
        for (server::Rows row = file.query("SELECT id FROM roles WHERE realm = ? AND account = 0", realm);
             row.next();)
            m_seeded[realm].push_back(row.text(0));
    }

    // The draw lies in [0, 1), so 0.8 holds four times in five. The random choices share m_dice,
    // so an added or removed draw shifts those that follow.
    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(m_dice) < p; }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        // The vector must not be empty, or size() - 1 wraps round to a huge index. The result
        // refers into the vector, so a caller that changes the vector copies it first.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_dice)];
    }

    /// Whatever it answers, unless it tells of a record that cannot be read.
    Json::Value ask(const std::string& roleId, const std::string& command, protocol::ParamMap params = {}) {
        params["id"] = command;
        ++m_requests;
        try {
            Json::Value reply = m_server->execute(roleId, params);
            // Other refusals are no fault, since the dice choose requests without checking that
            // they are allowed.
            if (reply["ackMsgFlag"] == protocol::ACK_STORAGE_FAULT)
                m_faults.push_back(command + " of role " + roleId + ": " + reply["reason"].asString());
            return reply;
        } catch (const std::exception& error) {
            m_faults.push_back(command + " of role " + roleId + " threw: " + error.what());
            // The null reply reads as empty lists in the callers, so the play goes on after a
            // fault.
            return {};
        }
    }

    static std::vector<std::string> ridsOf(const Json::Value& cards) {
        std::vector<std::string> rids;
        for (const Json::Value& card : cards) rids.push_back(card["rid"].asString());
        return rids;
    }

    void playDay(server::RealmId realm) {
        // Shuffles a copy: readEverything() and compareTimes() take the front of m_players, which
        // stays the first role created.
        std::vector<Player> players = m_players[realm];
        std::ranges::shuffle(players, m_dice);
        for (const Player& player : players) {
            // Time also passes for the players who sit out, about one in five.
            m_nowMs += kTurnMs;
            if (chance(0.8)) playTurn(realm, player);
        }
    }

    /// A day's play of one player: friends asked, answered and parted from, gifts sent and opened, talk in
    /// private and to the world, visits, and on the ready server robbing and the arena.
    void playTurn(server::RealmId realm, const Player& player) {
        const std::string& me = player.id;
        // About one turn in ten also logs in through the login address. That does not pass through
        // ask(), so the request is counted and checked for a storage fault here.
        if (chance(0.1)) {
            server::Caller caller(m_server->loginUrl());
            if (caller.enter(player.account, kListIndex[realm - 1])["ackMsgFlag"] ==
                protocol::ACK_STORAGE_FAULT)
                m_faults.push_back("the login of role " + me);
            ++m_requests;
        }
        // Every answer to a request of friends holds the lists as they are after it.
        Json::Value lists = ask(me, "getRequestList");
        const auto answer = [&](const std::string& rid, const char* type) {
            Json::Value reply = ask(me, "friendsReq", {{"friendRid", rid}, {"type", type}});
            // A reply without the list, such as the null one after an exception, leaves the last
            // known lists in place.
            if (reply.isMember("fBeanList")) lists = std::move(reply);
        };
        // The loop runs over the copy that ridsOf() returns, because answer() may replace lists on
        // the way.
        for (const std::string& asking : ridsOf(lists["recReqFBeanList"]))
            answer(asking, chance(0.8) ? "1" : "2");
        if (chance(0.3)) {
            const std::string other = chance(0.5) ? pick(m_players[realm]).id : pick(m_seeded[realm]);
            if (other != me) answer(other, "0");
        }
        // Taken after the answers above, so it reflects what they changed.
        std::vector<std::string> friends = ridsOf(lists["fBeanList"]);
        if (!friends.empty() && chance(0.05)) {
            // Copied, because std::erase below moves the elements while it compares them with this
            // value.
            const std::string parted = pick(friends);
            answer(parted, "4");
            std::erase(friends, parted);
        }
        for (const std::string& mate : friends) {
            if (chance(0.5)) ask(me, "sendFriendGift", {{"friendRid", mate}});
        }
        // Asked again, as the parting may have taken the last friend.
        if (!friends.empty()) {
            const std::string mate = pick(friends);
            for (int line = 0; line < 3; ++line)
                ask(me, "chat", {{"friendRid", mate}, {"sentence", "Ahoy" + std::to_string(line)}});
            ask(me, "visitFriend", {{"friendRid", mate}, {"type", "0"}});
            ask(me, "prayer", {{"friendRid", mate}});
        }
        if (chance(0.5)) ask(me, "world", {{"sentence", "Fair_winds"}});
        ask(me, "communicate");
        openGifts(me);
        if (realm == server::REALM_READY) fight(me);
    }

    void openGifts(const std::string& me) {
        int opened = 0;
        for (const Json::Value& gift : m_server->roleState(me)["lasting"]["giftList"]) {
            // The dice come last, so they are thrown only for a gift with overTime 0 and while
            // fewer than three have been asked for.
            if (gift["overTime"].asInt() == 0 && opened < 3 && chance(0.5)) {
                ask(me, "openFriendGift", {{"giftID", gift["giftID"].asString()}});
                ++opened;
            }
        }
    }

    void fight(const std::string& me) {
        const Json::Value rivals = ask(me, "arenaFind")["roleList"];
        if (!rivals.empty() && chance(0.5)) {
            const std::string rival = rivals[static_cast<Json::ArrayIndex>(
                std::uniform_int_distribution<int>(0, static_cast<int>(rivals.size()) - 1)(m_dice))]["rid"]
                                          .asString();
            if (rival != me) ask(me, "arenaPK", {{"pkRid", rival}});
        }
        const Json::Value& sets = m_tables.table("treasure");
        std::vector<std::string> pieces;
        for (const std::string& set : sets.getMemberNames()) {
            for (const std::string& piece : sets[set]["extra"].getMemberNames()) pieces.push_back(piece);
        }
        // Stands before pick(), which needs at least one piece.
        if (pieces.empty() || !chance(0.5)) return;
        const std::string piece = pick(pieces);
        const Json::Value holders = ask(me, "findTreasure", {{"treasureID", piece}})["roleList"];
        if (!holders.empty())
            ask(me, "robTreasure", {{"treasureID", piece}, {"holderID", holders[0]["rid"].asString()}});
    }

    /// Sizes by kind of record: played roles and seeded captains of each server, and each shared document.
    bool reportSizes() {
        struct Sizes {
            std::vector<std::int64_t> bytes;
            std::int64_t limit = 0;
        };
        std::map<std::string, Sizes> kinds;
        std::string largest;
        std::int64_t largestBytes = 0;
        server::Database file(m_file);
        // The cast to BLOB makes length() count bytes. Of a text it counts characters, so "é" in
        // UTF-8 would be 1 instead of 2.
        for (server::Rows row =
                 file.query("SELECT id, realm, account, length(CAST(state AS BLOB)) FROM roles");
             row.next();) {
            const std::string kind = std::string(row.integer(2) != 0 ? "played" : "seeded") + " role, " +
                                     realmName(static_cast<server::RealmId>(row.integer(1)));
            kinds[kind].bytes.push_back(row.integer(3));
            kinds[kind].limit = server::kMostRoleBytes;
            if (row.integer(3) > largestBytes) largestBytes = row.integer(3), largest = row.text(0);
        }
        for (server::Rows row = file.query("SELECT realm, name, length(CAST(state AS BLOB)) FROM shared");
             row.next();) {
            // Without the realm in its name, a kind holds the documents of both servers together.
            const std::string kind = "shared " + row.text(1);
            kinds[kind].bytes.push_back(row.integer(2));
            kinds[kind].limit = server::kMostRecordBytes;
        }
        bool fits = true;
        std::cout << "record sizes in bytes (kind: count, median, max, limit, max of limit):\n";
        for (auto& [kind, sizes] : kinds) {
            std::ranges::sort(sizes.bytes);
            // A kind is created along with its first size, so there is always a last one, and
            // after the sort it is the largest. The median printed below is the upper of the
            // middle two when the count is even: index 2 of 4.
            const std::int64_t most = sizes.bytes.back();
            std::cout << "  " << kind << ": " << sizes.bytes.size() << ", "
                      << sizes.bytes[sizes.bytes.size() / 2] << ", " << most << ", " << sizes.limit << ", "
                      << 100.0 * most / sizes.limit << "%\n";
            // Half the limit already fails: of 1000 bytes, 499 pass and 500 do not.
            fits = fits && most < sizes.limit / 2;
        }
        // What takes the room in the largest role's record.
        server::Rows row = file.query(
            "SELECT key, length(CAST(value AS BLOB)) FROM roles, json_each(roles.state) "
            "WHERE roles.id = ? ORDER BY 2 DESC LIMIT 6",
            largest);
        std::cout << "  the largest role's record, " << largest << ", by member:";
        while (row.next()) std::cout << ' ' << row.text(0) << ' ' << row.integer(1);
        std::cout << std::endl;
        if (!fits) std::cout << "a record has grown past half its limit\n";
        return fits;
    }

    /// Every role and shared document read through the check of its shape, after the restart.
    bool readEverything() {
        int roles = 0;
        int unread = 0;
        std::map<int, std::vector<std::string>> documents;
        {
            // The block closes this connection before editRole() runs below. The ids are gathered
            // first, so that the query is finished before the roles are read.
            server::Database file(m_file);
            std::vector<std::string> ids;
            for (server::Rows row = file.query("SELECT id FROM roles"); row.next();)
                ids.push_back(row.text(0));
            for (server::Rows row = file.query("SELECT realm, name FROM shared"); row.next();)
                documents[static_cast<int>(row.integer(0))].push_back(row.text(1));
            for (const std::string& id : ids) {
                ++roles;
                try {
                    m_server->roleState(id);
                } catch (const std::exception& error) {
                    ++unread;
                    std::cout << "role " << id << " cannot be read: " << error.what() << '\n';
                }
            }
        }
        int shared = 0;
        for (const server::RealmId realm : kRealms) {
            for (const std::string& name : documents[realm]) {
                ++shared;
                try {
                    // The document is reached through a command, which needs a role, and the
                    // realm's first player lends his.
                    m_server->editRole(m_players[realm].front().id,
                                       [&](server::Command& command) { command.realm().shared(name); });
                } catch (const std::exception& error) {
                    ++unread;
                    std::cout << "the shared document " << name << " cannot be read: " << error.what()
                              << '\n';
                }
            }
        }
        std::cout << "read back through the check: " << roles << " roles, " << shared << " shared documents, "
                  << unread << " that cannot be read" << std::endl;
        return unread == 0;
    }

    struct Times {
        double login = 0;
        double world = 0;
        double synch = 0;
    };

    /// Medians in milliseconds of a newcomer's login, world line and synchData on `server`.
    Times timeNewcomer(server::LocalServer& server, server::RealmId realm, const std::string& account) {
        server::Caller caller(server.loginUrl());
        // This first login, which passes the name for a new role, is not timed. The index 9999
        // gives a name that no player has while a realm has fewer than 10000.
        caller.enter(account, kListIndex[realm - 1], nameOf(realm, 9999));
        const auto median = [&](const std::function<void()>& request) {
            std::vector<double> ms;
            for (int k = 0; k < kTimings; ++k) {
                // Moves the game's clock outside the measured span, which is real time.
                m_nowMs += kTurnMs;
                const auto start = std::chrono::steady_clock::now();
                request();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            std::ranges::sort(ms);
            // Index 7 of 15, so up to seven requests slowed by chance cannot set the result.
            return ms[ms.size() / 2];
        };
        Times times;
        times.login = median([&] { caller.enter(account, kListIndex[realm - 1]); });
        times.world = median([&] { caller.askGame({{"id", "world"}, {"sentence", "Timed"}}); });
        times.synch = median([&] { caller.askGame({{"id", "synchData"}}); });
        return times;
    }

    bool compareTimes() {
        bool quick = true;
        const std::filesystem::path newFolder = m_options.folder / "new";
        std::filesystem::create_directories(newFolder);
        for (const server::RealmId realm : kRealms) {
            // Account and role name are the same on both servers, so that like is compared with
            // like.
            const Times soaked = timeNewcomer(*m_server, realm, "newcomer-" + realmName(realm));
            Times fresh;
            {
                // Shares m_nowMs with the soaked server. It is given no fault or damage handler,
                // so only its times enter the verdict.
                server::LocalServer newServer(
                    server::ServerOptions{.dataFolder = m_options.dataFolder,
                                          .databaseFile = (newFolder / (realmName(realm) + ".db")).string(),
                                          .clock = [this] { return m_nowMs; },
                                          .seed = m_options.seed,
                                          .guidedFirstSteps = false});
                newServer.listen();
                fresh = timeNewcomer(newServer, realm, "newcomer-" + realmName(realm));
            }
            // A player who has played all along, whose record has grown with the soak.
            server::Caller veteran(m_server->loginUrl());
            // These times are only printed and do not enter quick. The game's clock is not moved
            // between the logins.
            std::vector<double> ms;
            for (int k = 0; k < kTimings; ++k) {
                const auto start = std::chrono::steady_clock::now();
                veteran.enter(m_players[realm].front().account, kListIndex[realm - 1]);
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            std::ranges::sort(ms);
            std::cout << realmName(realm) << " server, median ms (soaked / new): a newcomer's login "
                      << soaked.login << " / " << fresh.login << ", world " << soaked.world << " / "
                      << fresh.world << ", synchData " << soaked.synch << " / " << fresh.synch
                      << "; a soaked player's login " << ms[ms.size() / 2] << std::endl;
            // Each pair is the new server's time, then the soaked one's: against 3 ms, up to 3 x 2
            // + 5 = 11 ms passes. One slow pair on either realm fails the check.
            for (const auto& [was, is] :
                 {std::pair{fresh.login, soaked.login}, std::pair{fresh.world, soaked.world},
                  std::pair{fresh.synch, soaked.synch}})
                quick = quick && is <= was * kSlowerAtMost + kSlackMs;
        }
        if (!quick) std::cout << "the soaked server answers more slowly than a new one\n";
        return quick;
    }

    Options m_options;
    std::string m_file;
    std::mt19937_64 m_dice;
    server::Tables m_tables;
    std::int64_t m_nowMs;
    std::unique_ptr<server::LocalServer> m_server;
    std::map<server::RealmId, std::vector<Player>> m_players;
    std::map<server::RealmId, std::vector<std::string>> m_seeded;
    std::vector<std::string> m_faults;
    std::vector<std::string> m_damage;
    long m_requests = 0;
};

}  // namespace

// Returns 0 for a clean soak, and 1 for a failed one or one that ends in an exception, which is
// printed.
int run(const Options& options) {
    Options chosen = options;
    // Remembered before a folder is filled in, because only a folder chosen here is deleted at the
    // end; one that the caller named stays, with its database.
    const bool ownFolder = chosen.folder.empty();
    if (ownFolder) {
        chosen.folder = std::filesystem::temp_directory_path() /
                        ("keltra-soak-" + std::to_string(std::random_device{}()));
    }
    std::filesystem::create_directories(chosen.folder);
    int code = 1;
    try {
        // The temporary is destroyed within this statement, also when run() throws, so its server
        // is gone before the folder is removed.
        code = Soak(chosen).run();
    } catch (const std::exception& error) {
        std::cerr << "keltra-soak: " << error.what() << '\n';
    }
    if (ownFolder) std::filesystem::remove_all(chosen.folder);
    return code;
}

}  // namespace soak
