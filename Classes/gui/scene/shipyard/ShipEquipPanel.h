// The equipment page of the ship bag: one ship with its ten equipment positions.
#pragma once

#include <array>

#include "Classes/gui/scene/shipyard/ShipPanel.h"

class ShipEquip;
class ShipItemCell;

class ShipEquipPanel : public ShipPanel {
public:
    static constexpr int kFirstSlot = 5;
    static constexpr int kSlots = 10;

    using ShipPanel::ShipPanel;

    bool init() override;
    void setShipInfo(Ship* ship) override;

    /// The kind, empty picture and lock of each position, from the ship's type and the player's level.
    void initShipEquipImge(Ship* ship);
    /// The positions bought with gold open whatever their level.
    void setGoldOpenCabins();
    void cleanShipItemCellImg();
    /// Null outside 5 to 14.
    ShipItemCell* getItemCellByIndex(int slot) const;
    /// Where the piece goes: the first open free position of its kind, else the one with the weakest piece.
    /// -1 when none of its kind is open.
    int getPutonIndex(const ShipEquip* equip) const;
    /// Of `count` cells from `first` (a slot minus 5): the one to fill or replace, or -1.
    int comparativeEquip(int first, int count) const;

private:
    std::array<ShipItemCell*, kSlots> m_slotCells{};
};
