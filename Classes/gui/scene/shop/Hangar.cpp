/*
 * Draws a cell that is locked, empty, marked as exchanged or filled with an item, whose selection
 * a tap switches. setItem, CleanUP and setState store the content and state and then call refresh,
 * which redraws from those fields: badges and counts are made anew, the pictures from init are
 * shown or hidden. Selection is kept apart from the state, in m_selected and its frame.
 * unLockAction plays the unlocking and ends in unLock, which changes the pictures without refresh.
 */
#include "Classes/gui/scene/shop/Hangar.h"

#include <algorithm>
#include <utility>

#include "Classes/GlobalData.h"
#include "Classes/entity/Item.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr char kOpenFrame[] = "inventory_kaiqikonggedi.png";
constexpr char kClosedFrame[] = "inventory_weikaiqikonggedi.png";
/// The badges and the count that a redraw makes anew.
constexpr int kCountTag = 1;
// A tag of its own lets a cell carry a badge and a count at once.
constexpr int kBadgeTag = 2;
constexpr float kAvatarIconScale = 0.55f;
constexpr float kAvatarFitShare = 0.9f;
/// Below the ship, as a share of the cell.
constexpr float kAvatarMargin = 0.06f;
constexpr float kLeftIconScale = 1.2f;
constexpr float kCornerMarkScale = 1.2f;
constexpr int kCountFontSize = 24;
constexpr Vec2 kExchangedBadgePlace{10, 120};
constexpr int kUnlockBlinks = 3;
constexpr float kUnlockSeconds = 0.5f;
/// The VIP level from which ship looks are sold.
constexpr char kAvatarVipBadge[] = "pay_3.png";

}  // namespace

Hangar::Hangar(gui::Root* root, int index)
    : Clickable(root, utils::getPicture(kClosedFrame)), m_index(index) {
    clickTarget = true;
}

bool Hangar::init() {
    if (!Image::init()) return false;
    m_iconImage = addImage(this, "showroom_wenhao.png", centreOf(this).z(2).hidden());
    m_cornerMark =
        addImage(this, "inventory_renwu.png",
                 at(this, 0.078f, 0.078f).anchor(kBottomLeft).z(3).scaled(kCornerMarkScale).hidden());
    m_selectFrame = addImage(this, "inventory_xuanzhongkuang.png", centreOf(this).z(5).hidden());
    // Not hidden like the others, so a new cell looks locked until a state is set.
    m_lockImage = addImage(this, "inventory_lock.png", centreOf(this).z(6));
    return true;
}

void Hangar::setState(HANGARSTATE state) {
    m_state = state;
    refresh();
}

void Hangar::setItem(Item* item) {
    // The null test comes first; no item, or one without a count, gives 1.
    setItem(item, item && json::has(item->m_json, "count") ? item->queryInt("count") : 1);
}

void Hangar::setItem(Item* item, int count) {
    m_item = item;
    m_count = count;
    setState(HANGARSTATE_ITEM);
}

void Hangar::CleanUP() {
    m_item = nullptr;
    m_count = 1;
    setState(HANGARSTATE_EMPTY);
    CancelTouch();
}

void Hangar::EnforceTouch() {
    m_selectFrame->setOpacity(255);  // an unlocking fades it out
    m_selectFrame->setVisible(true);
    m_selected = true;
}

void Hangar::CancelTouch() {
    m_selectFrame->setVisible(false);
    m_selected = false;
}

void Hangar::unLock() {
    // A cell given another state while the animation ran is left alone.
    if (m_state != HANGARSTATE_LOCKED) return;
    m_state = HANGARSTATE_EMPTY;
    setPicture(kOpenFrame);
    m_lockImage->setVisible(false);
    CancelTouch();
    m_selectFrame->setOpacity(255);
}

// Blinks three times in half a second and fades for another half; the state stays locked until
// unLock runs at the end.
void Hangar::unLockAction() {
    m_selectFrame->setVisible(true);
    m_selectFrame->runAction(act::sequence(act::blink(kUnlockSeconds, kUnlockBlinks),
                                           act::fadeOut(kUnlockSeconds), act::call(this, &Hangar::unLock)));
}

int Hangar::getItemType() const {
    return m_item ? json::asInt(m_item->m_json, "type") : NO_ITEM_TYPE;
}

void Hangar::refresh() {
    m_lockImage->setVisible(m_state == HANGARSTATE_LOCKED);
    m_iconImage->setVisible(m_state == HANGARSTATE_ITEM || m_state == HANGARSTATE_EXCHANGED);
    m_cornerMark->setVisible(false);
    // The exchanged mark bears the count's tag as well, so these two calls clear whatever an
    // earlier redraw added and nothing piles up.
    removeChildByTag(kCountTag);
    removeChildByTag(kBadgeTag);

    const Size size = getContentSize();
    switch (m_state) {
        case HANGARSTATE_LOCKED: setPicture(kClosedFrame); break;
        case HANGARSTATE_EMPTY: setPicture(kOpenFrame); break;
        case HANGARSTATE_ITEM: {
            setPicture(kOpenFrame);
            if (!m_item) break;
            m_iconImage->setPicture(json::asString(*m_item->m_config, "iconPath"));
            const auto type = static_cast<ITEM_TYPE>(json::asInt(m_item->m_json, "type"));
            m_cornerMark->setVisible(type == ITEM_TYPE_GOODS_6);
            // Put back to the middle, since a ship look drawn here before has moved it.
            m_iconImage->setPosition({size.width / 2, size.height / 2});
            if (type == ITEM_TYPE_SHIP_AVATAR) {
                auto* badge = addImage(this, kAvatarVipBadge,
                                       at(size.width * 0.05f, size.height * 0.95f).anchor(kTopLeft).z(7));
                badge->setTag(kBadgeTag);
                // The ship sails below the badge, brought down to fit into what is left of the cell.
                const float top = badge->boundingBox().minY();
                const Size room{size.width * kAvatarFitShare, top - size.height * kAvatarMargin};
                const Size icon = m_iconImage->getContentSize();
                // In a cell of 100 by 100 with a badge 30 high, top is 65 and the room 90 by 59.
                // An icon of 200 by 100 gives min(0.45, 0.59) = 0.45, below the cap of 0.55, and
                // its centre goes to (65 + 6) / 2 = 35.5.
                const float fit = std::min(room.width / icon.width, room.height / icon.height);
                m_iconImage->scale(std::min(kAvatarIconScale, fit));
                m_iconImage->setPosition({size.width / 2, (top + size.height * kAvatarMargin) / 2});
            } else if (type == ITEM_TYPE_STUNT_REEL || type == ITEM_TYPE_STUNT_REEL_2) {
                addImage(this, json::asString(*m_item->m_config, "leftIcon"),
                         at(10, size.height - 10).anchor(kTopLeft).z(7).scaled(kLeftIconScale))
                    ->setTag(kBadgeTag);
            } else if (GlobalData::isShipEquip(type) && type != ITEM_TYPE_SHIP_EQUIP_5 &&
                       type != ITEM_TYPE_FIGUREHEAD) {
                addImage(this, json::asString(*m_item->m_config, "upType"),
                         at(size.width * 0.08f, size.height * 0.08f).anchor(kBottomLeft).z(8))
                    ->setTag(kBadgeTag);
            }
            // The item's own count decides whether a number is drawn, but m_count is the number:
            // setItem(item, 2) shows 2 on an item that counts 5.
            if (json::has(m_item->m_json, "count")) addCount(size);
            break;
        }
        case HANGARSTATE_EXCHANGED:
            setPicture(kClosedFrame);
            addImage(this, "inventory_yiduihuan.png", at(kExchangedBadgePlace).anchor(kTopLeft).z(3))
                ->setTag(kCountTag);
            break;
    }
}

void Hangar::addCount(Size size) {
    addText(this, std::to_string(m_count), {"white_1", kCountFontSize},
            at(size.width * 0.9f, size.height * 0.078f).anchor(kBottomRight).z(4))
        ->setTag(kCountTag);
}

bool Hangar::onTouchBegan(engine::Touch* touch) {
    Clickable::onTouchBegan(touch);
    // The end of the touch comes here wherever it lifts, so that a press never outlives its touch.
    capture({this, [this] { m_bPressed = false; }});
    return true;
}

bool Hangar::onTouchEnded(engine::Touch* touch) {
    Image::onTouchEnded(touch);
    // A lift outside the cell, or without a press begun here, leaves the selection unchanged.
    if (!std::exchange(m_bPressed, false) || !isHit(touch)) {
        releaseCapture();
        return true;
    }
    // Handlers run before the toggle and may change the cell. One that calls CleanUP leaves it
    // empty and unselected, while an EnforceTouch on an item cell is turned off again by the
    // toggle.
    fireClick(touch);
    if (m_state == HANGARSTATE_ITEM) m_selected = !m_selected;
    if (m_selected) m_selectFrame->setOpacity(255);
    m_selectFrame->setVisible(m_selected);
    return true;
}
