// Clients that send a request only as far as a test tells them, or a byte now and then: the slow, silent and
// stalling peers that the server must not wait for.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// A connection to a loopback port that sends what it is given and nothing more.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Fails the test unless all of it goes.
    void send(const std::string& bytes);
    /// Whether all of it went; false once the server has closed the connection.
    bool trySend(const std::string& bytes);

    /// The status line of the reply; empty when the server closes the connection without one.
    std::string statusLine();
    /// Waits until the server closes the connection, and tells whether it did so without a reply. Only a
    /// server that never closes it makes this wait long, and false then.
    bool awaitClose();

private:
    int m_socket;
};

/// Connections that send a request line a byte at a time, every connection a byte each `interval`, and never
/// finish it. They stop when the object goes.
class Drip {
public:
    Drip(int port, int connections, std::chrono::milliseconds interval);

    /// One of the connections, all of which are open from the start.
    RawConnection& connection(int index) { return *m_connections.at(index); }

private:
    std::vector<std::unique_ptr<RawConnection>> m_connections;
    /// Last, so that it stops before the connections go.
    std::jthread m_thread;
};

/// The port of a URL such as "http://127.0.0.1:8470/l?".
int portOf(const std::string& url);

}  // namespace server
