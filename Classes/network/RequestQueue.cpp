/*
 * Moves tasks from the pending pool through the transport into the done or failed pool, one at a
 * time. The worker thread runs this loop by itself; after takeOver there is no worker, and tasks
 * advance only when performNext is called.
 */
#include "Classes/network/RequestQueue.h"

#include <system_error>

#include "engine/base/Clock.h"

namespace net {
namespace {

/// Servers may rely on getting no more than one request a second from a client.
constexpr double kPauseSeconds = 1;

}  // namespace

bool RequestQueue::start() try {
    if (!m_takenOver && !m_worker.joinable()) {
        m_worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    return true;
} catch (const std::system_error&) {
    return false;
}

std::vector<RequestQueue::Aborted> RequestQueue::abort(const engine::Trackable* target) {
    std::vector<Aborted> aborted;
    // A task being performed has left m_pending and is in none of the pools, so it is not aborted.
    for (auto* pool : {&m_pending, &m_done, &m_failed}) {
        pool->forEachTask([&aborted, target, pending = pool == &m_pending](HttpTask& task) {
            if (task.isFor(target) && !task.isAborted())
                aborted.push_back({task.abort(), task.userData(), pending});
        });
    }
    return aborted;
}

void RequestQueue::takeOver(std::unique_ptr<Transport> transport) {
    // The worker has to end first, because it uses the transport that is replaced below.
    stop();
    m_takenOver = true;
    m_transport = std::move(transport);
}

bool RequestQueue::performNext(const std::stop_token& stop) {
    auto task = m_pending.popTask();
    if (!task) return false;
    if (!task->isAborted()) {
        auto& outcome = task->perform(*m_transport, stop) ? m_done : m_failed;
        outcome.pushTask(std::move(task));
    }
    return true;
}

std::vector<std::string> RequestQueue::pendingUrls() {
    std::vector<std::string> urls;
    m_pending.forEachTask([&urls](const HttpTask& task) { urls.push_back(task.url()); });
    return urls;
}

void RequestQueue::work(const std::stop_token& stop) {
    while (m_pending.waitForTask(stop)) {
        performNext(stop);
        // Counted from the end of a transfer: after one of 3 seconds the next starts no sooner
        // than 4 seconds after the first began.
        engine::Clock::sleep(kPauseSeconds, stop);
    }
}

}  // namespace net
