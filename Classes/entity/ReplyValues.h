// The player's values that many replies carry beside their own. A reply without them changes nothing.
#pragma once

#include <json/forwards.h>

/// Takes over "roleFightValue".
void takeFightValue(const Json::Value& reply);
/// Takes over "level", "exp" and "maxExp", which may announce a level-up.
void takeLevel(const Json::Value& reply);
