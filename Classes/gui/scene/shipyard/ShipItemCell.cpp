/*
 * Draws one square cell out of a fixed set of layered images, which the setters show, hide or
 * repaint to suit the cell's state and content. The state comes from the constructor and is
 * changed by setLock() for ship positions and by Unlock() for bag cells. setShipItemInfo() and
 * setShipTeammateInfo() share the item picture and the badge, and both read the state to choose
 * the empty look. init() has to run before any setter, since it makes the images they touch.
 */
#include "Classes/gui/scene/shipyard/ShipItemCell.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/ShipEquipWidget.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr char kLockPicture[] = "inventory_lock.png";
constexpr char kOpenPicture[] = "all_landi.png";
constexpr char kClosedPicture[] = "team_weikaiqi.png";
constexpr char kArrowPicture[] = "all_shangsheng.png";
constexpr float kLockedMarkScale = 0.8f;
constexpr float kQualityScale = 0.6f;
constexpr int kCountSize = 20;
// The two equipment types whose badge setShipItemInfo() keeps hidden.
constexpr int kFigurehead = 12;
constexpr int kInstrument = 20;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinks = 3;

}  // namespace

ShipItemCell::ShipItemCell(gui::Root* root, CELLSTATE state)
    : Image(root, state == CELLSTATE_BAG_LOCKED ? kClosedPicture : kOpenPicture), m_state(state) {
    clickTarget = true;
}

bool ShipItemCell::init() {
    if (!Image::init()) return false;
    const Size size = getContentSize();
    // Turns fractions of the cell into whole points, cutting the rest: 0.92 of a cell 90 wide is
    // 82.8 and gives 82.
    const auto spot = [size](float x, float y) {
        return at(static_cast<int>(size.width * x), static_cast<int>(size.height * y));
    };
    // The item picture doubles as the big lock of an unbought bag cell, so Unlock() has to hide
    // it.
    m_itemImage =
        addImage(this, kLockPicture, spot(0.5f, 0.5f).z(2).visible(m_state == CELLSTATE_BAG_LOCKED));
    m_selectFrame = addImage(this, "all_xuanzhong.png", spot(0.5f, 0.5f).z(2).hidden());
    m_badgeImage =
        addImage(this, "inventory_qiangxi.png", spot(0.04f, 0.04f).anchor(kBottomLeft).z(3).hidden());
    // One image serves as the small lock of a closed position and, in setShipItemInfo(), as the
    // upgrade arrow of an open one.
    m_markImage = addImage(this, kLockPicture, spot(0.92f, 0.08f).anchor(kBottomRight).z(3).hidden());
    m_qualityFrame = addImage(this, "all_smallD.png",
                              spot(0.04f, 0.96f).anchor(kTopLeft).z(3).scaled(kQualityScale).hidden());
    m_countText = addText(this, "", {"white_1", kCountSize}, spot(0.75f, 0.15f).z(4).hidden());
    return true;
}

// Set m_kind first: an empty open position takes its picture from it. An empty bag cell shows its
// lock if unbought and no item picture once open.
void ShipItemCell::setShipItemInfo(ShipEquip* equip) {
    m_shipEquip = equip;
    if (!equip) {
        if (m_state == CELLSTATE_SLOT_OPEN) setItemImg(ShipPart::getDefauleIconByType(m_kind));
        m_itemImage->setVisible(m_state == CELLSTATE_BAG_LOCKED || m_state == CELLSTATE_SLOT_OPEN);
        m_countText->setVisible(false);
        m_qualityFrame->setVisible(false);
        m_badgeImage->setVisible(false);
        m_markImage->setVisible(m_state == CELLSTATE_SLOT_LOCKED);
        return;
    }
    const Json::Value& config = *equip->m_config;
    setItemImg(json::asString(config, "iconPath"));
    m_badgeImage->setPicture(json::asString(config, "upType"));
    const int type = equip->queryInt("type");
    m_badgeImage->setVisible(type != kFigurehead && type != kInstrument);
    // Equipment without a count is a single piece; the number appears from 2 up.
    const int count = json::has(equip->m_json, "count") ? equip->queryInt("count") : 1;
    m_countText->setText(std::to_string(count));
    m_countText->setVisible(count > 1);
    // The arrow belongs to equipment in an open ship position; in a bag cell neither the mark nor
    // m_canUpgrade is updated.
    if (m_state != CELLSTATE_SLOT_OPEN) return;
    m_markImage->setPicture(kArrowPicture);
    m_markImage->setScale(1);
    m_canUpgrade = canUpgradeShipEquip(*equip);
    m_markImage->setVisible(m_canUpgrade);
}

void ShipItemCell::setShipTeammateInfo(Teammate* teammate) {
    m_teammate = teammate;
    if (!teammate) {
        if (m_state == CELLSTATE_SLOT_OPEN) setItemImg(ShipPart::getDefauleIconByType(m_kind));
        m_itemImage->setVisible(m_state == CELLSTATE_BAG_LOCKED || m_state == CELLSTATE_SLOT_OPEN);
        m_countText->setVisible(false);
        m_qualityFrame->setVisible(false);
        m_badgeImage->setVisible(false);
        return;
    }
    setItemImg(teammate->queryStr("icon"));
    m_qualityFrame->setPicture(Adventurer::getQualityImgPath(teammate->queryInt("quality")));
    m_qualityFrame->setVisible(true);
    m_badgeImage->setPicture(Adventurer::getSubOccImgPath(teammate->queryInt("subOcc"), true));
    m_badgeImage->setVisible(true);
}

// Showing the picture is part of setting it, so a caller that wants it hidden must do so
// afterwards, as the empty branches above do.
void ShipItemCell::setItemImg(const std::string& name) {
    if (name.empty()) return m_itemImage->setVisible(false);
    m_itemImage->setPicture(name);
    m_itemImage->setVisible(true);
}

// Overwrites the state with one of the two position states, so it does not suit bag cells. It also
// puts the lock picture back on the mark; an upgrade arrow returns with the next
// setShipItemInfo().
void ShipItemCell::setLock(bool locked) {
    m_state = locked ? CELLSTATE_SLOT_LOCKED : CELLSTATE_SLOT_OPEN;
    m_markImage->setPicture(kLockPicture);
    m_markImage->setVisible(locked);
    m_markImage->setScale(locked ? kLockedMarkScale : 1);
}

// Half a second of three blinks and half a second of fading come before Unlock(), so state() still
// says locked for that second.
void ShipItemCell::UnlockAction() {
    m_selectFrame->setVisible(true);
    m_selectFrame->runAction(act::sequence(act::blink(kBlinkSeconds, kBlinks), act::fadeOut(kBlinkSeconds),
                                           act::call(this, &ShipItemCell::Unlock)));
}

// The state check makes a repeated call do nothing, for example when the action was started twice.
void ShipItemCell::Unlock() {
    if (m_state != CELLSTATE_BAG_LOCKED) return;
    setPicture(kOpenPicture);
    m_itemImage->setVisible(false);
    m_selectFrame->setVisible(false);
    // The blink left the frame transparent; it is shown again for the next selection.
    m_selectFrame->setOpacity(255);
    m_state = CELLSTATE_BAG_OPEN;
}

void ShipItemCell::select(bool selected) {
    m_selectFrame->setVisible(selected);
}

// The frame's visibility is the selection itself; no separate flag is kept.
bool ShipItemCell::isSelected() const {
    return m_selectFrame->isVisible();
}

std::string ShipItemCell::getQualityImg(int quality) {
    static constexpr const char* kFrames[] = {"all_smallA.png", "all_smallB.png", "all_smallC.png",
                                              "all_smallD.png", "all_smallS.png"};
    // The range is checked before the index is used: 1 gives the first frame, 5 the last, and 0 or
    // 6 an empty text.
    return quality >= 1 && quality <= 5 ? kFrames[quality - 1] : "";
}
