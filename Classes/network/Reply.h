// From the bytes that a server sent to the JSON of its reply.
#pragma once

#include <json/value.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace net {

/// Thrown while a reply is handled, when it lacks a member that its handler needs or has it of another
/// kind. The reply is then refused as unreadable, with the box that says so.
class BadReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// While one lives, a query of a `JsonRecord` that finds nothing usable throws `BadReply` after its report
/// instead of reading as 0: the handling of a reply holds one, so that a reply without what its handlers
/// read is refused rather than taken for zeros. Main thread only.
class StrictReads {
public:
    StrictReads();
    StrictReads(const StrictReads&) = delete;
    StrictReads& operator=(const StrictReads&) = delete;
    ~StrictReads();

    static bool inForce();
};

/// `Count` is a whole number from 0 to the most that an int holds: an amount, a level or a counter.
enum class Kind { WholeNumber, Count, Text, List, Record };

/// The member `key` of `value` when it is of this kind; otherwise throws `BadReply`. A handler reads what it
/// cannot do without through this before it changes anything, so that a bad reply leaves all as it was.
const Json::Value& need(const Json::Value& value, std::string_view key, Kind kind);

/// Nothing unless the bytes are a sound block holding a JSON object whose "ackMsgFlag", if present, is a
/// whole number and whose "svrEvtLst", if present, is an array of objects.
std::optional<Json::Value> decodeReply(std::string_view received);

}  // namespace net
