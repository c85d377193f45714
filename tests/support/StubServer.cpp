/*
 * Serves canned HTTP answers on loopback from a thread of its own. The constructors bind and
 * listen before that thread starts, so url() can be used at once and early connections wait in the
 * queue. Clients are served one after another until the destructor shuts the listening socket
 * down.
 */
#include "tests/support/StubServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

StubServer::StubServer(int status, const std::string& body) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    listenOnLoopback();
    // The system completes a connection by itself, so one that is never accepted is simply left waiting.
    if (status == kNeverAnswers) return;
    m_thread = std::jthread(&StubServer::serve, this,
                            "HTTP/1.1 " + std::to_string(status) + " Stub\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body);
}

StubServer::StubServer(const std::string& chunk, std::size_t bound)
    : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    listenOnLoopback();
    m_thread = std::jthread(&StubServer::serveEndlessly, this, chunk, bound);
}

void StubServer::listenOnLoopback() {
    // The port is left at zero, so the system picks a free one and getsockname() writes it back
    // into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
}

StubServer::~StubServer() {
    // The shutdown makes the blocked accept() fail, which ends the loop of the thread. Assigning
    // an empty jthread then joins it, and only after that is the descriptor closed, so the thread
    // never uses a closed one.
    shutdown(m_socket, SHUT_RDWR);
    m_thread = {};
    close(m_socket);
}

namespace {

// Stops at the blank line that ends the header, or when the client hangs up. A request body is not
// read.
void readRequest(int client) {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
}

}  // namespace

void StubServer::serve(const std::string& response) const {
    for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
        readRequest(client);
        // MSG_NOSIGNAL turns a client that has gone into an error return; otherwise SIGPIPE could
        // end the test process.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }
}

void StubServer::serveEndlessly(const std::string& chunk, std::size_t bound) {
    constexpr std::string_view kHeader = "HTTP/1.1 200 Stub\r\nConnection: close\r\n\r\n";
    for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
        readRequest(client);
        if (send(client, kHeader.data(), kHeader.size(), MSG_NOSIGNAL) < 0) continue;
        // The bound is per client and checked before each send, so the last chunk may pass it:
        // chunks of 1000 with a bound of 2500 send 3000 bytes. m_sent keeps adding up over all
        // clients.
        for (std::size_t sent = 0; sent < bound;) {
            const ssize_t written = send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (written <= 0) break;
            sent += static_cast<std::size_t>(written);
            m_sent += static_cast<std::size_t>(written);
        }
    }
}
