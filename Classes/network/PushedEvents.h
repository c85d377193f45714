// The news that a server sends along with any reply, in its array "svrEvtLst".
#pragma once

#include <json/forwards.h>

namespace net {

/// Announces the events on the bus and applies them to the player. Those that need a player are dropped while
/// there is none: the next login reply tells the whole state anyway.
void applyPushedEvents(const Json::Value& events);

}  // namespace net
