// The player is answered, soon and every time, while many other clients send the server whole requests as
// fast as it answers them.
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
#include "protocol/Codes.h"
#include "server/Command.h"
#include "server/LocalServer.h"
#include "tests/server/Caller.h"
#include "tests/server/Eventually.h"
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

/// Threads that each send a request as soon as the last one's reply is in, until the object goes. `send`
/// tells whether the server served the request.
class Flood {
public:
    Flood(int threads, const std::function<bool(int thread)>& send) : m_count(threads) {
        for (int k = 0; k < threads; ++k) {
            m_threads.emplace_back([this, send, k] {
                for (bool first = true; !m_done; first = false) {
                    m_served += send(k) ? 1 : 0;
                    m_started += first;
                }
            });
        }
    }
    ~Flood() {
        m_done = true;
        m_threads.clear();
    }

    /// Returns once every thread has had an answer and sent its next request, so that every connection of the
    /// server holds one; fails the test when that does not come.
    void awaitEveryone() const {
        EXPECT_TRUE(eventually([this] { return m_started == m_count; }));
    }

    /// The requests of the flood that the server has served so far.
    long served() const { return m_served; }

private:
    const int m_count;
    std::atomic<bool> m_done = false;
    std::atomic<int> m_started = 0;
    std::atomic<long> m_served = 0;
    std::vector<std::jthread> m_threads;
};

/// Whether a reply is the server's own, rather than a connection cut off or closed.
bool isAnswer(const Json::Value& reply, const std::vector<int>& codes) {
    return reply.isObject() && std::ranges::count(codes, reply["ackMsgFlag"].asInt()) > 0;
}

/// Whether a request had its turn at a worker: answered, and not told to ask again.
bool hadTurn(const Json::Value& reply) {
    return reply.isObject() && reply["ackMsgFlag"] != ACK_RETRY;
}

struct PlayerTurns {
    /// The most requests of the flood that were served while one of the player's waited.
    long mostServedMeanwhile = 0;
    int served = 0;
};

/// Sends the player's requests; fails the test for any that is neither served nor told to ask again.
PlayerTurns playerTurns(Caller& player, const Flood& flood) {
    PlayerTurns turns;
    for (int k = 0; k < kPlayerRequests; ++k) {
        const long before = flood.served();
        const Json::Value reply = player.askGame({{"id", "synchData"}});
        turns.mostServedMeanwhile = std::max(turns.mostServedMeanwhile, flood.served() - before);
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
    const Flood flood(256, [&](int) {
        Caller::get(guess);
        return false;
    });
    flood.awaitEveryone();

    // A change that the test holds holds the server, and the player's requests that wait for it hold every
    // worker.
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    const auto release = [&] {
        const std::scoped_lock lock(mutex);
        released = true;
        changed.notify_all();
    };
    std::vector<std::jthread> held;
    held.emplace_back([&] {
        server.editRole(anne.roleId, [&](Command&) {
            std::unique_lock lock(mutex);
            holding = true;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
        });
    });
    bool isHolding = false;
    {
        std::unique_lock lock(mutex);
        isHolding = changed.wait_for(lock, minutes(1), [&] { return holding; });
    }
    if (!isHolding) {
        release();
        FAIL() << "the change never began";
    }
    for (int k = 1; k <= 5; ++k) {
        held.emplace_back([this, k] {
            Caller same = anne;
            same.counter += 100 * k;
            EXPECT_EQ(same.askGame({{"id", "synchData"}})["ackMsgFlag"], ACK_OK) << "held request " << k;
        });
    }
    // Time for them to take the workers. The stranger is answered however far they have come: while the
    // change is held, and so without a worker.
    std::this_thread::sleep_for(milliseconds(300));
    auto strangersReply = std::async(std::launch::async, [&] { return Caller::get(guess)["ackMsgFlag"]; });
    const bool answeredWhileHeld = strangersReply.wait_for(minutes(1)) == std::future_status::ready;
    release();
    EXPECT_TRUE(answeredWhileHeld) << "the stranger waited for the held change";
    EXPECT_EQ(strangersReply.get(), ACK_BAD_TOKEN);
    held.clear();

    EXPECT_EQ(playerTurns(anne, flood).served, kPlayerRequests);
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
            const Json::Value reply = crowd[k].askGame({{"id", "synchData"}});
            // Only the server's "try again", to those that found no place.
            if (!isAnswer(reply, {ACK_OK, ACK_RETRY})) ++refused;
            return hadTurn(reply);
        });
        flood.awaitEveryone();
        // The crowd outnumbers the places, so that the player too may be told to ask again now and then,
        // which the game offers; it is never cut off, and waits for about one request of each of the others
        // at most, never for two rounds of them.
        const PlayerTurns turns = playerTurns(anne, flood);
        EXPECT_GT(turns.served, kPlayerRequests / 2);
        EXPECT_LT(turns.mostServedMeanwhile, 2 * kCrowd);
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
        return hadTurn(Caller::get(crowd[k].gameRequest({{"id", "synchData"}, {"rid", rid}})));
    });
    flood.awaitEveryone();
    const PlayerTurns turns = playerTurns(anne, flood);
    EXPECT_GT(turns.served, kPlayerRequests / 2);
    EXPECT_LT(turns.mostServedMeanwhile, 2 * kCrowd);
}

}  // namespace
}  // namespace server
