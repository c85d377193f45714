// From the bytes that a server sent to the JSON of its reply.
#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

namespace net {

/// Nothing unless the bytes are a sound block holding a JSON object whose "ackMsgFlag", if present, is a
/// whole number and whose "svrEvtLst", if present, is an array of objects.
std::optional<Json::Value> decodeReply(std::string_view received);

}  // namespace net
