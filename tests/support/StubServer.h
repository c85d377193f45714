// An HTTP server on loopback that gives every request the same answer, or none.
#pragma once

#include <string>
#include <thread>

class StubServer {
public:
    static constexpr int kNeverAnswers = 0;

    StubServer(int status, const std::string& body);
    ~StubServer();

    /// The prefix of a game request to it.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/g?"; }

private:
    void serve(const std::string& response) const;

    int m_socket;
    int m_port = 0;
    std::jthread m_thread;
};
