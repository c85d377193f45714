/*
 * Unpacks a received block, parses its text as JSON and checks the outer shape before a handler
 * sees it. Handlers then check single members through need, which throws BadReply on a missing or
 * wrong one. A counter, raised while a StrictReads lives, tells whether lenient reads are to throw
 * as well.
 */
#include "Classes/network/Reply.h"

#include <algorithm>
#include <string>

#include "protocol/BlockCodec.h"
#include "tarsex/serializers/JsonAccess.h"

namespace net {
namespace {

// A count rather than a flag, so that the end of an inner StrictReads leaves an outer one in
// force.
int g_strictReads = 0;

bool isOfKind(const Json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::WholeNumber: return value.isIntegral();
        // The order matters, since asInt throws on a number that an int cannot hold: 3000000000 is
        // a WholeNumber but no Count.
        case Kind::Count: return value.isInt() && value.asInt() >= 0;
        case Kind::Text: return value.isString();
        case Kind::List: return value.isArray();
        case Kind::Record: return value.isObject();
    }
    return false;
}

bool hasReplyShape(const Json::Value& reply) {
    const Json::Value& code = json::at(reply, "ackMsgFlag");
    const Json::Value& events = json::at(reply, "svrEvtLst");
    return reply.isObject() && (code.isNull() || code.isInt()) && (events.isNull() || events.isArray()) &&
           std::all_of(events.begin(), events.end(),
                       [](const Json::Value& event) { return event.isObject(); });
}

}  // namespace

StrictReads::StrictReads() {
    ++g_strictReads;
}

StrictReads::~StrictReads() {
    --g_strictReads;
}

bool StrictReads::inForce() {
    return g_strictReads > 0;
}

const Json::Value& need(const Json::Value& value, std::string_view key, Kind kind) {
    const Json::Value& member = json::at(value, key);
    if (isOfKind(member, kind)) return member;
    throw BadReply("the reply has no usable '" + std::string(key) + "'");
}

std::optional<Json::Value> decodeReply(std::string_view received) {
    const auto bytes = protocol::unpackBlock(received);
    Json::Value reply;
    // The text ends at its first NUL, if it has one.
    if (!bytes || !json::parse(bytes->c_str(), reply) || !hasReplyShape(reply)) return std::nullopt;
    return reply;
}

}  // namespace net
