// The player is answered, soon and every time, while many other clients send the server whole requests as
// fast as it answers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "server/Command.h"
#include "server/LocalServer.h"
#include "tests/server/Caller.h"
#include "tests/server/OwnServer.h"

namespace server {
namespace {

using namespace protocol;
using namespace std::chrono;

/// More than the server keeps connections.
constexpr int kCrowd = 140;
/// The player's requests, a moment apart as a player's taps are.
constexpr int kPlayerRequests = 20;
constexpr auto kBetweenTaps = milliseconds(50);

/// Threads that each send a request as soon as the last one's reply is in, until the object goes.
class Flood {
public:
    Flood(int threads, const std::function<void(int thread)>& send) {
        for (int k = 0; k < threads; ++k) {
            m_threads.emplace_back([this, send, k] {
                while (!m_done) send(k);
            });
        }
        // Until every connection of the server holds a request.
        std::this_thread::sleep_for(milliseconds(500));
    }
    ~Flood() {
        m_done = true;
        m_threads.clear();
    }

private:
    std::atomic<bool> m_done = false;
    std::vector<std::jthread> m_threads;
};

/// Whether a reply is the server's own, rather than a connection cut off or closed.
bool isAnswer(const Json::Value& reply, const std::vector<int>& codes) {
    return reply.isObject() && std::ranges::count(codes, reply["ackMsgFlag"].asInt()) > 0;
}

struct PlayerTurns {
    steady_clock::duration slowest{};
    int served = 0;
};

/// Sends the player's requests; fails the test for any that is neither served nor told to ask again.
PlayerTurns playerTurns(Caller& player) {
    PlayerTurns turns;
    for (int k = 0; k < kPlayerRequests; ++k) {
        const auto start = steady_clock::now();
        const Json::Value reply = player.askGame({{"id", "synchData"}});
        turns.slowest = std::max(turns.slowest, steady_clock::now() - start);
        EXPECT_TRUE(isAnswer(reply, {ACK_OK, ACK_RETRY}))
            << "request " << k << ": " << reply.toStyledString();
        turns.served += reply["ackMsgFlag"] == ACK_OK;
        std::this_thread::sleep_for(kBetweenTaps);
    }
    return turns;
}

TEST_F(OwnServerTest, RequestsWithoutTheKeyTakeNoPlaceFromThePlayer) {
    Caller stranger = anne;
    stranger.serverKey.clear();
    const std::string guess = stranger.gameRequest({{"id", "synchData"}});
    const Flood flood(256, [&](int) { Caller::get(guess); });

    // A slow change holds the server, and the player's requests that wait for it hold every worker.
    constexpr auto kHeld = milliseconds(2000);
    std::vector<std::jthread> held;
    held.emplace_back(
        [&] { server.editRole(anne.roleId, [&](Command&) { std::this_thread::sleep_for(kHeld); }); });
    std::this_thread::sleep_for(milliseconds(100));
    for (int k = 1; k <= 5; ++k) {
        held.emplace_back([this, k] {
            Caller same = anne;
            same.counter += 100 * k;
            EXPECT_EQ(same.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_OK) << "held request " << k;
        });
    }
    std::this_thread::sleep_for(milliseconds(300));
    const auto start = steady_clock::now();
    EXPECT_EQ(Caller::get(guess)["ackMsgFlag"], ACK_BAD_TOKEN);
    // Well before the hold ends, however busy the machine is.
    EXPECT_LT(steady_clock::now() - start, kHeld / 2);
    held.clear();

    const PlayerTurns turns = playerTurns(anne);
    EXPECT_EQ(turns.served, kPlayerRequests);
    EXPECT_LT(turns.slowest, milliseconds(2000));
}

TEST(FloodTest, ClientsThatAskAtOnceLeaveThePlayerATurn) {
    LocalServer server({.dataFolder = engine::files::fullPath("datas"), .seed = 1});
    server.listen();
    std::vector<Caller> crowd;
    for (int k = 0; k < kCrowd; ++k) {
        crowd.emplace_back(server.loginUrl());
        const std::string name = "Crew" + std::to_string(k);
        ASSERT_EQ(crowd.back().enter(name, 0, name)["roleState"], ROLE_LOGGED_IN);
    }
    Caller anne(server.loginUrl());
    ASSERT_EQ(anne.enter("Anne", 0, "Anne")["roleState"], ROLE_LOGGED_IN);

    std::atomic<int> refused = 0;
    {
        const Flood flood(kCrowd, [&](int k) {
            // Only the server's "try again", to those that found no place.
            if (!isAnswer(crowd[k].askGame({{"id", "synchData"}}), {ACK_OK, ACK_RETRY})) ++refused;
        });
        // The crowd outnumbers the places, so that the player too may be told to ask again now and then,
        // which the game offers; it is never cut off.
        const PlayerTurns turns = playerTurns(anne);
        EXPECT_GT(turns.served, kPlayerRequests / 2);
        EXPECT_LT(turns.slowest, milliseconds(3000));
    }
    EXPECT_EQ(refused, 0);
}

TEST(FloodTest, AMadeUpNameForEveryRequestBuysNoTurnAheadOfThePlayer) {
    LocalServer server({.dataFolder = engine::files::fullPath("datas"), .seed = 1});
    server.listen();
    Caller anne(server.loginUrl());
    ASSERT_EQ(anne.enter("Anne", 0, "Anne")["roleState"], ROLE_LOGGED_IN);
    // Each of the crowd names a role of its own making in every request, which the server has never seen.
    std::vector<Caller> crowd(kCrowd, anne);
    std::vector<int> madeUp(kCrowd, 0);

    const Flood flood(kCrowd, [&](int k) {
        const std::string rid = std::to_string(1'000'000 * (k + 1) + ++madeUp[k]);
        Caller::get(crowd[k].gameRequest({{"id", "synchData"}, {"rid", rid}}));
    });
    const PlayerTurns turns = playerTurns(anne);
    EXPECT_GT(turns.served, kPlayerRequests / 2);
    EXPECT_LT(turns.slowest, milliseconds(3000));
}

}  // namespace
}  // namespace server
