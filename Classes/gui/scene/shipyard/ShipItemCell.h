// The square cell of the ship screens: a piece of ship equipment, a sailor, or the empty look of a ship
// position or bag cell.
#pragma once

#include "engine/base/Trackable.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class ShipEquip;
class Teammate;

enum CELLSTATE : int {
    CELLSTATE_BAG_LOCKED = 1,  ///< a bag cell not bought yet
    CELLSTATE_SLOT_LOCKED = 2,
    CELLSTATE_SLOT_OPEN = 3,
    CELLSTATE_BAG_OPEN = 4,
};

class ShipItemCell : public gui::Image {
public:
    ShipItemCell(gui::Root* root, CELLSTATE state);

    bool init() override;

    /// Null empties the cell.
    void setShipItemInfo(ShipEquip* equip);
    void setShipTeammateInfo(Teammate* teammate);
    /// Empty hides the picture.
    void setItemImg(const std::string& name);
    void setLock(bool locked);
    /// The frame blinks, and the cell is bought.
    void UnlockAction();
    void Unlock();

    /// The small frame of a quality from 1 to 5; empty for any other.
    static std::string getQualityImg(int quality);

    ShipEquip* shipEquip() const { return m_shipEquip; }
    Teammate* teammate() const { return m_teammate; }
    CELLSTATE state() const { return m_state; }
    bool canUpgrade() const { return m_canUpgrade; }
    void select(bool selected);
    bool isSelected() const;

    int m_kind = 0;   ///< the part kind of a ship position, which picks its empty picture
    int m_index = 0;  ///< in the owner's list

private:
    gui::Image* m_markImage = nullptr;
    gui::Image* m_selectFrame = nullptr;
    gui::Image* m_itemImage = nullptr;
    gui::Image* m_qualityFrame = nullptr;
    gui::Image* m_badgeImage = nullptr;
    FontText* m_countText = nullptr;
    CELLSTATE m_state;
    engine::Watch<Teammate> m_teammate;
    engine::Watch<ShipEquip> m_shipEquip;
    bool m_canUpgrade = false;
};
