/*
 * Shows a ship's equipment in cells and picks the cell for a new piece. setShipInfo works in
 * layers: locks and empty pictures from the ship's type and the player's level, then the positions
 * in the dock's openCabins, then the mounted pieces. getPutonIndex reads the cells and not a ship,
 * so its choice holds for the ship last shown.
 */
#include "Classes/gui/scene/shipyard/ShipEquipPanel.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/ShipItemCell.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr Vec2 kSlotPlaces[ShipEquipPanel::kSlots] = {{380, 455}, {380, 344}, {61, 185}, {221, 185},
                                                      {380, 185}, {61, 74},   {221, 74}, {380, 74},
                                                      {61, 455},  {61, 344}};

/// The positions of each kind of equipment, as the first slot minus 5 and their number.
struct SlotGroup {
    int type;
    int first;
    int count;
};
// The groups cover cells 0 to 9 without overlap. Type 11, for example, has cells 2 to 4, which are
// positions 7 to 9.
constexpr SlotGroup kGroups[] = {{9, 0, 2}, {11, 2, 3}, {10, 5, 3}, {12, 8, 1}, {20, 9, 1}};
// Has to lie above the quality of real pieces, so that the first mounted piece compared is taken
// and a full group still yields a cell.
constexpr int kWeakestStart = 10000;

Dock& dock() {
    return thePlayer().currentDock();
}

}  // namespace

bool ShipEquipPanel::init() {
    if (!Widget::init()) return false;
    buildHeader(487, 376, 312, 265, 397, 4);
    for (int i = 0; i < kSlots; ++i) {
        auto* cell = add<ShipItemCell>(this, at(kSlotPlaces[i]).z(2), CELLSTATE_SLOT_OPEN);
        cell->m_index = i;
        cell->bindEvtClick(this, &ShipEquipPanel::onEquipGridClicked);
        m_slotCells[i] = cell;
    }
    return true;
}

void ShipEquipPanel::initShipEquipImge(Ship* ship) {
    if (!ship) return;
    const Json::Value& places = json::at(ship->m_shipType, "PosType");
    // The first four entries of PosType are the cabins, so cell 0 takes entry 4 and the openCabin
    // row of position 5. A type with fewer entries leaves the remaining cells as they were.
    for (int i = 0; i + 4 < json::size(places) && i < kSlots; ++i) {
        ShipItemCell* cell = m_slotCells[i];
        const int kind = json::asInt(places[i + 4], "type");
        cell->setItemImg(ShipPart::getDefauleIconByType(kind));
        cell->m_kind = kind;
        const int level = json::asInt(tables().openCabin(), std::to_string(i + kFirstSlot), "level");
        cell->setLock(thePlayer().level() < level);
        cell->setShipItemInfo(nullptr);
    }
}

void ShipEquipPanel::setGoldOpenCabins() {
    for (const Json::Value& pos : json::at(dock().m_json, "openCabins")) {
        // Cabin numbers 1 to 4 from the same list give null here and drop out.
        if (ShipItemCell* cell = getItemCellByIndex(json::asInt(pos))) {
            cell->setLock(false);
            if (!cell->shipEquip()) cell->setShipItemInfo(nullptr);
        }
    }
}

void ShipEquipPanel::setShipInfo(Ship* ship) {
    if (!ship) return;
    showHeader(ship);
    // Each page from its own ship: the ship in use may be of another type, or there may be none.
    initShipEquipImge(ship);
    setGoldOpenCabins();
    for (const auto& equip : ship->m_equips) {
        // A piece whose position lies outside 5 to 14 is not shown.
        if (ShipItemCell* cell = getItemCellByIndex(equip->queryInt("equipPos")))
            cell->setShipItemInfo(equip.get());
    }
}

void ShipEquipPanel::cleanShipItemCellImg() {
    for (ShipItemCell* cell : m_slotCells) cell->setShipItemInfo(nullptr);
}

ShipItemCell* ShipEquipPanel::getItemCellByIndex(int slot) const {
    const int i = slot - kFirstSlot;
    return i >= 0 && i < kSlots ? m_slotCells[i] : nullptr;
}

int ShipEquipPanel::getPutonIndex(const ShipEquip* equip) const {
    const int type = equip->queryInt("type");
    for (const SlotGroup& group : kGroups) {
        if (group.type != type) continue;
        // The answer is a cell number and is turned back into a position: cell 3 is returned as 8.
        const int chosen = comparativeEquip(group.first, group.count);
        return chosen < 0 ? -1 : chosen + kFirstSlot;
    }
    return -1;
}

int ShipEquipPanel::comparativeEquip(int first, int count) const {
    int chosen = -1;
    int quality = kWeakestStart;
    int level = kWeakestStart;
    for (int i = first; i < first + count && i < kSlots; ++i) {
        const ShipItemCell* cell = m_slotCells[i];
        if (cell->state() == CELLSTATE_SLOT_LOCKED) continue;
        const ShipEquip* piece = cell->shipEquip();
        // An open free cell ends the search at once, even when a mounted piece was already chosen.
        if (!piece) return i;
        const int pieceQuality = piece->queryInt("quality");
        const int pieceLevel = piece->queryInt("upLevel");
        // Lower quality counts first, then lower level, and a full tie keeps the earlier cell. Of
        // quality 3 level 5, quality 2 level 9 and quality 2 level 4, the third is chosen.
        if (pieceQuality < quality || (pieceQuality == quality && pieceLevel < level)) {
            chosen = i;
            quality = pieceQuality;
            level = pieceLevel;
        }
    }
    return chosen;
}
