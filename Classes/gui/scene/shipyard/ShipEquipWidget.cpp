/*
 * Draws the mounted piece of a position and works out whether it can go up a level.
 * canUpgradeShipEquip reads the kitbag at each call, but the arrow is only worked out in setEquip
 * and does not follow later changes of the bag.
 */
#include "Classes/gui/scene/shipyard/ShipEquipWidget.h"

#include "Classes/ItemType.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr Vec2 kUpTypePlace{4, 4};
constexpr int kUpTypeZ = 2;
constexpr Vec2 kArrowInset{22, 26};
constexpr int kFigurehead = 12;

}  // namespace

bool canUpgradeShipEquip(const ShipEquip& equip) {
    // The upgrade takes sails, plates, guns and figureheads; the instrument has no upgrade.
    const int kind = equip.queryInt("type");
    // A range test, which relies on the item type constants from sail to figurehead standing in a
    // row.
    if (kind < ITEM_TYPE_SAIL || kind > ITEM_TYPE_FIGUREHEAD) return false;
    const int copies = thePlayer().m_kitbag->getShipEquipNumofLevel0(equip.queryStr("resID"));
    // With an upNeed of 3, three copies of level 0 are enough and two are not; at level 12 the
    // answer is no whatever the bag holds.
    return copies >= equip.queryInt("upNeed") && equip.queryInt("upLevel") < ShipEquipWidget::kTopLevel;
}

bool ShipEquipWidget::init() {
    if (!ShipPartWidget::init()) return false;
    m_upTypeImage =
        addImage(this, "inventory_fennu.png", at(kUpTypePlace).anchor(kBottomLeft).z(kUpTypeZ).hidden());
    m_upArrowImage = addImage(this, "all_shangsheng.png",
                              at(getContentSize().width - kArrowInset.x, kArrowInset.y).hidden());
    return true;
}

void ShipEquipWidget::setPos(int pos) {
    ShipPartWidget::setPos(pos);
    if (pos == kMirroredPos) m_iconImage->setFlipX(true);
}

void ShipEquipWidget::setEquip(ShipEquip* equip) {
    m_equip = equip;
    if (!equip) {
        m_upTypeImage->setVisible(false);
        m_iconImage->setPicture(ShipPart::getDefauleIconByType(m_type));
        return;
    }
    const Json::Value& config = *equip->m_config;
    // Goes by the widget's own m_type and not by the piece, so m_type has to be set before
    // setEquip.
    m_upTypeImage->setVisible(m_type != kFigurehead);
    m_upTypeImage->setPicture(json::asString(config, "upType"));
    m_upArrowImage->setVisible(canUpgradeShipEquip(*equip));
    m_iconImage->setPicture(json::asString(config, "iconPath"));
}

bool ShipEquipWidget::showsUpgradeArrow() const {
    return m_upArrowImage->isVisible();
}
