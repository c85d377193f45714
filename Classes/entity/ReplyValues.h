// The player's values that many replies carry beside their own. A reply without them changes nothing; a
// reply that has one that is not a count is refused as unreadable (`net::BadReply`) before any is taken.
#pragma once

#include <json/forwards.h>

/// Refuses the reply unless each of the wallet's members that it carries ("coin", "money", "prestige", the
/// power, food and endurance and their maxima) is a count. `Player::onRequestSuccess` takes them after this.
void checkWallet(const Json::Value& reply);
/// Refuses a game server's login reply unless it holds the wallet, the captain's level and experience and the
/// counters that the player starts from, each a count.
void checkLoginValues(const Json::Value& reply);

/// Takes over "roleFightValue".
void takeFightValue(const Json::Value& reply);
/// Takes over "level", "exp" and "maxExp", which may announce a level-up. With "level", the other two must
/// be there too.
void takeLevel(const Json::Value& reply);
