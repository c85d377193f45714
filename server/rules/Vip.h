// What the platform's payment does on the local server, which has no platform of its own to hear from.
#pragma once

#include "server/Command.h"

namespace server {

/// Credits a payment of `yuan` to the role: its gold, its recharged total and its VIP level, with the
/// recharge event in the role's next reply.
void creditRecharge(Command& command, int yuan);

}  // namespace server
