/*
 * Builds the replies that end a command early and throws them as a `Refusal`. Failures and
 * accepted answers leave by the same exception, so a catcher has to look at `ackMsgFlag` to tell
 * them apart.
 */
#include "server/Refusal.h"

namespace server {

Json::Value errorReply(protocol::AckCode code, const std::string& reason) {
    Json::Value reply;
    reply["ackMsgFlag"] = code;
    reply["reason"] = reason;
    return reply;
}

void refuse(protocol::AckCode code, const std::string& reason) {
    throw Refusal{errorReply(code, reason)};
}

void require(bool condition, const std::string& reason) {
    if (!condition) refuse(protocol::ACK_NOT_ALLOWED, reason);
}

// Carries `ACK_OK` rather than an error code, which is why `readRecord` passes it on instead of
// reporting damage.
void decline(const std::string& key, const Json::Value& value) {
    Json::Value reply;
    reply["ackMsgFlag"] = protocol::ACK_OK;
    reply[key] = value;
    throw Refusal{reply};
}

}  // namespace server
