#include "Classes/network/Reply.h"

#include <algorithm>

#include "protocol/BlockCodec.h"
#include "tarsex/serializers/JsonAccess.h"

namespace net {
namespace {

bool hasReplyShape(const Json::Value& reply) {
    const Json::Value& code = json::at(reply, "ackMsgFlag");
    const Json::Value& events = json::at(reply, "svrEvtLst");
    return reply.isObject() && (code.isNull() || code.isInt()) && (events.isNull() || events.isArray()) &&
           std::all_of(events.begin(), events.end(),
                       [](const Json::Value& event) { return event.isObject(); });
}

}  // namespace

std::optional<Json::Value> decodeReply(std::string_view received) {
    const auto bytes = protocol::unpackBlock(received);
    Json::Value reply;
    // The text ends at its first NUL, if it has one.
    if (!bytes || !json::parse(bytes->c_str(), reply) || !hasReplyShape(reply)) return std::nullopt;
    return reply;
}

}  // namespace net
