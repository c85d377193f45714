/*
 * Opens a closed position for gold in two calls: offer checks the table and the player's VIP level
 * and asks the question, and open checks the gold and tells the dock. Nothing is remembered
 * between them, so the caller has to keep the position and pass it again.
 */
#include "Classes/gui/scene/shipyard/PositionOpening.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"

namespace position_opening {
namespace {

/// A position whose opening level is above this never opens, not even for gold.
constexpr int kHighestOpenLevel = 100;
constexpr char kPower[] = "opencabin";

/// The lowest VIP level that may open positions early, as the table of VIP powers has it.
std::string firstVipLevelThatOpens() {
    int first = INT_MAX;
    const Json::Value& powers = tables().vipPower();
    for (const std::string& level : powers.getMemberNames()) {
        // Levels are compared as numbers, since as text "10" would sort before "2". A key that
        // does not start with a number would make stoi throw.
        if (json::asInt(powers, level, kPower) != 0) first = std::min(first, std::stoi(level));
    }
    return first == INT_MAX ? std::string() : std::to_string(first);
}

}  // namespace

const Json::Value& row(int pos) {
    return json::at(tables().openCabin(), std::to_string(pos));
}

bool offer(int pos, const AlertHandler& answer) {
    const Json::Value& opening = row(pos);
    const int level = json::asInt(opening, "level");
    // Tested before the VIP level, so such a position is refused at any level. An opening level of
    // exactly 100 still passes.
    if (level > kHighestOpenLevel) {
        gui::showTip(tr("item320"));
        return false;
    }
    const int vipLevel = thePlayer().m_vipInfo->queryInt("vipLevel");
    if (json::asInt(tables().vipPower(), std::to_string(vipLevel), kPower) == 0) {
        gui::showTipID("ship38", {{"*tag1*", {std::to_string(level), "green_1"}},
                                  {"*tag2*", {firstVipLevelThatOpens(), "green_1"}}});
        return false;
    }
    gui::showMessageBoxID("ship39",
                          {{"*tag1*", {std::to_string(level), "green_2"}},
                           {"*tag2*", {json::asString(opening, "money"), "green_2"}}},
                          answer, MT_YESNO);
    return true;
}

void open(int pos) {
    // The price is read from the table again, and the dock is not called when requireGold returns
    // false.
    if (requireGold(json::asInt(row(pos), "money"))) thePlayer().currentDock().openCabin(pos);
}

}  // namespace position_opening
