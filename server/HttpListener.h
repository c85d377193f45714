// One loopback port that answers HTTP GET requests on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class HttpListener {
public:
    /// Gets the whole URL as the client sent it, and returns the body or nothing for "not found".
    using Handler = std::function<std::optional<std::string>(const std::string& url)>;

    /// Port 0 takes any free one. Throws `std::runtime_error` when the port is in use.
    HttpListener(const std::string& address, int port, Handler handler);

    /// Finishes the requests in progress.
    ~HttpListener();

    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace server
