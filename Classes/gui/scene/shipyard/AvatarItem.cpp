/*
 * Draws one look as a framed picture with a day count and a VIP mark. init creates the three
 * parts, setAvatar fills them from the look's table row, and the other setters change only what is
 * visible.
 */
#include "Classes/gui/scene/shipyard/AvatarItem.h"

#include "Classes/entity/Dock/ShipAvatar.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr char kFrame[] = "all_mukuang.png";
constexpr char kSelectedFrame[] = "shipyard_xuanzhong.png";
constexpr Size kIconSize{125, 125};
constexpr float kDaysInset = 18;
constexpr float kDaysY = 12;
constexpr float kVipInset = 16;
constexpr int kVipLevels = 10;

/// The first VIP level whose row of vip_power sells looks.
std::string firstVipWithLooks() {
    // Levels are tried from 0 upward and the first hit wins. If none of 0 to 9 sells looks, 9 is
    // returned, so the picture name built from the result still has a number in it.
    for (int level = 0; level < kVipLevels; ++level) {
        if (json::asBool(tables().vipPower(), std::to_string(level), "ship")) return std::to_string(level);
    }
    return std::to_string(kVipLevels - 1);
}

}  // namespace

bool AvatarItem::init() {
    if (!BaseItem::init()) return false;
    setPicture(kFrame);
    const Size size = getContentSize();
    m_iconImage = addImage(this, kFrame, centreOf(this));
    m_daysText =
        addText(this, " ", "white_1", at(size.width - kDaysInset, kDaysY).anchor(kBottomRight).z(100));
    m_vipIcon = addImage(this, "pay_" + firstVipWithLooks() + ".png",
                         at(kVipInset, size.height - kVipInset).anchor(kTopLeft).z(10).hidden());
    return true;
}

void AvatarItem::setSelected(bool selected) {
    setPicture(selected ? kSelectedFrame : kFrame);
}

void AvatarItem::setAvatar(ShipAvatar* avatar) {
    m_avatar = avatar;
    // On null the item keeps what it was drawing; a freshly made one shows just its frame.
    if (!avatar) return;
    setNumLbl();
    const Json::Value& row = json::at(tables().shipAvatar(), avatar->queryStr("resID"));
    const std::string icon = json::asString(row, "iconPath");
    m_iconImage->setPicture(icon.empty() ? "ship_jifeng.png" : icon);
    m_iconImage->stretchTo(kIconSize);
}

void AvatarItem::setNumLbl() {
    const bool owned = m_avatar && m_avatar->m_secondsLeft > 0;
    if (owned) m_daysText->setText(m_avatar->getDays());
    m_daysText->setVisible(owned);
}

// Overrides the visibility that setNumLbl chose, and lasts only until that runs again, so call it
// after setAvatar.
void AvatarItem::showNum(bool shown) {
    m_daysText->setVisible(shown);
}

void AvatarItem::setVipIcon(bool shown) {
    m_vipIcon->setVisible(shown);
}
