/*
 * Fills one calendar cell from its entry in the day reward table: setItem hands the reward to
 * RewardCell, then sets the look from the player's state for that key, then the day's number. The
 * number is made of digit pictures, one in the centre or two side by side.
 */
#include "Classes/gui/scene/daily/DayRewardItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/ItemVIPItem.h"

namespace {

constexpr int kHighestDay = 99;
/// The narrow 1 stands this far left of the plate's centre.
constexpr int kNarrowOneShift = 2;

}  // namespace

bool DayRewardItem::init() {
    if (!RewardCell::init()) return false;
    // The icon takes no clicks of its own here, unlike the one in MidAutItem.
    m_itemIcon->clickTarget = false;
    return true;
}

void DayRewardItem::setItem(const std::string& key) {
    const Json::Value& entry = json::at(tables().dayReward(), key);
    showReward(key, json::asString(entry, "name"), json::asString(entry, "num"), json::asString(entry, "id"));
    setItemState(thePlayer().getRewardState(key));
    setDay(json::asInt(entry, "day"));
}

void DayRewardItem::setItemState(int state) {
    // Past this check only three states remain, so the last branch of the choice below can only
    // mean not due.
    if (state != kReady && state != kCollected && state != kNotDue) return;
    showLook(state == kReady ? Look::Ready : state == kCollected ? Look::Collected : Look::NotDue);
    for (const char* name : {"Image", "numL", "numR", "numC"})
        m_elements.get(name)->disabled = state == kNotDue;
}

void DayRewardItem::setDay(int day) {
    auto* left = m_elements.get<gui::Image>("numL");
    auto* right = m_elements.get<gui::Image>("numR");
    auto* centre = m_elements.get<gui::Image>("numC");
    // Both layouts share the plate, so each call shows one set of digits and hides the other; a
    // cell can change from 9 to 10 and back.
    const bool single = day >= 1 && day <= 9;
    left->setVisible(!single);
    right->setVisible(!single);
    centre->setVisible(single);
    if (single) {
        gui::Widget* plate = m_elements.get("Image");
        centre->setPicture(getNumFrame(day));
        const int x = static_cast<int>(plate->getContentSize().width / 2) - (day == 1 ? kNarrowOneShift : 0);
        place(centre, at(x, static_cast<int>(plate->getContentSize().height / 2)));
        return;
    }
    // Day 27 gives the pictures 2 and 7; 0, -3 and 100 all become 99 and give 9 twice.
    if (day < 10 || day > kHighestDay) day = kHighestDay;
    left->setPicture(getNumFrame(day / 10));
    right->setPicture(getNumFrame(day % 10));
}

std::string DayRewardItem::getNumFrame(int digit) {
    return "login_" + std::to_string(digit >= 0 && digit <= 9 ? digit : 0) + ".png";
}
