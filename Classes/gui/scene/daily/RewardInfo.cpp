/*
 * Fills one reward box from its row in the day activity table and the player's state for the same
 * key. setItem does all the work on the parts that init creates, and can be called again to
 * refresh the box.
 */
#include "Classes/gui/scene/daily/RewardInfo.h"

#include "Classes/gui/Screen.h"

namespace {

// The values must match the numbers that getLiveRewardState returns.
enum BoxState { kReady = 0, kCollected = 1, kLocked = 2 };

constexpr int kTextSize = 24;
constexpr float kIconScale = 0.9f;

}  // namespace

RewardInfo::RewardInfo(gui::Root* root) : Image(root, utils::getPicture("activity_jianglikuang.png")) {}

bool RewardInfo::init() {
    if (!Image::init()) return false;
    m_itemFrame = addImage(this, "activity_wupinkuang.png", at(69, 52));
    m_icon = addImage(m_itemFrame, "yinbi.png", centreOf(m_itemFrame).scaled(kIconScale));
    m_nameLabel = addText(this, tr("item89"), {"white_3", kTextSize}, at(122, 67).anchor(kLeft));
    m_countLabel = addText(this, "X0", {"white_3", kTextSize}, at(122, 30).anchor(kLeft));
    m_stateImage = addImage(this, "activity_yiling.png", at(222, 80));
    return true;
}

// The reward is an item if the item table knows rewardId1, otherwise gold if that is not 0,
// otherwise coins. With no known item, gold 50 shows "X50"; with gold 0 and coin 2000 it shows
// "X2000".
void RewardInfo::setItem(const std::string& key) {
    const Json::Value& entry = json::at(tables().dayActivity(), key);
    if (entry.isNull()) return;
    m_rewardKey = key;
    const std::string itemID = json::asString(entry, "rewardId1");
    if (json::has(tables().item(), itemID)) {
        m_icon->setPicture(json::asString(tables().item(), itemID, "iconPath"));
        m_countLabel->setText("X" + json::asString(entry, "rewardNum1"));
        m_nameLabel->setText(json::asString(entry, "reward1"));
    } else if (const int gold = json::asInt(entry, "gold"); gold != 0) {
        m_icon->setPicture("jinbi.png");
        m_countLabel->setText("X" + std::to_string(gold));
        m_nameLabel->setText(tr("item88"));
    } else {
        m_icon->setPicture("yinbi.png");
        m_countLabel->setText("X" + std::to_string(json::asInt(entry, "coin")));
        m_nameLabel->setText(tr("item89"));
    }

    const int state = thePlayer().getLiveRewardState(key);
    // The cast gives all three entries the same type, which the braced list needs. A locked box is
    // disabled as a whole, and its state image is hidden.
    for (gui::Image* part : {static_cast<gui::Image*>(this), m_itemFrame, m_icon})
        part->disabled = state == kLocked;
    m_stateImage->setVisible(state != kLocked);
    m_stateImage->setPicture(state == kCollected ? "activity_yiling.png" : "activity_keling.png");
}
