// What the server checks before any rule runs, and what it guarantees around one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "server/LocalServer.h"
#include "server/Rules.h"
#include "tests/server/Caller.h"
#include "tests/server/Eventually.h"
#include "tests/server/OwnServer.h"
#include "tests/server/RawConnection.h"

namespace server {
namespace {

using namespace protocol;

/// Changes two roles and a shared document, and only then ends as the request asks.
void testTally(Command& command) {
    const auto raise = [](Json::Value& number) { number = number.asInt() + 1; };
    raise(command.state()["tally"]);
    command.reply()["tally"] = command.state()["tally"];
    raise(command.realm().shared("tally"));
    if (command.params().has("other")) {
        Role& other = command.realm().role(command.params().text("other"));
        raise(other.state["tally"]);
        Command::pushTo(other, SVREVT_REPORT);
    }
    command.reply()["echo"] = command.params().textOr("echo", "");

    switch (command.params().integerOr("ending", 0, 0, 4)) {
        case 1: refuse(ACK_CANNOT_AFFORD, "asked to");
        case 2: decline("fail", 1);
        case 3: command.state()["name"].asInt(); break;
        case 4: command.reply()["ballast"] = std::string(200'000, 'x'); break;
        default: break;
    }
}

const Commands kCommands{{"testTally", testTally}};
const SharedDocument kTally{"tally", [](const Json::Value& tally, Realm&, const Tables&) {
                                require(tally.isInt(), "the tally is no number");
                            }};

/// Where the server's hashes wait while a test holds them, so that it can see what is answered meanwhile.
class HashGate {
public:
    /// On the thread that is about to hash.
    void pass() {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        --m_waiting;
    }
    void hold() {
        const std::scoped_lock lock(m_mutex);
        m_open = false;
    }
    void release() {
        const std::scoped_lock lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    /// Whether `count` hashes wait at the gate before `patience` is out, which only a fault can reach.
    bool awaitHeld(int count, std::chrono::seconds patience) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, patience, [&] { return m_waiting >= count; });
    }
    int held() {
        const std::scoped_lock lock(m_mutex);
        return m_waiting;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_open = true;
};

class FrontDoorTest : public testing::Test {
protected:
    FrontDoorTest()
        : m_server({.dataFolder = engine::files::fullPath("datas"),
                    .clock = [this] { return m_nowMs.load(); },
                    .sleep = [this](std::int64_t ms) { m_nowMs += ms; },
                    .beforeHash = [this] { m_hashes.pass(); },
                    .seed = 1,
                    .onFault = [this](const std::string&) { ++m_faults; }}) {
        m_server.listen();
    }

    Caller player(const std::string& name) {
        Caller caller(m_server.loginUrl());
        EXPECT_EQ(caller.enter(name, 0, name)["roleState"], ROLE_LOGGED_IN);
        return caller;
    }

    std::atomic<std::int64_t> m_nowMs = 1'780'000'000'000;
    std::atomic<int> m_faults = 0;
    HashGate m_hashes;
    LocalServer m_server;
};

TEST_F(FrontDoorTest, ABadRequestGetsItsCodeAndChangesNothing) {
    Caller anne = player("Anne");
    const Caller jack = player("Jack");
    const Json::Value before = m_server.roleState(anne.roleId);
    const Json::Value otherBefore = m_server.roleState(jack.roleId);

    const std::pair<ParamMap, AckCode> cases[] = {
        {{{"token", "-1"}}, ACK_BAD_TOKEN},
        {{{"sessionID", "0"}}, ACK_BAD_SESSION},
        {{{"sessionID", jack.session}}, ACK_WRONG_ROLE},
        {{{"rid", jack.roleId}}, ACK_WRONG_ROLE},
        {{{"id", "login"}, {"type", "0"}, {"uid", jack.uid}}, ACK_BAD_SESSION},
        {{{"id", "login"}, {"type", "1"}, {"uid", anne.uid}, {"rName", "X"}, {"imgID", "5"}},
         ACK_BAD_PARAMETER},
        {{{"id", "scuttle"}}, ACK_UNKNOWN_COMMAND},
        {{{"ending", "1e3"}}, ACK_BAD_PARAMETER},
        {{{"ending", "99999999999"}}, ACK_BAD_PARAMETER},
        {{{"echo", "\xFF"}}, ACK_BAD_PARAMETER},
        {{{"other", "1 OR 1=1"}}, ACK_BAD_PARAMETER},
        {{{"other", jack.roleId}, {"ending", "1"}}, ACK_CANNOT_AFFORD},
        {{{"other", jack.roleId}, {"ending", "2"}}, ACK_OK},
        {{{"other", jack.roleId}, {"ending", "3"}}, ACK_SERVER_FAULT},
        {{{"other", jack.roleId}, {"ending", "4"}}, ACK_SERVER_FAULT},
    };
    for (auto [params, code] : cases) {
        params.emplace("id", "testTally");
        EXPECT_EQ(anne.askGame(params)["ackMsgFlag"], code) << buildQuery(params);
    }
    EXPECT_EQ(Caller::get(anne.gameRequest({{"id", "testTally"}}) + "&rid=7")["ackMsgFlag"],
              ACK_BAD_PARAMETER);
    EXPECT_EQ(Caller::get(anne.loginRequest({{"id", "getCode"}}) + "1")["ackMsgFlag"], ACK_BAD_PARAMETER);

    EXPECT_EQ(m_faults, 2);
    EXPECT_EQ(m_server.roleState(anne.roleId), before);
    EXPECT_EQ(m_server.roleState(jack.roleId), otherBefore);
    m_server.editRole(anne.roleId,
                      [](Command& command) { EXPECT_TRUE(command.realm().shared("tally").isNull()); });
}

TEST_F(FrontDoorTest, TheLoginServerChecksTokenCredentialsAndSession) {
    Caller anne = player("Anne");
    const Caller jack = player("Jack");
    std::string forged = anne.loginRequest({{"id", "getCode"}, {"uName", "anne@sea.org"}});
    forged.replace(forged.find("anne"), 4, "jack");
    EXPECT_EQ(Caller::get(forged)["ackMsgFlag"], ACK_BAD_TOKEN);
    EXPECT_EQ(anne.askLogin({{"id", "scuttle"}})["ackMsgFlag"], ACK_UNKNOWN_COMMAND);
    EXPECT_EQ(anne.askLogin({{"id", "login"}, {"account", "Jack"}, {"pfToken", "x"}})["accState"], 1);

    ParamMap bind{{"id", "regist"},        {"type", "1"},      {"uName", "anne@sea.org"},
                  {"passWord", "secret1"}, {"toID", jack.uid}, {"sessionID", anne.session}};
    EXPECT_EQ(anne.askLogin(bind)["ackMsgFlag"], ACK_BAD_SESSION);
    bind["toID"] = anne.uid;
    const std::string binding = anne.loginRequest(bind);
    EXPECT_EQ(Caller::get(binding)["accState"], ACCOUNT_OK);
    anne.askGame({{"id", "synchData"}});
    EXPECT_EQ(Caller::get(binding)["accState"], ACCOUNT_OK) << "a retry, after the game has gone on";
    EXPECT_EQ(anne.askLogin(bind)["accState"], ACCOUNT_NAME_TAKEN);
    EXPECT_EQ(anne.askLogin({{"id", "login"}, {"type", "1"}, {"uName", anne.uid}})["accState"], 1);

    const std::string newGuest = anne.loginRequest({{"id", "login"}, {"type", "1"}, {"uName", ""}});
    EXPECT_NE(Caller::get(newGuest)["uid"], Caller::get(newGuest)["uid"]);
}

TEST_F(FrontDoorTest, AnAccountNameShowsAllThatItHolds) {
    Caller anne(m_server.loginUrl());
    for (const char* name : {"anne\u200B@sea.org", "\u202Eanne@sea.org", "anne@sea\u00AD.org",
                             "anne@sea.org\n", "anne  b@sea.org"}) {
        const Json::Value reply =
            anne.askLogin({{"id", "regist"}, {"type", "0"}, {"uName", name}, {"passWord", "secret1"}});
        EXPECT_EQ(reply["accState"], ACCOUNT_BAD_NAME) << name;
    }
}

TEST_F(FrontDoorTest, AWrongPasswordPausesItsAccountLongerEachTime) {
    Caller anne(m_server.loginUrl());
    Caller jack(m_server.loginUrl());
    for (auto [caller, name] : {std::pair{&anne, "anne@sea.org"}, std::pair{&jack, "jack@sea.org"}}) {
        const ParamMap regist{{"id", "regist"}, {"type", "0"}, {"uName", name}, {"passWord", "secret1"}};
        ASSERT_EQ(caller->askLogin(regist)["accState"], ACCOUNT_OK);
    }
    // The reply, and how long of the server's clock the request waited for it.
    const auto ask = [this](Caller& caller, ParamMap params) {
        const std::int64_t startMs = m_nowMs;
        const Json::Value reply = caller.askLogin(std::move(params));
        return std::pair(reply, m_nowMs - startMs);
    };
    const auto login = [](const char* name, const char* password) {
        return ParamMap{{"id", "login"}, {"type", "2"}, {"uName", name}, {"passWord", password}};
    };
    const auto expectWait = [](std::int64_t waitedMs, std::int64_t pauseMs) {
        EXPECT_GE(waitedMs, pauseMs);
        EXPECT_LT(waitedMs, pauseMs + 100);
    };

    for (const std::int64_t pauseMs : {0, 1'000, 2'000, 4'000, 8'000, 10'000}) {
        const auto [reply, waitedMs] = ask(anne, login("anne@sea.org", "guess12"));
        EXPECT_EQ(reply["accState"], ACCOUNT_WRONG_CREDENTIALS);
        expectWait(waitedMs, pauseMs);
        const auto [other, otherWaitedMs] = ask(jack, login("jack@sea.org", "secret1"));
        EXPECT_EQ(other["accState"], ACCOUNT_OK);
        EXPECT_EQ(otherWaitedMs, 0) << "Another account is not held up.";
    }
    // The owner waits out the pause as well, and is let in.
    const auto [owners, ownerWaitedMs] = ask(anne, login("Anne@sea.org", "secret1"));
    EXPECT_EQ(owners["accState"], ACCOUNT_OK);
    expectWait(ownerWaitedMs, 10'000);

    // Until the pause after the next wrong one, the owner goes on at once; the right password forgets none of
    // the wrong ones, which may be a guesser's.
    const ParamMap change{
        {"id", "changePwd"}, {"uName", "anne@sea.org"}, {"oldPwd", "secret1"}, {"newPwd", "x2345678"}};
    const auto [changeReply, changeWaitedMs] = ask(anne, change);
    EXPECT_EQ(changeReply["accState"], ACCOUNT_OK);
    EXPECT_EQ(changeWaitedMs, 0);
    EXPECT_EQ(ask(anne, login("anne@sea.org", "secret1")).first["accState"], ACCOUNT_WRONG_CREDENTIALS);
    const auto [changed, changedWaitedMs] = ask(anne, login("anne@sea.org", "x2345678"));
    EXPECT_EQ(changed["accState"], ACCOUNT_OK);
    expectWait(changedWaitedMs, 10'000);
    // Wrong passwords of long ago are forgotten.
    m_nowMs += 15 * 60'000;
    EXPECT_EQ(ask(anne, login("anne@sea.org", "secret1")).first["accState"], ACCOUNT_WRONG_CREDENTIALS);
    expectWait(ask(anne, login("anne@sea.org", "x2345678")).second, 1'000);
}

TEST_F(FrontDoorTest, HashingPasswordsHoldsBackNoOtherRequest) {
    Caller anne = player("Anne");
    // Each login checks its password, and more of them come than are checked at once.
    const auto nameOf = [](int k) { return "crew" + std::to_string(k) + "@sea.org"; };
    for (int k = 0; k < 4; ++k) {
        const Json::Value reply =
            anne.askLogin({{"id", "regist"}, {"type", "0"}, {"uName", nameOf(k)}, {"passWord", "secret1"}});
        ASSERT_EQ(reply["accState"], ACCOUNT_OK);
    }
    m_hashes.hold();
    std::vector<std::jthread> crew;
    for (int k = 0; k < 4; ++k) {
        crew.emplace_back([this, name = nameOf(k)] {
            Caller(m_server.loginUrl())
                .askLogin({{"id", "login"}, {"type", "2"}, {"uName", name}, {"passWord", "secret1"}});
        });
    }
    // Every hash that is made at once is under way, and the other logins wait for theirs.
    ASSERT_TRUE(m_hashes.awaitHeld(2, std::chrono::seconds(60)));

    // The player's requests are answered while the hashes are held: they waited for none of them. Should they
    // wait, they would be answered only once the hashes go on, which the deadline lets them do.
    auto answered = std::async(std::launch::async, [&anne] {
        int served = 0;
        for (int k = 0; k < 11; ++k) served += anne.askGame({{"id", "synchData"}})["ackMsgFlag"] == ACK_OK;
        return served;
    });
    const bool whileHeld = answered.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(whileHeld) << "the player's requests waited for the hashes";
    EXPECT_EQ(m_hashes.held(), 2);
    m_hashes.release();
    EXPECT_EQ(answered.get(), 11);
}

TEST_F(FrontDoorTest, AccountsAreRegisteredTwentyAtOnceAndThenOneEveryThreeSecondsBesideAnyGuests) {
    Caller anne(m_server.loginUrl());
    const ParamMap newGuest{{"id", "login"}, {"type", "1"}, {"uName", ""}};
    const auto regist = [&](const std::string& name) {
        return anne.askLogin({{"id", "regist"}, {"type", "0"}, {"uName", name}, {"passWord", "secret1"}});
    };
    // Guests made in a loop leave new players theirs, and the registrations too.
    for (int k = 0; k < 40; ++k) ASSERT_TRUE(anne.askLogin(newGuest).isMember("uid")) << k;
    for (int k = 0; k < 19; ++k)
        ASSERT_EQ(regist("crew" + std::to_string(k) + "@sea.org")["accState"], ACCOUNT_OK) << k;
    EXPECT_EQ(regist("anne@sea.org")["accState"], ACCOUNT_OK);
    EXPECT_EQ(regist("jack@sea.org")["ackMsgFlag"], ACK_RETRY);
    EXPECT_TRUE(anne.askLogin(newGuest).isMember("uid"));
    // What needs no new account goes on.
    EXPECT_EQ(regist("anne@sea.org")["accState"], ACCOUNT_NAME_TAKEN);
    EXPECT_EQ(
        anne.askLogin(
            {{"id", "login"}, {"type", "2"}, {"uName", "anne@sea.org"}, {"passWord", "secret1"}})["accState"],
        ACCOUNT_OK);
    m_nowMs += 3'000;
    EXPECT_EQ(regist("jack@sea.org")["accState"], ACCOUNT_OK);
    EXPECT_EQ(regist("mira@sea.org")["ackMsgFlag"], ACK_RETRY);
}

TEST_F(FrontDoorTest, ARepeatedRequestIsAnsweredButNotAppliedAgain) {
    Caller anne = player("Anne");
    const int counterAtLogin = anne.counter;
    const std::string first = anne.gameRequest({{"id", "testTally"}, {"echo", "who? me?"}});
    const Json::Value reply = Caller::get(first);
    EXPECT_EQ(reply["echo"], "who? me?");
    EXPECT_EQ(anne.askGame({{"id", "testTally"}})["tally"], 2);
    EXPECT_EQ(Caller::get(first), reply);
    EXPECT_EQ(m_server.roleState(anne.roleId)["tally"], 2);

    // After a declined retry the client counts from the start, so its first URL is a new request.
    anne.counter = counterAtLogin - 1;
    anne.askGame({{"id", "login"}, {"type", "0"}, {"uid", anne.uid}});
    EXPECT_EQ(Caller::get(first)["tally"], 3);
}

TEST_F(FrontDoorTest, AnEventForAnotherRoleComesOnceWithItsNextReply) {
    Caller anne = player("Anne");
    Caller jack = player("Jack");
    const auto reports = [](const Json::Value& reply) {
        const Json::Value& events = reply["svrEvtLst"];
        return std::count_if(events.begin(), events.end(),
                             [](auto& event) { return event["eType"] == SVREVT_REPORT; });
    };
    EXPECT_EQ(reports(anne.askGame({{"id", "testTally"}, {"other", jack.roleId}})), 0);
    EXPECT_EQ(reports(jack.askGame({{"id", "testTally"}})), 1);
    EXPECT_EQ(reports(jack.askGame({{"id", "testTally"}})), 0);
}

TEST_F(FrontDoorTest, RolesAreCreatedOnceAndDeletedAtMostEveryTenDays) {
    player("Jack");
    Caller anne(m_server.loginUrl());
    EXPECT_EQ(anne.enter("Anne", 0)["roleState"], ROLE_MISSING);
    // A name taken before hidden characters were refused still keeps its look-alikes away.
    const Caller mary = player("Mary");
    m_server.editRole(mary.roleId, [](Command& command) { command.state()["name"] = "Bo\u200Bnny"; });
    for (const char* name : {"jack", "Anne Bonny", "SixteenBytesLong", "Jack\u200B", "\u202EAnne", "bonny"}) {
        EXPECT_EQ(anne.enter("Anne", 0, name)["roleState"], ROLE_REFUSED) << name;
    }
    const Json::Value id = anne.enter("Anne", 0, "Anne")["rid"];
    EXPECT_EQ(anne.enter("Anne", 0, "Anne")["rid"], id) << "a retry";

    const std::string deletion = anne.gameRequest({{"id", "deleteRole"}});
    EXPECT_EQ(Caller::get(deletion)["delSucc"], 1);
    EXPECT_EQ(Caller::get(deletion)["delSucc"], 1) << "a retry";
    EXPECT_EQ(anne.askGame({{"id", "checkBind"}})["ackMsgFlag"], ACK_WRONG_ROLE);

    constexpr int kDay = 24 * 60 * 60;
    EXPECT_EQ(anne.enter("Anne", 1)["level"], kReadyRoleLevel);
    m_nowMs += 9 * kDay * std::int64_t{1000};
    EXPECT_EQ(anne.askGame({{"id", "deleteRole"}})["lastSec"], kDay - 1);
    m_nowMs += kDay * std::int64_t{1000};
    EXPECT_EQ(anne.askGame({{"id", "deleteRole"}})["delSucc"], 1);
}

TEST_F(FrontDoorTest, AGuestLoginOpensGuestAccountsOnly) {
    const Caller jack = player("Jack");
    Caller guest(m_server.loginUrl());
    const Json::Value created = guest.askLogin({{"id", "login"}, {"type", "1"}, {"uName", ""}});
    ASSERT_EQ(created["accState"], ACCOUNT_OK);
    EXPECT_EQ(guest.askLogin({{"id", "login"}, {"type", "1"}, {"uName", created["uid"].asString()}})["uid"],
              created["uid"]);
    const Json::Value platform = guest.askLogin({{"id", "login"}, {"type", "1"}, {"uName", jack.uid}});
    EXPECT_EQ(platform["accState"], ACCOUNT_WRONG_CREDENTIALS);
    EXPECT_FALSE(platform.isMember("sid"));
}

TEST_F(FrontDoorTest, OnlyRequestsForLoopbackAndThisPortAreAnswered) {
    Caller anne = player("Anne");
    const int port = portOf(anne.gameUrl);
    const auto status = [&](const std::string& hostLine) {
        RawConnection connection(port);
        connection.send("GET " + anne.gameRequest({{"id", "synchData"}}).substr(anne.gameUrl.size() - 3) +
                        " HTTP/1.1\r\n" + hostLine + "\r\n");
        return connection.statusLine();
    };
    const std::string here = std::to_string(port);
    for (const std::string& host :
         {"127.0.0.1:" + here, "localhost:" + here, "LocalHost:" + here, "[::1]:" + here}) {
        EXPECT_EQ(status("Host: " + host + "\r\n"), "HTTP/1.1 200 OK") << host;
    }
    for (const std::string& host :
         {"keltra.example:" + here, std::string("127.0.0.1"), "127.0.0.1:" + std::to_string(port + 1),
          "127.0.0.2:" + here, "localhost.example:" + here, "x127.0.0.1:" + here}) {
        EXPECT_EQ(status("Host: " + host + "\r\n"), "HTTP/1.1 403 Forbidden") << host;
    }
    EXPECT_EQ(status(""), "HTTP/1.1 403 Forbidden") << "no Host at all";

    // The library reads no headers after a request line with a second "?", so nothing shows whom such a
    // request was addressed to.
    RawConnection connection(port);
    connection.send("GET /g?echo=who?%20me?&id=synchData HTTP/1.1\r\nHost: keltra.example:" + here +
                    "\r\n\r\n");
    EXPECT_EQ(connection.statusLine(), "HTTP/1.1 400 Bad Request");
}

/// A server that closes no connection for waiting for its request until long after any test is over.
std::unique_ptr<LocalServer> patientServer() {
    auto server = std::make_unique<LocalServer>(ServerOptions{.dataFolder = engine::files::fullPath("datas"),
                                                              .seed = 1,
                                                              .requestDeadline = std::chrono::minutes(10)});
    server->listen();
    return server;
}

/// The connections that came before it have been accepted, and what they sent read, once the server has
/// answered a request of a new connection.
void expectAllRead(int port) {
    RawConnection probe(port);
    probe.send("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n");
    EXPECT_TRUE(probe.statusLine().starts_with("HTTP/1.1 "));
}

TEST_F(FrontDoorTest, ConnectionsWithoutARequestDoNotHoldBackThePlayer) {
    using namespace std::chrono;
    // Its crowd would hold back, for ten minutes, a server that waited for them.
    const std::unique_ptr<LocalServer> server = patientServer();
    const int port = portOf(server->loginUrl());
    const auto silent = [&] {
        auto idle = std::make_shared<std::vector<std::unique_ptr<RawConnection>>>();
        for (int k = 0; k < 300; ++k) {
            idle->push_back(std::make_unique<RawConnection>(port));
            idle->back()->send("GET /l?id=synchData HTTP/1.1\r\n");
        }
        return idle;
    };
    const auto dripping = [&] { return std::make_shared<Drip>(port, 40, milliseconds(1000)); };
    const std::tuple<const char*, std::function<std::shared_ptr<void>()>, const char*> crowds[] = {
        {"300 idle", silent, "Anne"},
        {"40 dripping", dripping, "Jack"},
    };
    for (const auto& [crowd, gather, name] : crowds) {
        // Before the crowd, so that on a failure the crowd goes first and lets the login end.
        std::future<Json::Value> entered;
        const std::shared_ptr<void> others = gather();
        entered = std::async(std::launch::async,
                             [&server, name] { return Caller(server->loginUrl()).enter(name, 0, name); });
        ASSERT_EQ(entered.wait_for(minutes(1)), std::future_status::ready)
            << crowd << " held the player back";
        EXPECT_EQ(entered.get()["roleState"], ROLE_LOGGED_IN) << crowd;
    }

    // Bytes that keep coming keep no connection open past the deadline for its request.
    Drip drip(portOf(m_server.loginUrl()), 1, milliseconds(500));
    EXPECT_TRUE(drip.connection(0).awaitClose());
}

TEST_F(FrontDoorTest, ARequestThatKeepsComingIsNotClosedToMakeRoomForStalledOnes) {
    // More than the server keeps connections, with the player's among them, on a server that closes none of
    // them for its deadline however slowly this goes.
    constexpr int kPlaces = 128;
    const std::unique_ptr<LocalServer> server = patientServer();
    const int port = portOf(server->loginUrl());
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    Caller anne(server->loginUrl());
    const std::string url = anne.loginRequest({{"id", "login"}, {"type", "1"}, {"uName", ""}});
    const std::string head = "GET " + url.substr(url.find("/l?")) + " HTTP/1.1\r\n";
    const auto stall = [&](std::vector<std::unique_ptr<RawConnection>>& connections) {
        connections.push_back(std::make_unique<RawConnection>(port));
        connections.back()->send(head);
    };
    // A whole request in a place of its own: once it is answered, the server has read all that came before.
    const auto expectAllRead = [&] {
        RawConnection whole(port);
        whole.send(head + host + "\r\n");
        EXPECT_EQ(whole.statusLine(), "HTTP/1.1 200 OK");
    };

    // The player's request comes in parts, and between them others connect, send half a request and send no
    // more, until nearly every place is taken.
    RawConnection player(port);
    player.send(head);
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int k = 0; k < kPlaces - 4; ++k) stall(stalled);
    expectAllRead();
    player.send(host);
    expectAllRead();
    // More than the places left, for which the server closes those still read that have sent nothing for
    // longest: the ones that stalled first, rather than the player's, which came before them.
    for (int k = 0; k < 5; ++k) stall(stalled);
    EXPECT_TRUE(stalled.front()->awaitClose());

    player.send("\r\n");
    EXPECT_EQ(player.statusLine(), "HTTP/1.1 200 OK");
}

TEST_F(FrontDoorTest, AServerGoesAtOnceWhateverItsConnectionsDo) {
    std::unique_ptr<LocalServer> server = patientServer();
    const int port = portOf(server->loginUrl());
    // Before the connections, so that on a failure they go first and let the server go.
    std::future<void> gone;
    const Drip drip(port, 1, std::chrono::milliseconds(500));
    RawConnection idle(port);
    expectAllRead(port);
    // Neither would be closed for ten minutes.
    gone = std::async(std::launch::async, [&server] { server.reset(); });
    ASSERT_EQ(gone.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_TRUE(idle.awaitClose());
}

TEST_F(FrontDoorTest, GuessingSessionsSoonStopsBeingAnswered) {
    Caller anne = player("Anne");
    int wrong = 0;
    for (int guess = 1; guess <= 20; ++guess) {
        wrong += anne.askGame({{"id", "synchData"}, {"sessionID", std::to_string(guess)}})["ackMsgFlag"] ==
                 ACK_BAD_SESSION;
    }
    EXPECT_EQ(wrong, 20);
    // From here on not even a right session is looked up, or the next guess could find one.
    EXPECT_EQ(anne.askGame({{"id", "synchData"}, {"sessionID", "21"}})["ackMsgFlag"], ACK_RETRY);
    EXPECT_EQ(anne.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_RETRY);
    m_nowMs += 3'000;
    EXPECT_EQ(anne.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_OK);
    EXPECT_EQ(anne.askGame({{"id", "synchData"}, {"sessionID", "22"}})["ackMsgFlag"], ACK_BAD_SESSION);
    EXPECT_EQ(anne.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_RETRY);
}

/// Clients that each send a request after another until the crowd goes.
class Crowd {
public:
    using Ask = std::function<void(Caller& caller, int client, int round)>;

    Crowd(const std::string& loginUrl, int clients, const Ask& ask) {
        for (int client = 0; client < clients; ++client) {
            m_clients.emplace_back([this, loginUrl, client, ask] {
                Caller caller(loginUrl);
                for (int round = 0; !m_done; ++round) ask(caller, client, round);
            });
        }
    }
    ~Crowd() {
        m_done = true;
        for (std::thread& client : m_clients) client.join();
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

private:
    std::atomic<bool> m_done = false;
    std::vector<std::thread> m_clients;
};

TEST(CrowdedLoginTest, TheOwnerLogsInWhileOthersRegisterItsNameOrGuessItsPassword) {
    using namespace std::chrono;
    LocalServer server({.dataFolder = engine::files::fullPath("datas"), .seed = 1});
    server.listen();
    const std::string owner = "owner@sea.org";
    const auto regist = [](Caller& caller, const std::string& name) {
        return caller.askLogin({{"id", "regist"}, {"type", "0"}, {"uName", name}, {"passWord", "secret1"}});
    };
    const auto login = [&](Caller& caller, const std::string& password) {
        return caller.askLogin({{"id", "login"}, {"type", "2"}, {"uName", owner}, {"passWord", password}});
    };
    Caller setup(server.loginUrl());
    ASSERT_EQ(regist(setup, owner)["accState"], ACCOUNT_OK);
    // Its requests count up as the game's do, so that none is answered as a repeat of one before. The server
    // refuses a login that it would keep waiting for longer than the game waits for its reply, so one that is
    // let in came in time.
    Caller ownersGame(server.loginUrl());
    const auto ownerLogsIn = [&] {
        const Json::Value reply = login(ownersGame, "secret1");
        return reply["accState"] == ACCOUNT_OK && reply.isMember("sid");
    };

    for (const bool newNames : {false, true}) {
        const Crowd registrars(server.loginUrl(), 8, [&](Caller& caller, int client, int round) {
            const std::string crew =
                "crew" + std::to_string(client) + "-" + std::to_string(round) + "@sea.org";
            regist(caller, newNames ? crew : owner);
        });
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(ownerLogsIn()) << (newNames ? "new names, " : "its name, ") << k;
    }

    std::atomic<int> checked = 0;
    const auto start = steady_clock::now();
    {
        const Crowd guesser(server.loginUrl(), 1, [&](Caller& caller, int, int round) {
            checked +=
                login(caller, "guess" + std::to_string(round))["accState"] == ACCOUNT_WRONG_CREDENTIALS;
        });
        // Until the pauses are at their longest.
        ASSERT_TRUE(eventually([&] { return checked >= 5; }));
        for (int k = 0; k < 2; ++k) EXPECT_TRUE(ownerLogsIn()) << "beside a guesser, " << k;
    }
    // After a few short pauses, one guess in ten seconds.
    const auto guessing = duration_cast<seconds>(steady_clock::now() - start);
    EXPECT_LE(checked, 5 + guessing.count() / 10) << "in " << guessing.count() << " s";
}

TEST(CrowdedLoginTest, TheOwnerLogsInWhileACrowdPlaysAndAnotherNamesItsAccount) {
    using namespace std::chrono;
    LocalServer server({.dataFolder = engine::files::fullPath("datas"), .seed = 1});
    server.listen();
    const std::string owner = "owner@sea.org";
    Caller ownersGame(server.loginUrl());
    ASSERT_EQ(ownersGame.askLogin(
                  {{"id", "regist"}, {"type", "0"}, {"uName", owner}, {"passWord", "secret1"}})["accState"],
              ACCOUNT_OK);
    // Players who keep the workers busy, each a client of its own.
    constexpr int kPlayers = 100;
    std::vector<Caller> players;
    for (int k = 0; k < kPlayers; ++k) {
        players.emplace_back(server.loginUrl());
        const std::string name = "Crew" + std::to_string(k);
        ASSERT_EQ(players.back().enter(name, 0, name)["roleState"], ROLE_LOGGED_IN);
    }
    std::atomic<bool> done = false;
    std::atomic<int> playingNow = 0;
    std::vector<std::jthread> playing;
    for (int k = 0; k < kPlayers; ++k) {
        playing.emplace_back([&, k] {
            for (bool first = true; !done; first = false) {
                players[k].askGame({{"id", "synchData"}});
                playingNow += first;
            }
        });
    }
    // And one who names the owner's account in login after login from many connections, refused for their
    // token before any password is checked.
    std::atomic<int> guessingNow = 0;
    const Crowd guesser(server.loginUrl(), 40, [&](Caller& caller, int, int round) {
        const std::string signedUrl = caller.loginRequest({{"id", "login"},
                                                           {"type", "2"},
                                                           {"uName", owner},
                                                           {"passWord", "guess" + std::to_string(round)}});
        Caller::get(signedUrl.substr(0, signedUrl.rfind("&token=")) + "&token=1");
        guessingNow += round == 0;
    });
    // Until every player and every connection of the guesser has been answered once, and asks again.
    ASSERT_TRUE(eventually([&] { return playingNow == kPlayers && guessingNow == 40; }));
    int served = 0;
    for (int login = 0; login < 5; ++login) {
        served +=
            ownersGame.askLogin(
                {{"id", "login"}, {"type", "2"}, {"uName", owner}, {"passWord", "secret1"}})["accState"] ==
            ACCOUNT_OK;
    }
    EXPECT_GE(served, 4);
    done = true;
}

TEST(CrowdedLoginTest, AnAccountThatNobodyGuessesLogsInWhileOthersAre) {
    using namespace std::chrono;
    LocalServer server({.dataFolder = engine::files::fullPath("datas"), .seed = 1});
    server.listen();
    const auto login = [](Caller& caller, const std::string& name, const std::string& password) {
        return caller.askLogin({{"id", "login"}, {"type", "2"}, {"uName", name}, {"passWord", password}});
    };
    Caller anne(server.loginUrl());
    for (const char* name : {"owner1@sea.org", "owner2@sea.org", "anne@sea.org"}) {
        ASSERT_EQ(
            anne.askLogin(
                {{"id", "regist"}, {"type", "0"}, {"uName", name}, {"passWord", "secret1"}})["accState"],
            ACCOUNT_OK);
    }
    {
        // Two connections for each of two accounts, whose checks wait for their pauses.
        std::atomic<int> wrong[2] = {0, 0};
        const Crowd guessers(server.loginUrl(), 4, [&](Caller& caller, int client, int round) {
            const Json::Value reply = login(caller, client % 2 ? "owner1@sea.org" : "owner2@sea.org",
                                            "guess" + std::to_string(round));
            wrong[client % 2] += reply["accState"] == ACCOUNT_WRONG_CREDENTIALS;
        });
        // Until both accounts pause for two seconds and more after their wrong passwords, so that the checks
        // that come next wait.
        ASSERT_TRUE(eventually([&] { return wrong[0] >= 2 && wrong[1] >= 2; }));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(login(anne, "anne@sea.org", "secret1")["accState"], ACCOUNT_OK) << k;
    }
}

TEST_F(OwnServerTest, GuessesWithoutTheKeyCostThePlayerNothing) {
    Caller stranger = anne;
    for (const std::string key : {"", "k3Y", "k3y0"}) {
        stranger.serverKey = key;
        EXPECT_EQ(stranger.askLogin({{"id", "login"}, {"type", "1"}, {"uName", ""}})["ackMsgFlag"],
                  ACK_BAD_TOKEN);
        for (int guess = 1; guess <= 20; ++guess) {
            const Json::Value reply =
                stranger.askGame({{"id", "synchData"}, {"sessionID", std::to_string(guess)}});
            ASSERT_EQ(reply["ackMsgFlag"], ACK_BAD_TOKEN);
        }
        EXPECT_EQ(stranger.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_BAD_TOKEN);
    }
    EXPECT_EQ(anne.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_OK);
    EXPECT_EQ(anne.askGame({{"id", "synchData"}, {"sessionID", "21"}})["ackMsgFlag"], ACK_BAD_SESSION);
}

TEST_F(FrontDoorTest, APortInUseIsReported) {
    const std::string url = m_server.loginUrl();
    LocalServer second({.dataFolder = engine::files::fullPath("datas")});
    EXPECT_THROW(second.listen(std::stoi(url.substr(url.rfind(':') + 1))), std::runtime_error);
}

}  // namespace
}  // namespace server
