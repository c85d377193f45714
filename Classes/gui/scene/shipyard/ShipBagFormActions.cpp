// What the ship bag changes on the ship: positions opened for gold, equipment mounted and taken off, sailors
// seated and taken out, the quick buttons, sales, and the way to the upgrade.
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shipyard/PositionOpening.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "Classes/gui/scene/shipyard/ShipCabinPanel.h"
#include "Classes/gui/scene/shipyard/ShipEquipPanel.h"
#include "Classes/gui/scene/shipyard/ShipItemCell.h"
#include "Classes/gui/scene/shipyard/ShipPanel.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kFirstMount = 5;
/// The VIP level whose row of vip_power first allows the quick buttons.
constexpr char kVipWithShortcuts[] = "3";
constexpr int kOfficerCabin = 3;
constexpr float kPanelFloor = 10;
constexpr int kStepPutOn = 186;
constexpr int kStepSeat = 211;
constexpr int kStepUpgradePointed = 204;

bool hasVipPower(const char* power) {
    const int vipLevel = thePlayer().m_vipInfo->queryInt("vipLevel");
    return json::asInt(tables().vipPower(), std::to_string(vipLevel), power) != 0;
}

void tellShortcutNeedsVip(const char* messageID) {
    gui::showTipID(messageID, tag1(kVipWithShortcuts));
}

ShipEquip* equipOf(gui::Widget* cell) {
    if (auto* slot = dynamic_cast<ShipItemCell*>(cell)) return slot->shipEquip();
    if (auto* bagCell = dynamic_cast<EquipBar*>(cell)) {
        return dynamic_cast<ShipEquip*>(const_cast<Item*>(bagCell->getItem()));
    }
    return nullptr;
}

Teammate* teammateOf(gui::Widget* cell) {
    auto* slot = dynamic_cast<ShipItemCell*>(cell);
    return slot ? slot->teammate() : nullptr;
}

std::string itemName(const ShipEquip& equip) {
    return json::asString(*equip.m_config, "name");
}

/// The ship of the page that holds a cell of the pages, which is not the page in view while the pages turn
/// to it; null for a cell of the bag.
Ship* shipOfPage(const gui::Widget* cell) {
    for (const engine::Node* node = cell; node; node = node->getParent()) {
        if (const auto* page = dynamic_cast<const ShipPanel*>(node)) return page->ship();
    }
    return nullptr;
}

}  // namespace

// A position of the page

void ShipBagForm::onDeviceGirdClicked(BaseObject* sender, const vek::EventArg&) {
    auto* cell = dynamic_cast<ShipItemCell*>(sender);
    if (!cell) return;
    hideSelection();
    m_selectedCell = cell;
    const bool equipment = m_bagType == BAGTYPE_EQUIP;
    if (cell->state() == CELLSTATE_SLOT_LOCKED)
        return openPosition(cell->m_index + (equipment ? kFirstMount : 1));
    if (equipment) {
        ShipEquip* piece = cell->shipEquip();
        if (!piece) return;
        float officerRate = 0;
        Ship* ship = shipOfPage(cell);
        if (Cabin* cabin = ship ? ship->getCabinByPos(kOfficerCabin) : nullptr) {
            if (Teammate* officer = cabin->getTeammate()) officerRate = officer->queryInt("aStV") / 100.0f;
        }
        m_detailPanel->setItemInfo(piece, SPACE_EQUIPPED,
                                   cell->canUpgrade() ? PanelItem::MODE_STRENGTHEN : PanelItem::MODE_NONE,
                                   officerRate);
    } else {
        Teammate* sailor = cell->teammate();
        if (!sailor) return;
        m_detailPanel->setTeammateInfo(sailor, SPACE_EQUIPPED);
    }
    cell->select(true);
    const Vec2 p = m_board->convertToNodeSpace(cell->getParent()->convertToWorldSpace(cell->getPosition()));
    const bool tooLow = p.y - m_detailPanel->getContentSize().height < kPanelFloor;
    m_detailPanel->setAnchorPoint({0, tooLow ? 0.0f : 1.0f});
    m_detailPanel->setPosition({std::trunc(p.x), std::trunc(p.y)});
    m_detailPanel->setVisible(true);
}

void ShipBagForm::openPosition(int pos) {
    if (position_opening::offer(pos, AlertHandler(this, &ShipBagForm::openCabinConfirm))) m_openingPos = pos;
}

void ShipBagForm::openCabinConfirm(MBCLICK_TYPE button) {
    if (button != MBCLICK_YES || m_openingPos == 0) return;
    position_opening::open(m_openingPos);
}

void ShipBagForm::onOpenCabinSucc() {
    if (ShipPanel* panel = currentPanel()) panel->setShipInfo(panel->ship());
}

// Putting on and taking off

void ShipBagForm::onUpdataPutonEquip() {
    gui::Widget* cell = m_selectedCell;
    if (!cell) return;
    ShipPanel* panel = currentPanel();
    Ship* ship = panel ? panel->ship() : nullptr;
    if (m_bagType == BAGTYPE_EQUIP) {
        ShipEquip* piece = equipOf(cell);
        if (!piece) return;
        if (json::asInt(*piece->m_config, "level") > thePlayer().level()) {
            gui::showTipID("ship47");
            return hideSelection();
        }
        if (!ship) return;
        const int slot = static_cast<ShipEquipPanel*>(panel)->getPutonIndex(piece);
        if (slot < 0)
            return gui::showTipID("ship48", tag1(ShipEquipBase::getEquipTypeStr(piece->queryInt("type"))));
        return ship->changeEquip(piece, slot, Ship::kPutOn);
    }
    Teammate* sailor = teammateOf(cell);
    if (!sailor || !ship) return;
    const int cabin = sailor->queryInt("subOcc");
    if (!static_cast<ShipCabinPanel*>(panel)->getIsOpen(cabin)) {
        return gui::showTipID("ship57", tag1(json::asString(position_opening::row(cabin), "name")));
    }
    ship->sailorDispatch(sailor->queryStr("pID"), cabin, Ship::kPutOn);
}

void ShipBagForm::onUpdataTakeoffEquip() {
    // From the ship whose page holds the cell: a cell of the page that the pages are turning to can be
    // chosen before it is the page in view.
    auto* cell = dynamic_cast<ShipItemCell*>(m_selectedCell.get());
    Ship* ship = shipOfPage(cell);
    if (!cell || !ship) return;
    if (m_bagType == BAGTYPE_EQUIP) {
        if (ShipEquip* piece = cell->shipEquip())
            ship->changeEquip(piece, cell->m_index + kFirstMount, Ship::kTakeOff);
        return;
    }
    if (Teammate* sailor = cell->teammate()) {
        ship->sailorDispatch(sailor->queryStr("pID"), sailor->queryInt("subOcc"), Ship::kTakeOff);
    }
}

void ShipBagForm::takeShipFrom(const GBEventArg& arg) {
    if (json::has(arg.json(), "ship")) {
        const Json::Value& changed = json::at(arg.json(), "ship");
        Ship* ship = thePlayer().currentDock().getShip(json::asString(changed, "sID"));
        if (!ship) return;
        ship->initWithJsonValue(changed);
    }
    redrawShipOf(arg);
}

void ShipBagForm::redrawShipOf(const GBEventArg& arg) {
    // The reply names its ship: the pages may have turned to another one while it was on the way.
    ShipPanel* panel = currentPanel();
    if (json::has(arg.json(), "ship"))
        panel =
            panelOf(thePlayer().currentDock().getShip(json::asString(json::at(arg.json(), "ship"), "sID")));
    if (panel) panel->setShipInfo(panel->ship());
}

void ShipBagForm::onPutonEquipSuccess(const GBEventArg& arg) {
    if (m_bagType != BAGTYPE_EQUIP) return;
    hideSelection();
    const Json::Value& reply = arg.json();
    if (ShipEquip* piece = equipOf(m_selectedCell)) gui::showTipID("ship20", tag1(itemName(*piece)));
    Kitbag& bag = *thePlayer().m_kitbag;
    bag.consumeShipEquips(json::at(reply, "shipEquip"));
    if (json::has(json::at(reply, "cshipEquip"), "pos")) bag.addShipEquip(json::at(reply, "cshipEquip"));
    m_selectedCell = nullptr;  // its piece has left the bag
    takeShipFrom(arg);
    update();
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepPutOn)) onNewbieTask();
}

void ShipBagForm::onTakeoffEquipSuccess(const GBEventArg& arg) {
    if (m_bagType != BAGTYPE_EQUIP) return;
    hideSelection();
    auto* cell = dynamic_cast<ShipItemCell*>(m_selectedCell.get());
    if (ShipEquip* piece = cell ? cell->shipEquip() : nullptr) {
        gui::showTipID("ship21", tag1(itemName(*piece)));
        cell->setShipItemInfo(nullptr);
    }
    // The piece is in the bag whatever is chosen now.
    thePlayer().m_kitbag->addShipEquip(json::at(arg.json(), "cshipEquip"));
    takeShipFrom(arg);
    fireEvent(GBE_SHIP_DEPLOY_REFRESH);
    update();
}

void ShipBagForm::onDispatchSuccess(const GBEventArg& arg) {
    if (m_bagType != BAGTYPE_SAILOR) return;
    hideSelection();
    if (json::asInt(arg.json(), "type") == Ship::kTakeOff) {
        if (Teammate* sailor = teammateOf(m_selectedCell))
            gui::showTipID("ship18", tag1(sailor->queryStr("name")));
        if (auto* cell = dynamic_cast<ShipItemCell*>(m_selectedCell.get()))
            cell->setShipTeammateInfo(nullptr);
    } else {
        gui::showTipID("ship17");
    }
    fireEvent(GBE_SHIP_DEPLOY_REFRESH);
    redrawShipOf(arg);
    updateTeammate();
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepSeat)) onNewbieTask();
}

// The quick buttons

void ShipBagForm::onQuickPutonEquip() {
    if (!hasVipPower("faskEquipUp")) return tellShortcutNeedsVip("ship51");
    if (thePlayer().m_kitbag->getShipBagGridCount() > 0 && m_ship) m_ship->quickEquip(Ship::kPutOn);
}

void ShipBagForm::onQuickChange() {
    if (!hasVipPower("faskCabinUp")) return tellShortcutNeedsVip("ship51");
    if (m_teammateCount > 0 && m_ship) m_ship->quickChange(Ship::kPutOn);
}

void ShipBagForm::onQuickTakeoffEquip() {
    if (!m_ship) return;
    if (m_bagType == BAGTYPE_EQUIP) {
        if (!hasVipPower("faskEquipDown")) return tellShortcutNeedsVip("ship52");
        if (!m_ship->m_equips.empty()) m_ship->quickEquip(Ship::kTakeOff);
        return;
    }
    if (!hasVipPower("faskCabinDown")) return tellShortcutNeedsVip("ship52");
    if (m_ship->hasSailor()) m_ship->quickChange(Ship::kTakeOff);
}

void ShipBagForm::onQuickEquipSucc(const GBEventArg& arg) {
    hideSelection();
    redrawShipOf(arg);
    update();
}

void ShipBagForm::onQuickChangeSucc(const GBEventArg& arg) {
    hideSelection();
    redrawShipOf(arg);
    update();
}

void ShipBagForm::sellShipEquipCB(const GBEventArg& arg) {
    hideSelection();
    if (!arg.as<bool>()) return;
    // The count of the bag follows the sale as well as the cell.
    update();
}

// The upgrade

void ShipBagForm::onShowEquipUpgradeForm(BaseObject*, const vek::EventArg& arg) {
    ShipPanel* panel = currentPanel();
    Ship* ship = panel ? panel->ship() : nullptr;
    if (!ship) return;
    if (ship->m_equips.empty()) return gui::showTipID("ship46");
    ShipEquip* lessons = nullptr;
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepUpgradePointed)) {
        m_guide.close();
        lessons = pieceWithCopiesToUpgrade(*ship);
    }
    if (!ui().showEquipUpgradeForm(ship, lessons)) return;
    arg.handled = true;
    dispose();
}

// The upgrade lesson works on the piece whose copy it gave, the cannon, also where the ship carries pieces of
// other kinds that the upgrade board would show first, as hull planks put on by a quick fitting, which the
// lesson cannot pay for and so sends the player round the shipyard for good.
ShipEquip* ShipBagForm::pieceWithCopiesToUpgrade(const Ship& ship) {
    for (const auto& piece : ship.m_equips) {
        const int needed = piece->queryInt("upNeed");
        if (needed > 0 && thePlayer().m_kitbag->getShipEquipNumofLevel0(piece->queryStr("resID")) >= needed)
            return piece.get();
    }
    return nullptr;
}

void ShipBagForm::onShowUpgradeByEquip(BaseObject*, const vek::EventArg& arg) {
    ShipEquip* piece = equipOf(m_selectedCell);
    // A piece on a ship is upgraded on its own ship, a piece of the bag on the ship in view.
    Ship* ship = shipOfPage(m_selectedCell);
    if (!ship) ship = m_ship;
    if (!ship || !piece) return;
    if (!ui().showEquipUpgradeForm(ship, piece)) return;
    arg.handled = true;
    dispose();
}
