// Buying rob times with gold, for every screen that robs treasure.
//
// Neither function robs. A screen that robs once the purchase has gone through listens to
// GBE_ROB_TIMES_BOUGHT, which Player::buyRobTime fires after the server has sold the rob times (when it
// refuses, the player is told "showroom10" and nothing is fired), and sends TreasureList::sendRobTreasure
// from that handler:
//
//     listen(GBE_ROB_TIMES_BOUGHT, &ReportForm::buyRobTimeSucc);
//     if (thePlayer().queryInt("robTimes") < 1) return robtimes::offerOne();
//     ...
//     void ReportForm::buyRobTimeSucc() { gui::showTipID("showroom06"); rob(); }
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace robtimes {

/// Gold for one rob time.
inline constexpr int kPrice = 20;

/// Sends the purchase of `count` rob times when the player has the gold for them all, and returns true.
/// Otherwise offers to recharge with "team18", and returns false.
bool buy(int count, engine::Callback<> ended = nullptr);

/// For a rob with no rob time left: while the day allows more, asks "showroom07" with the price in
/// `priceStyle`, and YES buys one as `buy` does, then calls `onSent` if the purchase went out. When no
/// more can be bought today, tells "showroom10". `ended` hears that a purchase sent is over, bought or not.
void offerOne(engine::Callback<> onSent = nullptr, const std::string& priceStyle = "green_2",
              engine::Callback<> ended = nullptr);

}  // namespace robtimes
