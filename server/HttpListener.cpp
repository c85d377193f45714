#include "server/HttpListener.h"

#include <malloc.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <stdexcept>
#include <thread>

#include "server/FairLine.h"

namespace server {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELTRA_OWN_ALLOCATOR 1
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KELTRA_OWN_ALLOCATOR 1
#endif

/// Hands the pages that the allocator keeps free back to the system. A sanitizer brings an allocator of its
/// own, and the C library's, which it stands in for, must not be trimmed then.
void trimFreedMemory() {
#ifndef KELTRA_OWN_ALLOCATOR
    malloc_trim(0);
#endif
}

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

/// A reply that the other end has not taken in this long is dropped.
constexpr auto kReplyDeadline = std::chrono::seconds(5);
/// Each connection takes a file descriptor of the process, which also holds the game's files. Beyond this
/// many, a new connection makes room: it closes the one still read that has sent nothing for longest, if
/// that is this long, or else turns away a request that waits for a worker, or else closes the one still read
/// that has sent nothing for longest, or else the oldest reply. A client sends its request whole as it
/// connects, so one whose bytes keep coming, or wait to be read, is a player's whose request is arriving,
/// and one that has sent part of a request and then nothing has stalled.
constexpr std::size_t kMaxConnections = 128;
constexpr auto kRequestGrace = std::chrono::milliseconds(500);
/// Read from a connection at once, at most.
constexpr std::size_t kReadChunk = 4096;
/// Threads that run the handler. The server answers one request at a time, but a login request may first
/// wait for its password to be checked, which holds a thread and not the server: the password desk lets half
/// of them wait, and the others answer the rest.
constexpr std::size_t kWorkers = 8;
/// A request whose URL is longer gets 414; a longer header line or head, or a request line that cannot be
/// read, 400.
constexpr std::size_t kMaxUrlBytes = 8192;
constexpr std::size_t kMaxHeaderLineBytes = 8192;
constexpr std::uint32_t kMaxHeadBytes = 32 * 1024;
/// The game sends no body; a longer one gets 413.
constexpr std::uint64_t kMaxBodyBytes = 64 * 1024;
/// Requests build and drop large documents on several threads, and the allocator keeps what they free, in a
/// heap for each thread, so that every flood would leave the process larger. A worker hands the free pages
/// back to the system this often while requests are answered, and once after the last.
constexpr auto kReleaseFreedEvery = std::chrono::milliseconds(250);
/// After a failed accept, such as one for want of file descriptors, before the next.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

/// Whether a request was addressed to this port on loopback. Any other name may be one that a web page
/// has pointed at loopback to reach the server from a browser.
bool isLoopbackHost(std::string host, int port) {
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string suffix = ":" + std::to_string(port);
    if (!host.ends_with(suffix)) return false;
    host.resize(host.size() - suffix.size());
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string_view standard(beast::string_view text) {
    return {text.data(), text.size()};
}

bool isTooLong(const http::fields::value_type& field) {
    return field.name_string().size() + field.value().size() > kMaxHeaderLineBytes;
}

/// Whether a read ended because the other end went or time ran out, rather than on a request that cannot
/// be read. Those connections are closed without a reply.
bool endedWithoutRequest(const beast::error_code& error) {
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error.category() != http::make_error_code(http::error::bad_target).category();
}

}  // namespace

struct HttpListener::Loop {
    class Connection;

    Loop(const std::string& address, int port, Handler handler, Screen screen, std::string busyReply,
         std::chrono::milliseconds requestDeadline);
    ~Loop();

    void accept();
    void releaseFreedMemory();
    void admit(tcp::socket socket);
    bool makeRoom();
    /// Of the connections still read, the one heard from least recently, rather one whose bytes have come
    /// and wait to be read; null when none is read.
    Connection* quietest();
    /// Hands the workers the next requests in line while some are free.
    void serve();

    Handler handler;
    Screen screen;
    std::string busyReply;
    std::chrono::milliseconds requestDeadline;
    int port = 0;
    /// Everything below but the workers is touched on the loop's thread only.
    asio::io_context events{1};
    tcp::acceptor acceptor{events};
    asio::steady_timer acceptPause{events};
    /// In the order in which they were accepted.
    std::list<std::shared_ptr<Connection>> connections;
    /// Counts the accepts and the bytes that came, which tells the connections that were heard from last.
    std::uint64_t heard = 0;
    /// The requests that wait for a worker.
    FairLine<std::shared_ptr<Connection>> line;
    std::size_t working = 0;
    asio::steady_timer releaseTimer{events};
    /// Whether requests have been answered since freed memory was last handed back.
    bool answeredSinceRelease = false;
    asio::thread_pool workers{kWorkers};
    std::thread thread;
};

/// One connection from its accept to its reply. It lives as long as an operation of its own is pending.
class HttpListener::Loop::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, tcp::socket socket) : m_loop(loop), m_stream(std::move(socket)) {
        m_parser.header_limit(kMaxHeadBytes);
        m_parser.body_limit(kMaxBodyBytes);
    }

    void start(std::list<std::shared_ptr<Connection>>::iterator place) {
        m_place = place;
        m_heard = ++m_loop.heard;
        m_stream.expires_after(m_loop.requestDeadline);
        readSome();
    }

    bool waitsForRequest() const { return m_stage == Stage::reading; }
    /// Whether bytes have come that the loop has still to read: the request is arriving.
    bool isArriving() {
        beast::error_code ignored;
        return m_stream.socket().available(ignored) > 0;
    }
    /// Of the connections still read, the order in which they were last heard from: by their accept or their
    /// latest bytes.
    std::uint64_t heard() const { return m_heard; }
    bool isSilentSince(std::chrono::steady_clock::time_point then) const { return m_heardAt <= then; }
    bool replies() const { return m_stage == Stage::replying; }

    /// Closes the connection; the operation that it waits for then ends, and the connection goes.
    void drop() {
        m_stage = Stage::closing;
        m_stream.close();
    }

    /// For a request that had to leave the line: the client hears that it may ask again.
    void turnAway() { reply(http::status::ok, m_loop.busyReply); }

    /// On the loop's thread: hands the request to a worker.
    void work() {
        m_stage = Stage::working;
        asio::post(m_loop.workers, [self = shared_from_this()] { self->answer(); });
    }

private:
    /// Where the connection stands, for making room.
    enum class Stage { reading, waiting, working, replying, closing };

    void readSome() {
        m_stream.async_read_some(m_buffer.prepare(kReadChunk),
                                 [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                     self->onBytes(error, bytes);
                                 });
    }

    /// Parses what has come, and reads on until the request is whole, noting when its bytes came.
    void onBytes(beast::error_code error, std::size_t bytes) {
        if (m_stage == Stage::closing) return finish();
        m_buffer.commit(bytes);
        if (bytes > 0) {
            m_heard = ++m_loop.heard;
            m_heardAt = std::chrono::steady_clock::now();
        }
        if (error == asio::error::eof) {
            // As the library reads: the end of a message without a length, or of one cut short.
            error = {};
            if (m_parser.got_some()) {
                m_parser.put_eof(error);
            } else {
                error = http::error::end_of_stream;
            }
            return onRequest(error);
        }
        while (!error && !m_parser.is_done() && m_buffer.size() > 0) {
            const std::size_t used = m_parser.put(m_buffer.data(), error);
            m_buffer.consume(used);
            if (error == http::error::need_more) {
                error = {};
                break;
            }
            if (used == 0) break;
        }
        if (!error && !m_parser.is_done()) return readSome();
        onRequest(error);
    }

    void onRequest(const beast::error_code& error) {
        // Dropped to make room, though the request had come by then.
        if (m_stage == Stage::closing) return finish();
        m_stage = Stage::replying;
        if (error == http::error::body_limit) return reply(http::status::payload_too_large);
        if (error) return endedWithoutRequest(error) ? finish() : reply(http::status::bad_request);

        const auto& request = m_parser.get();
        const std::string_view url = standard(request.target());
        if (url.size() > kMaxUrlBytes) return reply(http::status::uri_too_long);
        // A second "?" would leave it unclear where the query starts; the game escapes a "?" in its values.
        if (std::ranges::count(url, '?') > 1) return reply(http::status::bad_request);
        if (std::ranges::any_of(request, isTooLong)) return reply(http::status::bad_request);
        if (request.method() != http::verb::get || !url.starts_with('/'))
            return reply(http::status::not_found);
        const std::string host(standard(request[http::field::host]));
        if (!isLoopbackHost(host, m_loop.port)) return reply(http::status::forbidden);

        m_url = "http://" + host + std::string(url);
        HttpListener::Arrival arrival;
        try {
            arrival = m_loop.screen(m_url);
        } catch (const std::exception&) {
            return reply(http::status::internal_server_error);
        }
        if (arrival.reply) return reply(http::status::ok, std::move(arrival.reply));
        m_stage = Stage::waiting;
        m_loop.line.push(arrival.sender, shared_from_this(), std::chrono::steady_clock::now());
        m_loop.serve();
    }

    /// On a worker.
    void answer() {
        std::optional<std::string> body;
        http::status status = http::status::internal_server_error;
        try {
            body = m_loop.handler(m_url);
            status = body ? http::status::ok : http::status::not_found;
        } catch (const std::exception&) {
            body.reset();
        }
        asio::post(m_loop.events, [self = shared_from_this(), status, body = std::move(body)]() mutable {
            --self->m_loop.working;
            self->m_loop.answeredSinceRelease = true;
            self->m_loop.serve();
            self->reply(status, std::move(body));
        });
    }

    void reply(http::status status, std::optional<std::string> body = std::nullopt) {
        m_stage = Stage::replying;
        m_response.version(11);
        m_response.result(status);
        m_response.keep_alive(false);
        if (body) {
            m_response.set(http::field::content_type, "application/octet-stream");
            m_response.body() = std::move(*body);
        }
        m_response.prepare_payload();
        m_stream.expires_after(kReplyDeadline);
        http::async_write(m_stream, m_response, [self = shared_from_this()](beast::error_code, std::size_t) {
            beast::error_code ignored;
            self->m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            self->finish();
        });
    }

    void finish() {
        m_stream.close();
        m_loop.connections.erase(m_place);
    }

    Loop& m_loop;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    http::request_parser<http::string_body> m_parser;
    http::response<http::string_body> m_response;
    std::list<std::shared_ptr<Connection>>::iterator m_place;
    Stage m_stage = Stage::reading;
    std::uint64_t m_heard = 0;
    std::chrono::steady_clock::time_point m_heardAt = std::chrono::steady_clock::now();
    std::string m_url;
};

HttpListener::Loop::Loop(const std::string& address, int givenPort, Handler givenHandler, Screen givenScreen,
                         std::string givenBusyReply, std::chrono::milliseconds givenRequestDeadline)
    : handler(std::move(givenHandler)),
      screen(std::move(givenScreen)),
      busyReply(std::move(givenBusyReply)),
      requestDeadline(givenRequestDeadline) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(givenPort));
        acceptor.open(endpoint.protocol());
        // Only this: sharing a port with another process would split the players between the two unnoticed.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        port = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(givenPort));
    }
    accept();
    releaseFreedMemory();
    thread = std::thread([this] { events.run(); });
}

HttpListener::Loop::~Loop() {
    events.stop();
    thread.join();
    workers.join();
    // The handlers that were still to run hold connections too, and go with `events`.
    connections.clear();
}

void HttpListener::Loop::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (!error) {
            admit(std::move(socket));
            accept();
        } else if (error != asio::error::operation_aborted) {
            acceptPause.expires_after(kAcceptPause);
            acceptPause.async_wait([this](beast::error_code) { accept(); });
        }
    });
}

void HttpListener::Loop::releaseFreedMemory() {
    releaseTimer.expires_after(kReleaseFreedEvery);
    releaseTimer.async_wait([this](beast::error_code error) {
        if (error) return;
        // On a worker, so that connections are not kept waiting meanwhile.
        if (answeredSinceRelease) asio::post(workers, trimFreedMemory);
        answeredSinceRelease = false;
        releaseFreedMemory();
    });
}

void HttpListener::Loop::admit(tcp::socket socket) {
    beast::error_code ignored;
    // With every place taken by requests that are still arriving, the newcomer is the one turned away.
    if (connections.size() >= kMaxConnections && !makeRoom()) return void(socket.close(ignored));
    socket.set_option(tcp::no_delay(true), ignored);
    auto connection = std::make_shared<Connection>(*this, std::move(socket));
    connections.push_back(connection);
    connection->start(std::prev(connections.end()));
}

HttpListener::Loop::Connection* HttpListener::Loop::quietest() {
    Connection* quietest = nullptr;
    bool quietestArrives = true;
    for (const auto& connection : connections) {
        if (!connection->waitsForRequest()) continue;
        // One whose bytes wait to be read counts as heard from now, after every other.
        const bool arrives = connection->isArriving();
        if (!quietest || (quietestArrives && !arrives) ||
            (quietestArrives == arrives && connection->heard() < quietest->heard())) {
            quietest = connection.get();
            quietestArrives = arrives;
        }
    }
    return quietest;
}

bool HttpListener::Loop::makeRoom() {
    // A client that has sent nothing for long, since it connected or since the part of a request that it
    // sent, has the least to lose.
    Connection* quiet = quietest();
    const auto then = std::chrono::steady_clock::now() - kRequestGrace;
    if (quiet && !quiet->isArriving() && quiet->isSilentSince(then)) {
        quiet->drop();
        return true;
    }
    // Then the client with the most requests in line loses one, and is told to ask again, which the game
    // offers the player; a reset would end a tool's run.
    if (const auto waiting = line.takeBack()) {
        (*waiting)->turnAway();
        return true;
    }
    // Only the few with a worker, connections still read and replies remain: the one read that has been
    // quiet for longest is the likeliest to be stalled, and the oldest reply to be stuck. A read whose
    // bytes are arriving is a request on its way, and is not closed for a newcomer.
    if (quiet && !quiet->isArriving()) {
        quiet->drop();
        return true;
    }
    if (const auto oldest = std::ranges::find_if(connections, &Connection::replies);
        oldest != connections.end()) {
        (*oldest)->drop();
        return true;
    }
    return false;
}

void HttpListener::Loop::serve() {
    for (; working < kWorkers; ++working) {
        const auto next = line.pop(std::chrono::steady_clock::now());
        if (!next) return;
        (*next)->work();
    }
}

HttpListener::HttpListener(const std::string& address, int port, Handler handler, Screen screen,
                           std::string busyReply, std::chrono::milliseconds requestDeadline)
    : m_loop(std::make_unique<Loop>(address, port, std::move(handler), std::move(screen),
                                    std::move(busyReply), requestDeadline)),
      m_port(m_loop->port) {}

HttpListener::~HttpListener() = default;

}  // namespace server
