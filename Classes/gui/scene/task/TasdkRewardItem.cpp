/*
 * Builds a reward cell once and refills it for one item after another. init creates the plate with
 * its icon and badge and the framed texts beside it; setItem then looks the item up and sets
 * picture, name and badge, and setItemNum writes the count independently.
 */
#include "Classes/gui/scene/task/TasdkRewardItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"

namespace {

constexpr Size kFrameSize{180, 104};
constexpr float kFrameGap = 8;
constexpr float kTextLeft = 20;
constexpr float kNameWidth = 152;
constexpr float kCornerInset = 0.08f;

}  // namespace

bool TasdkRewardItem::init() {
    m_plateImg = addImage(this, "all_landi.png", at(0, 0).anchor(kBottomLeft));
    m_iconImg = addImage(m_plateImg, "weapon_qs_jifa.png", centreOf(m_plateImg));
    m_badgeImg = addImage(m_plateImg, "all_cangguan.png", unplaced().hidden());

    auto* frame = addPanel(this, "all_kuang_", kAllPieces, kFrameSize, rightOf(m_plateImg, kFrameGap));
    m_itemNameText = addText(frame, "", kParchmentInk, at(kTextLeft, kFrameSize.height - 30).anchor(kLeft));
    m_itemNumText = addText(frame, "", kParchmentInk, at(kTextLeft, 30).anchor(kLeft));
    // The widget spans both parts: a plate 100 wide gives 100 + 8 + 180 = 288.
    setContentSize({m_plateImg->getWidth() + kFrameGap + kFrameSize.width, m_plateImg->getHeight()});
    return true;
}

void TasdkRewardItem::setItem(const std::string& itemID, ITEM_TYPE type) {
    const Json::Value& item = json::at(tables().item(type), itemID);
    if (item.isNull()) return;

    m_iconImg->setPicture(json::asString(item, "iconPath"));
    m_itemNameText->setText(json::asString(item, "name"));
    m_itemNameText->setKey(inkOnParchment(item));
    // Comes after text and style, as both affect the width to be fitted into 152.
    shrinkToFit(m_itemNameText, kNameWidth);
    showBadge(item, type);
}

void TasdkRewardItem::showBadge(const Json::Value& item, ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE_SAIL:
        case ITEM_TYPE_ARMOR_PLATE:
        case ITEM_TYPE_CANNON:
            m_badgeImg->setPicture(json::asString(item, "upType"));
            // Placed anew each time, because a reused cell may have held a badge of the other
            // kind, which sits elsewhere.
            place(m_badgeImg, at(m_plateImg, kCornerInset, kCornerInset).anchor(kBottomLeft).visible(true));
            break;
        case ITEM_TYPE_STUNT_REEL:
        case ITEM_TYPE_STUNT_REEL_2:
            m_badgeImg->setPicture(json::asString(item, "leftIcon"));
            place(m_badgeImg, at(19, 89).anchor(kCentre).visible(true));
            break;
        // Hides the badge left by an earlier item.
        default: m_badgeImg->setVisible(false);
    }
}

void TasdkRewardItem::setItemNum(int count) {
    m_itemNumText->setText("X" + std::to_string(count));
}
