/*
 * Draws one place for a piece of equipment, which is locked, empty or filled. init puts the layers
 * on top of each other; after that setLock and setEquip each store their half of the state and
 * show the empty text by both halves, so either may be called first. Calling setEquip again with
 * the same piece picks up a changed name.
 */
#include "Classes/gui/scene/shipequip/EquipUpgradeItem.h"

#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr int kFigurehead = 12;
constexpr int kOverZ = 100;
constexpr Vec2 kUpTypePlace{4, 4};

}  // namespace

bool EquipUpgradeItem::init() {
    if (!BaseItem::init()) return false;
    isSeparateScale(true);
    const Size size = getContentSize();
    const Placement middle = at(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2));
    m_iconImage = addImage(this, "all_landi.png", middle.hidden());
    // The highlight of a place stands behind it.
    m_selectFrame->removeFromParent();
    m_selectFrame = addImage(this, "all_xuanzhong1.png", middle.z(-1).hidden());
    // Text and lock share one spot and both start visible, so setLock has to follow init to hide
    // at least one of them.
    m_emptyText = addText(this, tr("ship17"), "white_1", middle.z(kOverZ));
    m_lockImage = addImage(this, "inventory_lock.png", middle.z(kOverZ));
    return true;
}

void EquipUpgradeItem::setLock(bool locked) {
    m_locked = locked;
    m_lockImage->setVisible(locked);
    m_emptyText->setVisible(!locked && !m_equip);
    setPicture(locked ? "team_weikaiqi.png" : "all_landi.png");
}

void EquipUpgradeItem::setEquip(ShipEquip* equip) {
    m_equip = equip;
    m_emptyText->setVisible(!equip && !m_locked);
    if (m_upTypeImage) m_upTypeImage->removeFromParent();
    m_iconImage->setVisible(equip != nullptr);
    if (!equip) return m_nameText->setText(" ");
    const Json::Value& config = *equip->m_config;
    m_iconImage->setPicture(json::asString(config, "iconPath"));
    m_nameText->setText(equip->getNameLevel());
    m_nameText->setKey(qualityColour(json::asString(config, "quality")));
    // A figurehead carries no mark, as on the panel of EquipUpgradeForm.
    if (equip->queryInt("type") == kFigurehead) return;
    m_upTypeImage =
        addImage(this, json::asString(config, "upType"), at(kUpTypePlace).anchor(kBottomLeft).z(2));
}
