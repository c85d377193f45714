// The exception that ends a command early: nothing that it changed is kept, and the client gets this reply.
#pragma once

#include <json/value.h>

#include <string>

#include "protocol/Codes.h"

namespace server {

struct Refusal {
    Json::Value reply;
};

/// The reply of a request that failed. The client ignores `reason`; it is there for whoever debugs.
Json::Value errorReply(protocol::AckCode code, const std::string& reason);

/// Ends the command with an error code. For what the screens never send: the client shows an error box
/// and returns to the start screen.
[[noreturn]] void refuse(protocol::AckCode code, const std::string& reason);

/// Refuses with `ACK_NOT_ALLOWED` unless `condition` holds.
void require(bool condition, const std::string& reason);

/// Ends the command with an accepted reply that holds only this member. For the refusals that a screen
/// expects and explains to the player, such as `decline("findFail", 9)`.
[[noreturn]] void decline(const std::string& key, const Json::Value& value);

}  // namespace server
