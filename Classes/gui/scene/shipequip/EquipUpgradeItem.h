// A mounting place on the upgrade form: the piece on it with its name and level, an empty place, or a place
// not open yet.
#pragma once

#include "Classes/gui/widget/BaseItem.h"
#include "engine/base/Trackable.h"

class ShipEquip;

class EquipUpgradeItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    bool init() override;
    void setLock(bool locked);
    bool isLocked() const { return m_locked; }
    /// Null empties the place.
    void setEquip(ShipEquip* equip);
    ShipEquip* equip() const { return m_equip; }

private:
    engine::Watch<ShipEquip> m_equip;
    gui::Image* m_iconImage = nullptr;
    engine::Watch<gui::Image> m_upTypeImage;
    FontText* m_emptyText = nullptr;
    gui::Image* m_lockImage = nullptr;
    bool m_locked = false;
};
