/*
 * Shows the picture and name that belong to the equipment type given at construction.
 * BaseItem::init runs first, since the size and the name text used here come from the base.
 */
#include "Classes/gui/scene/shipequip/EquipTypeItem.h"

#include "Classes/entity/Dock/ShipPart.h"
#include "Classes/entity/ShipEquipBase.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

bool EquipTypeItem::init() {
    if (!BaseItem::init()) return false;
    const Size size = getContentSize();
    m_iconImage = addImage(this, ShipPart::getDefauleIconByType(m_equipType),
                           at(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2)));
    m_nameText->setText(ShipEquipBase::getEquipTypeStr(m_equipType));
    return true;
}
