// The pending, done and failed requests, and the worker thread that moves them from the first to the others.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/network/HttpTask.h"
#include "Classes/network/TaskPool.h"

namespace net {

/// All operations are the main thread's. Tasks that are still queued at the end are dropped.
class RequestQueue {
public:
    explicit RequestQueue(std::unique_ptr<Transport> transport) : m_transport(std::move(transport)) {}

    /// Starts the worker; false when the system has no thread to give.
    bool start();
    /// Ends the worker and waits for it, cutting its transfer or pause short.
    void stop() { m_worker = {}; }

    void push(std::unique_ptr<HttpTask> task) { m_pending.pushTask(std::move(task)); }
    std::unique_ptr<HttpTask> popDone() { return m_done.popTask(); }
    std::unique_ptr<HttpTask> popFailed() { return m_failed.popTask(); }

    /// What an aborted task still owes its sender.
    struct Aborted {
        ReplyCallback callback;
        void* userData;
        /// It had not been performed, so the worker never hands it back.
        bool wasPending;
    };
    /// Aborts the queued tasks of `target`. One that is being performed is out of reach.
    std::vector<Aborted> abort(const engine::Trackable* target);

    /// For tests and tools: from now on there is no worker, and a request goes through `transport` only when
    /// the caller says `performNext`.
    void takeOver(std::unique_ptr<Transport> transport);
    /// Performs the oldest pending request on this thread; false when there is none.
    bool performNext(const std::stop_token& stop = {});
    std::vector<std::string> pendingUrls();

private:
    void work(const std::stop_token& stop);

    std::unique_ptr<Transport> m_transport;
    vek::TaskPool<HttpTask> m_pending;
    vek::TaskPool<HttpTask> m_failed;
    vek::TaskPool<HttpTask> m_done;
    bool m_takenOver = false;
    /// Last, so that it has ended before anything that it uses is destroyed.
    std::jthread m_worker;
};

}  // namespace net
