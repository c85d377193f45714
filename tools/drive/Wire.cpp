/*
 * Carries the game's requests over HTTP, records them, and applies at most one tampering to each.
 * Before a request leaves, mayLeave() counts down the delay of the tampering that fits it. Then
 * get() takes that entry from the list and drops the request, or replaces, edits, loses or cuts
 * its reply. Failed transfers, refusals by the server and broken text go to the shared list of
 * problems.
 */
#include "tools/drive/Wire.h"

#include <algorithm>

#include "Classes/network/Reply.h"
#include "protocol/BlockCodec.h"
#include "protocol/Token.h"
#include "server/JsonText.h"
#include "server/Utf8.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tools/drive/Problems.h"

namespace drive {
namespace {

/// A game server answers a url again from its latest replies.
constexpr std::size_t kRepliesKeptByTheServer = 32;

Request readRequest(const std::string& url) {
    Request request{.url = url, .params = protocol::parseUrlQuery(url).value_or(protocol::ParamMap{})};
    request.command = request.params["id"];
    for (const char* key : {"id", "HttpID", "token", "rid", "sessionID", protocol::kServerKeyParam})
        request.params.erase(key);
    return request;
}

std::string pack(const Json::Value& reply) {
    return protocol::packBlock(server::toJsonText(reply));
}

Json::Value unpack(const std::string& body) {
    return net::decodeReply(body).value_or(Json::Value());
}

/// Whether a key or a text of a reply is not UTF-8, which the game would show as it stands.
bool holdsBrokenText(const Json::Value& value) {
    if (value.isString()) return !server::decodeUtf8(value.asString());
    if (!value.isObject() && !value.isArray()) return false;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if ((value.isObject() && !server::decodeUtf8(member.name())) || holdsBrokenText(*member)) return true;
    }
    return false;
}

}  // namespace

bool Wire::mayLeave(const std::string& url, double seconds) {
    const auto tampering = findTampering(readRequest(url).command);
    // The entry stays in the list until get() takes it, so the delay runs down over the calls: 1
    // second at 0.4 a call leaves 0.6, 0.2 and then -0.2, when the request may go.
    return tampering == m_tamperings.end() || (tampering->delay -= seconds) <= 0;
}

net::TransferError Wire::get(const std::string& url, const Sink& sink, const std::stop_token& stop) {
    if (m_requests.size() >= m_memory.requests) m_requests.pop_front();
    Request& request = m_requests.emplace_back(readRequest(url));
    // Each call adds one request, so clearing one reply is enough: with 100 kept, the 101st
    // request clears index 0.
    if (m_requests.size() > m_memory.replies) m_requests[m_requests.size() - 1 - m_memory.replies].reply = {};
    Tampering tampering = takeTampering(request.command);
    // The entry is already used up here, even when it turns out not to apply.
    if (tampering.onlyFirstTime && std::ranges::find(m_carriedOut, url) != m_carriedOut.end()) tampering = {};
    request.fate = tampering.fate;
    // Returns before askServer(), so the url is not noted as carried out and a repeat still counts
    // as the first time.
    if (tampering.fault == Fault::Drop) return "the request was dropped";

    // An untouched reply reaches the game as it arrives, so that the game alone decides how much it takes.
    const bool untouched = !tampering.reply && !tampering.edit && tampering.fault == Fault::None;
    std::string body;
    if (tampering.reply) {
        body = pack(*tampering.reply);
    } else if (net::TransferError error = askServer(request, body, stop, untouched ? &sink : nullptr)) {
        return error;
    }
    if (tampering.edit) {
        Json::Value reply = unpack(body);
        tampering.edit(reply);
        body = pack(reply);
    }
    // Unlike a dropped request, one that went through askServer() is noted as carried out by now.
    if (tampering.fault == Fault::LoseReply) return "the reply was lost";
    if (tampering.fault == Fault::CutShort) body.resize(body.size() / 2);

    // Recorded after editing and cutting, so it is what the game is sent, or null if that cannot
    // be read.
    request.reply = unpack(body);
    if (holdsBrokenText(request.reply))
        m_problems.add("the reply to '" + request.command + "' holds a text that is not UTF-8");
    // An untouched reply was already handed on by askServer(); passing it again would double it.
    if (!untouched && !sink(body)) return "the game did not take the reply";
    return std::nullopt;
}

net::TransferError Wire::askServer(const Request& request, std::string& body, const std::stop_token& stop,
                                   const Sink* game) {
    if (m_carriedOut.size() >= kRepliesKeptByTheServer) m_carriedOut.pop_front();
    // Noted before the transfer, because a request can take effect even when its reply never
    // arrives.
    m_carriedOut.push_back(request.url);
    bool refused = false;
    const auto append = [&](std::string_view bytes) {
        refused = game && !(*game)(bytes);
        if (!refused) body += bytes;
        return !refused;
    };
    const net::TransferError error = m_http->get(request.url, append, stop);
    // The game stopped the transfer itself, and knows why.
    if (refused) return error;
    if (error) {
        m_problems.add("the transfer of '" + request.command + "' failed: " + *error);
    } else if (const Json::Value reply = unpack(body); json::asInt(reply, "ackMsgFlag") != 0) {
        // A refusal is reported but is no transfer error, so the game still gets the reply.
        m_problems.add("the server refused '" + request.command + "' with code " +
                       json::asString(reply, "ackMsgFlag") + ": " + json::asString(reply, "reason"));
    }
    return error;
}

std::vector<Tampering>::iterator Wire::findTampering(const std::string& command) {
    const auto found = std::ranges::find_if(m_tamperings, [&command](const Tampering& tampering) {
        // The earliest fit wins, so an entry without a command takes a request even when a later
        // entry names it.
        return tampering.command.empty() || tampering.command == command;
    });
    if (found != m_tamperings.end() || !m_fates) return found;
    // The fate is drawn once, when the request is first about to leave, and waits with it if it is a delay.
    m_tamperings.push_back(m_fates());
    // The push_back may have moved the entries, so found cannot be used any more.
    return std::prev(m_tamperings.end());
}

Tampering Wire::takeTampering(const std::string& command) {
    const auto found = findTampering(command);
    if (found == m_tamperings.end()) return {};
    Tampering tampering = std::move(*found);
    m_tamperings.erase(found);
    return tampering;
}

}  // namespace drive
