/*
 * Plays slow and stalling HTTP clients over plain loopback sockets. A connection opens in its
 * constructor, sends raw bytes as told and reads no more of an answer than its status line. A drip
 * opens all its connections first and then feeds them from one background thread until it is
 * destroyed.
 */
#include "tests/server/RawConnection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace server {
namespace {

/// How long a test waits for a reply before it takes the connection for stuck.
constexpr timeval kPatience{.tv_sec = 10};
// It has no line end, so the request line stays open; `Drip` lengthens the last value for as long
// as it runs.
constexpr std::string_view kEndlessRequest = "GET /l?id=synchData&padding=";
/// How long `awaitClose` waits: far beyond any deadline of the server's that closes a connection.
constexpr int kClosePatienceMs = 60'000;

}  // namespace

RawConnection::RawConnection(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A silent server makes `recv` fail after this time, which ends the loop in `statusLine` with
    // whatever has come.
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
}

RawConnection::~RawConnection() {
    close(m_socket);
}

void RawConnection::send(const std::string& bytes) {
    EXPECT_TRUE(trySend(bytes));
}

bool RawConnection::trySend(const std::string& bytes) {
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE
    // and end the test process; with it the call returns -1, which differs from the size.
    return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::statusLine() {
    std::string reply;
    char byte = 0;
    while (!reply.ends_with("\r\n") && recv(m_socket, &byte, 1, 0) == 1) reply += byte;
    // Without a '\r', as after a timeout, `find` gives `npos` and the whole of what came is
    // returned.
    return reply.substr(0, reply.find('\r'));
}

bool RawConnection::awaitClose() {
    pollfd watched{.fd = m_socket, .events = POLLIN};
    if (poll(&watched, 1, kClosePatienceMs) != 1) return false;
    char byte = 0;
    // Zero is an orderly close, while 1 means that the server sent a reply, and so gives false.
    const ssize_t got = recv(m_socket, &byte, 1, MSG_DONTWAIT);
    // Bytes that were sent after the server closed it are answered with a reset.
    return got == 0 || (got < 0 && errno == ECONNRESET);
}

Drip::Drip(int port, int connections, std::chrono::milliseconds interval) {
    for (int k = 0; k < connections; ++k) m_connections.push_back(std::make_unique<RawConnection>(port));
    m_thread = std::jthread([this, interval](const std::stop_token& stop) {
        // `sent` counts rounds, not bytes in total: round 0 sends 'G' on every connection, and
        // from round 28 on it is 'x'.
        for (std::size_t sent = 0; !stop.stop_requested(); ++sent) {
            const char byte = sent < kEndlessRequest.size() ? kEndlessRequest[sent] : 'x';
            for (const auto& connection : m_connections) connection->trySend(std::string(1, byte));
            std::mutex mutex;
            std::unique_lock lock(mutex);
            // Nothing notifies this and the predicate stays false, so it ends after `interval` or
            // as soon as a stop is requested, which spares the destructor a long interval.
            std::condition_variable_any().wait_for(lock, stop, interval, [] { return false; });
        }
    });
}

int portOf(const std::string& url) {
    const std::size_t colon = url.rfind(':');
    return std::stoi(url.substr(colon + 1, url.find('/', colon) - colon - 1));
}

}  // namespace server
