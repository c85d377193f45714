// The worker thread, under ThreadSanitizer.
#include "Classes/network/RequestQueue.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/network/CurlTransport.h"
#include "engine/base/Clock.h"
#include "tests/support/StubServer.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using engine::Clock;

class RequestQueueTest : public testing::Test {
protected:
    void SetUp() override { Clock::useRealTime(); }

    void send(const std::string& url, engine::Trackable& sender) {
        m_queue.push(std::make_unique<TRequestData>(url, ReplyCallback(&sender, [] {}), nullptr));
    }

    /// The worker has taken every task, and may still be at the last.
    void waitUntilTaken() {
        while (!m_queue.pendingUrls().empty()) std::this_thread::yield();
    }

    std::chrono::steady_clock::duration timeToStop() {
        const auto start = std::chrono::steady_clock::now();
        m_queue.stop();
        return std::chrono::steady_clock::now() - start;
    }

    /// Far longer than any test, so that nothing but a stop ends a transfer that the server never answers.
    static constexpr auto kTransferTimeout = 10min;

    engine::Trackable m_sender;
    RequestQueue m_queue{std::make_unique<CurlTransport>(kTransferTimeout)};
};

TEST_F(RequestQueueTest, EveryTaskComesBackInOrderWhileOthersAreAbortedAndRetried) {
    constexpr int kRequests = 200;
    Clock::useSteppedTime(0);
    const StubServer sound(200, "reply");
    const StubServer broken(500, "");
    engine::Trackable quitter;
    ASSERT_TRUE(m_queue.start());
    ASSERT_TRUE(m_queue.start());

    send(broken.url(), m_sender);
    int retries = 0;
    for (int sent = 0, received = 0; received < kRequests;) {
        if (sent < kRequests) {
            send(sound.url() + std::to_string(sent++), m_sender);
            send(sound.url(), quitter);
            m_queue.abort(&quitter);
        }
        if (const auto task = m_queue.popDone(); task && task->isFor(&m_sender)) {
            ASSERT_EQ(task->url(), sound.url() + std::to_string(received++));
        }
        if (auto task = m_queue.popFailed()) {
            ASSERT_EQ(task->url(), broken.url());
            m_queue.push(std::move(task));
            ++retries;
        }
    }
    m_queue.stop();
    EXPECT_GT(retries, 0);
    EXPECT_GE(Clock::skippedSleep(), kRequests) << "The worker pauses a second after each request.";
}

TEST_F(RequestQueueTest, StoppingLeavesWaitingRequestsUnsent) {
    const StubServer sound(200, "reply");
    for (int i = 0; i < 30; ++i) send(sound.url(), m_sender);
    ASSERT_TRUE(m_queue.start());
    while (!m_queue.popDone()) std::this_thread::yield();
    m_queue.stop();
    EXPECT_FALSE(m_queue.pendingUrls().empty());
}

TEST_F(RequestQueueTest, StoppingCutsATransferShort) {
    const StubServer silent(StubServer::kNeverAnswers, "");
    send(silent.url(), m_sender);
    ASSERT_TRUE(m_queue.start());
    waitUntilTaken();
    // Whether the transfer has begun or is about to, only the stop can end it before its time-out.
    EXPECT_LT(timeToStop(), kTransferTimeout / 2);
    EXPECT_TRUE(m_queue.popFailed());
}

}  // namespace
}  // namespace net
