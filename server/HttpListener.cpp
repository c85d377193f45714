#include "server/HttpListener.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace server {
namespace {

/// Each connection holds a worker until its request has come, so idle ones must leave enough for the game.
constexpr std::size_t kThreads = 32;
/// The client sends a request whole on connecting; a connection that is still silent this long is closed.
constexpr int kHeaderTimeoutSeconds = 2;
constexpr int kOk = 200;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

/// The library's default lets two processes share a port, which would split the players between them
/// unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Whether a request was addressed to this port on loopback. Any other name may be one that a web page
/// has pointed at loopback to reach the server from a browser.
bool isLoopbackHost(std::string host, int port) {
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string suffix = ":" + std::to_string(port);
    if (!host.ends_with(suffix)) return false;
    host.resize(host.size() - suffix.size());
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_server->set_socket_options(reuseAddressOnly);
    m_server->set_keep_alive_max_count(1);
    m_server->set_keep_alive_timeout(kHeaderTimeoutSeconds);
    m_server->set_read_timeout(kHeaderTimeoutSeconds);
    m_server->set_tcp_nodelay(true);

    // The library stops at a request line that it cannot read, such as one with a second "?", before the
    // headers, so such a request cannot show whom it was addressed to and keeps the library's refusal. The
    // game escapes a "?" in its values.
    m_server->Get("/.", [this, handler = std::move(handler)](const httplib::Request& request,
                                                             httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        if (!isLoopbackHost(host, m_port)) {
            response.status = kForbidden;
            return;
        }
        const auto body = handler("http://" + host + request.target);
        response.status = body ? kOk : kNotFound;
        if (body) response.set_content(*body, "application/octet-stream");
    });

    m_port = port == 0                               ? m_server->bind_to_any_port(address)
             : m_server->bind_to_port(address, port) ? port
                                                     : -1;
    if (m_port < 0) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A server that is stopped before it runs would start all the same, and never end.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    m_server->stop();
    m_thread.join();
}

}  // namespace server
