/*
 * Shows one item in a slot, with its icon, count, badges, selection frame and lock. init builds
 * the lasting marks hidden, and the setters then show or hide them, so init has to run before any
 * of those setters. setEquipItem stores the item and its count and goes through setImage, which
 * replaces the icon and adds the marks of the item's kind. The lock is separate: CreateLockImg
 * makes it, and UnlockAction plays an animation that ends in Unlock.
 */
#include "Classes/gui/widget/EquipBar.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/entity/Item.h"
#include "Classes/gui/Screen.h"
#include "engine/scene/ParticleSystem.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

// The order is what covers what: after kIconZ = 1 come texts at 2, marks at 3 and the lock at 4,
// above the rest.
enum ZOrder { kEffectZ = -1, kIconZ = 1, kTextZ, kMarkZ, kLockZ };

constexpr Vec2 kBadgePlace{19, 89};
constexpr float kBadgeScale = 0.6f;
constexpr float kCornerInset = 0.078f;
constexpr engine::Color3 kEquipTextColor{166, 166, 166};
constexpr int kNameSize = 23, kSmallNameSize = 20;
constexpr float kNameY = -13, kSmallNameY = -18;

constexpr int kEffectTag = 520;
constexpr float kEffectSideSeconds = 0.5f;
constexpr float kUnlockStepSeconds = 0.5f;
constexpr int kNoItemType = 21;

// Takes the pointer by reference and nulls it before the child leaves its parent, so the slot
// keeps no stale pointer. A null child is skipped, so a repeated drop is harmless.
template <class T>
void drop(T*& child) {
    if (child) std::exchange(child, nullptr)->removeFromParent();
}

}  // namespace

EquipBar::EquipBar(gui::Root* root, gui::PictureSource background) : Image(root, std::move(background)) {
    clickTarget = true;
}

bool EquipBar::init() {
    if (!Image::init()) return false;
    m_equipText = add<gui::StaticText>(this, centreOf(this).z(kTextZ).hidden(), "");
    m_equipText->setForeColor(kEquipTextColor);
    m_qualityImg = addImage(this, "all_D.png", unplaced().z(kMarkZ).hidden());
    m_nameText = addText(this, "", {"white_2", kNameSize}, at(getWidth() / 2, kNameY).z(kTextZ).hidden());
    m_selectImg = addImage(this, "all_xuanzhong.png", centreOf(this).z(kTextZ).hidden());
    m_superImg = addImage(this, "training_star1.png", at(this, 0.78f, 0.2f).z(kMarkZ).hidden());
    m_upLevelImg = addImage(this, "all_keduanzao.png", at(this, 0.77f, 0.22f).z(kMarkZ).hidden());
    return true;
}

// The item

void EquipBar::setEquipItem(const Item* item) {
    // Stored before setImage is called, because setImage reads m_item to decide on the marks.
    m_item = item;
    if (!item) {
        setSelect(false);
        m_qualityImg->setVisible(false);
        // With a null name this just removes the icon, the count and the kind mark.
        setImage(nullptr, 0);
        drop(m_effect);
        return;
    }
    // Has to be set before setImage, which writes the count from it. An item without a count is
    // taken as one.
    m_count = item->queryInt("count", 1);
    setImage(json::asString(*item->m_config, "iconPath").c_str(), 0);
    // A gift bag glows once the player has reached its level: for a bag of level 10, level 9 is
    // too low and 10 is enough.
    const bool canBeOpened = item->queryInt("type", kNoItemType) == ITEM_TYPE_GIFT_BAG &&
                             thePlayer().level() >= json::asInt(*item->m_config, "level");
    // An effect that already runs is kept, so setting another bag that can be opened does not
    // stack a second one.
    if (canBeOpened && !m_effect) addRimEffect();
}

gui::Image* EquipBar::setImage(const char* name, float scale) {
    // What the last call made goes first, whatever the new name is, so repeated calls do not pile
    // up icons and texts.
    drop(m_iconImg);
    drop(m_countText);
    drop(m_typeImg);
    if (!name) return nullptr;

    m_iconImg = addImage(this, name, centreOf(this).z(kIconZ));
    if (scale != 0) m_iconImg->setScale(scale);
    // Without an item the slot is a plain picture, such as a portrait, and has no kind or count to
    // show.
    if (!m_item) return m_iconImg;

    addKindMark();
    // A single item shows no number; the text starts at 2.
    if (m_count > 1) {
        m_countText = addText(this, std::to_string(m_count), {"white_1", 20},
                              at(this, 0.9f, kCornerInset).anchor(kBottomRight).z(kTextZ));
    }
    return m_iconImg;
}

void EquipBar::addKindMark() {
    const Json::Value& config = *m_item->m_config;
    const int type = m_item->queryInt("type", kNoItemType);
    // An invitation has no type of its own: it is a prop whose resID contains "YQH".
    const bool invitation =
        type == ITEM_TYPE_PROP && m_item->queryStr("resID").find("YQH") != std::string::npos;

    if (type == ITEM_TYPE_GOODS_6) {
        m_typeImg = addImage(this, "inventory_renwu.png",
                             at(this, kCornerInset, kCornerInset).anchor(kBottomLeft).scaled(1.2f).z(kMarkZ));
    } else if (type == ITEM_TYPE_STUNT_REEL || type == ITEM_TYPE_STUNT_REEL_2) {
        setQuality(json::asString(config, "leftIcon"));
        // Has to follow setQuality, which places the badge at scale 0.6.
        m_qualityImg->scale(1);
    } else if (invitation || type == ITEM_TYPE_SOUL) {
        setQuality(Adventurer::getSmallerQualityImgPath(json::asInt(config, "quality")));
    }
}

void EquipBar::addRimEffect() {
    auto* effect = engine::create<engine::ParticleSystem>("datas/particle/effect_8.plist");
    effect->setPositionType(engine::ParticleSystem::PositionType::Relative);
    effect->setPosition(0, 0);
    addChild(effect, kEffectZ, kEffectTag);

    const auto [width, height] = getContentSize();
    const auto side = [](float dx, float dy) { return act::moveBy(kEffectSideSeconds, {dx, dy}); };
    // One lap runs from the bottom left corner up, right, down and back, 0.5 seconds a side and 2
    // in all. The four moves add up to zero, so the endless repeat does not drift. The size is
    // read once, here.
    effect->runAction(act::repeatForever(
        act::sequence(side(0, height), side(width, 0), side(0, -height), side(-width, 0))));
    m_effect = effect;
}

// Marks and texts

void EquipBar::setQuality(const std::string& picture) {
    if (picture.empty()) return;
    m_qualityImg->setPicture(picture);
    // Placing also makes the badge visible, which init left hidden.
    place(m_qualityImg, at(kBadgePlace).scaled(kBadgeScale).visible(true));
}

void EquipBar::setNameText(bool show, const std::string& fontKey, const std::string& text, int size) {
    m_nameText->setVisible(show);
    // When hiding, the other arguments are ignored and the old text stays.
    if (!show) return;
    m_nameText->setKey(fontKey);
    m_nameText->setTextAtSize(text, size);
    if (size == kSmallNameSize) m_nameText->setPositionY(kSmallNameY);
}

void EquipBar::setEquipText(const std::string& text) {
    m_equipText->setText(text);
    setTextVisible(true);
}

void EquipBar::setTextVisible(bool visible) {
    m_equipText->setVisible(visible);
}

void EquipBar::setIsVisible(bool visible) {
    if (m_iconImg) m_iconImg->setVisible(visible);
}

void EquipBar::setIsUpLevel(bool upgradable) {
    // m_slotKind starts as SLOT_OTHER, so the owner has to set it before this call has an effect.
    if (m_slotKind == SLOT_EQUIPMENT) m_upLevelImg->setVisible(upgradable);
}

std::string EquipBar::getFilename(int quality) {
    // The letter is picked by quality - 1: 1 gives "all_smallA.png" and 4 gives "all_smallD.png".
    // The range is tested first, so the index stays within the four letters.
    return quality >= 1 && quality <= 4 ? std::string("all_small") + "ABCD"[quality - 1] + ".png" : "";
}

// The lock

void EquipBar::CreateLockImg(bool locked) {
    m_lockImg = addImage(this, "inventory_lock.png", centreOf(this).z(kLockZ).visible(locked));
    m_locked = locked;
}

void EquipBar::UnlockAction() {
    // The slot stays locked while the frame blinks and fades, 0.5 seconds each; Unlock runs after
    // that one second.
    m_selectImg->runAction(act::sequence(act::blink(kUnlockStepSeconds, 3), act::fadeOut(kUnlockStepSeconds),
                                         act::call(this, &EquipBar::Unlock)));
}

void EquipBar::Unlock() {
    m_selectImg->setOpacity(255);  // UnlockAction has faded it out
    // The opacity above is restored even when there is nothing to unlock, or the selection frame
    // would stay transparent after the fade.
    if (!m_locked || !m_lockImg) return;
    setPicture(kOpenPicture);
    m_lockImg->setVisible(false);
    setSelect(false);
    m_locked = false;
}

bool EquipBar::onTouchEnded(engine::Touch* touch) {
    // The base class handles the touch first, and its result is not used: the move end fires and
    // the touch counts as handled either way.
    Image::onTouchEnded(touch);
    m_evtMoveEnd.fire(gui::UIEventTouchArg(touch));
    return true;
}
