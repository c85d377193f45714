// One loopback port that answers HTTP GET requests. One thread reads every connection's request and writes
// its reply, so a connection costs no thread until its request is whole; a few workers run the handler,
// taking turns between the clients whose requests wait for them.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

class HttpListener {
public:
    /// Gets the whole URL as the client sent it, and returns the body or nothing for "not found". Called on
    /// several threads at once.
    using Handler = std::function<std::optional<std::string>(const std::string& url)>;

    /// What becomes of a whole request before it waits for a worker.
    struct Arrival {
        /// When set, the body of the reply, sent at once: the request takes no worker's time.
        std::optional<std::string> reply{};
        /// Who sent the request. The workers take turns between senders.
        std::string sender{};
    };
    /// Gets the URL as the handler would, on the thread that reads every connection, so it must be quick.
    using Screen = std::function<Arrival(const std::string& url)>;

    /// `busyReply` is the body of the reply to a request that cannot wait for a worker, because the others
    /// take every place. A connection whose request has not all come `requestDeadline` after it was accepted
    /// is closed, however its bytes trickle in. Port 0 takes any free one. Throws `std::runtime_error` when
    /// the port is in use.
    HttpListener(const std::string& address, int port, Handler handler, Screen screen, std::string busyReply,
                 std::chrono::milliseconds requestDeadline);

    /// Finishes the requests that have reached the handler, and closes every connection at once.
    ~HttpListener();

    int port() const { return m_port; }

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
    int m_port = 0;
};

}  // namespace server
