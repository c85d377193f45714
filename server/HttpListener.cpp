#include "server/HttpListener.h"

#include <httplib.h>

#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kThreads = 2;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// The library's default lets two processes share a port, which would split the players between them
/// unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : m_server(std::make_unique<httplib::Server>()) {
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_server->set_socket_options(reuseAddressOnly);
    m_server->set_keep_alive_max_count(1);
    m_server->set_tcp_nodelay(true);

    const auto serve = [this, address, handler = std::move(handler)](const httplib::Request& request,
                                                                     httplib::Response& response) {
        const std::string host = request.has_header("Host") ? request.get_header_value("Host")
                                                            : address + ":" + std::to_string(m_port);
        const auto body = handler("http://" + host + request.target);
        response.status = body ? kOk : kNotFound;
        if (body) response.set_content(*body, "application/octet-stream");
    };
    m_server->Get("/.", serve);
    // The library rejects a second "?" in a URL, although it is legal there and chat lines are full of them.
    m_server->set_error_handler([serve](const httplib::Request& request, httplib::Response& response) {
        if (response.status == kBadRequest && request.method == "GET") serve(request, response);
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
