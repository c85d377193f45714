// The line between the game and its servers: real HTTP that is recorded, and tampered with on demand.
#pragma once

#include <json/value.h>

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Classes/network/CurlTransport.h"
#include "protocol/Query.h"

namespace drive {

class Problems;

/// A request as it left the game.
struct Request {
    std::string url;
    std::string command;
    /// The command's own parameters: all but "id", "HttpID", "token", "rid" and "sessionID".
    protocol::ParamMap params;
    /// Null when no readable reply reached the game, or when it is older than the replies kept.
    Json::Value reply;
    /// What was done to it on purpose, in a few words; empty when nothing was.
    std::string fate;
};

enum class Fault {
    None,
    Drop,       ///< The request never reaches the server.
    LoseReply,  ///< The server applies the request, but the transfer fails.
    CutShort,   ///< Only the first half of the reply arrives.
};

/// What is to happen to one request: `{.command = "sweep", .fault = Fault::Drop}`.
struct Tampering {
    std::string command{};  ///< Empty for whichever request comes next.
    Fault fault = Fault::None;
    double delay = 0;                    ///< Seconds before the request leaves; those behind it wait as well.
    std::optional<Json::Value> reply{};  ///< Sent back in place of asking the server.
    std::function<void(Json::Value&)> edit{};  ///< Changes the reply on its way back.
    std::string fate{};                        ///< Noted in the request, for reports.
    /// Applies only to a request that the server has not carried out. One that it has, sent again after
    /// its reply was lost, goes to the server, which answers it from the replies that it keeps.
    bool onlyFirstTime = false;
};

/// Decides what happens to a request that no tampering was asked for, when it is first about to leave.
using Fates = std::function<Tampering()>;

/// How much of the traffic a wire keeps: the latest requests, and the replies of the latest among them.
struct WireMemory {
    std::size_t requests = std::numeric_limits<std::size_t>::max();
    std::size_t replies = std::numeric_limits<std::size_t>::max();
};

class Wire : public net::Transport {
public:
    Wire(Problems& problems, WireMemory memory) : m_problems(problems), m_memory(memory) {}

    /// Applies once, to the next request that fits. Several take their turns in order.
    void tamper(Tampering tampering) { m_tamperings.push_back(std::move(tampering)); }
    /// Every request that no tampering fits meets one of these, drawn as it comes; empty for none.
    void drawFates(Fates fates) { m_fates = std::move(fates); }

    void setTimeout(std::chrono::milliseconds timeout) { m_http.emplace(timeout); }

    /// Lets `seconds` pass for the request that is next to leave; true once it may.
    bool mayLeave(const std::string& url, double seconds);

    net::TransferError get(const std::string& url, const Sink& sink, const std::stop_token& stop) override;

    /// Oldest first, as many as it keeps.
    const std::deque<Request>& requests() const { return m_requests; }

private:
    std::vector<Tampering>::iterator findTampering(const std::string& command);
    Tampering takeTampering(const std::string& command);
    /// Hands the bytes to `game` too, as they arrive, when there is one.
    net::TransferError askServer(const Request& request, std::string& body, const std::stop_token& stop,
                                 const Sink* game);

    Problems& m_problems;
    WireMemory m_memory;
    Fates m_fates;
    std::optional<net::CurlTransport> m_http{std::in_place};
    std::vector<Tampering> m_tamperings;
    std::deque<Request> m_requests;
    /// The latest urls that reached the server, as many as it keeps replies of.
    std::deque<std::string> m_carriedOut;
};

}  // namespace drive
