/*
 * Checks the player's gold before a purchase goes out, and for a single rob time asks the player
 * first.
 */
#include "Classes/gui/RobTimes.h"

#include "Classes/MessageBox.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"

namespace robtimes {

bool buy(int count, engine::Callback<> ended) {
    // Three rob times need 60 gold; with 59 nothing is sent and `ended` is not called.
    if (!requireGold(kPrice * count, "team18")) return false;
    thePlayer().buyRobTime(count, std::move(ended));
    return true;
}

void offerOne(engine::Callback<> onSent, const std::string& priceStyle, engine::Callback<> ended) {
    if (thePlayer().currentTreasureList().canBuyRobTime() <= 0) return gui::showTipID("showroom10");
    gui::showMessageBoxID("showroom07", tag1(kPrice, priceStyle),
                          AlertHandler::onYes(&ui(),
                                              [onSent, ended] {
                                                  // The gold is checked only after YES, so the
                                                  // question also comes up for a player who cannot
                                                  // pay.
                                                  if (buy(1, ended)) onSent();
                                              }),
                          MT_YESNO);
}

}  // namespace robtimes
