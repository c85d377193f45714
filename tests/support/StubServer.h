// An HTTP server on loopback that gives every request the same answer, or none.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

class StubServer {
public:
    static constexpr int kNeverAnswers = 0;

    StubServer(int status, const std::string& body);
    /// Sends `chunk` over and over after a header without a length, until the client hangs up or `bound`
    /// bytes of body have gone out.
    StubServer(const std::string& chunk, std::size_t bound);
    ~StubServer();

    /// The bytes of body sent so far, to all clients.
    std::size_t bodyBytesSent() const { return m_sent; }

    /// The prefix of a game request to it.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/g?"; }

private:
    void listenOnLoopback();
    void serve(const std::string& response) const;
    void serveEndlessly(const std::string& chunk, std::size_t bound);

    int m_socket;
    int m_port = 0;
    std::atomic<std::size_t> m_sent = 0;
    std::jthread m_thread;
};
