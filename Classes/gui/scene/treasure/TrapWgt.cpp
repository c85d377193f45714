/*
 * Lays traps on one piece of the player's own treasure. A tap on the button checks the trap items
 * in the bag, then the room left on the piece, and asks for a yes before the request goes out.
 * Nothing on the panel changes at that moment: the number and the cell are read again when
 * GBE_TRAP_SET arrives. A successful purchase takes a shorter way, straight to the request without
 * the question.
 */
#include "Classes/gui/scene/treasure/TrapWgt.h"

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/TrapNumItm.h"
#include "Classes/gui/scene/treasure/TreasureItm.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"

namespace {

constexpr Size kSize{200, 336};
constexpr Placement kCell = at(100, 245);
constexpr Placement kTrapCount = at(100, 140);
constexpr Placement kTrapButton = at(100, 68);
constexpr char kTrapItem[] = "XJ";

int trapItems() {
    return thePlayer().m_kitbag->getGoodsItemCount(kTrapItem);
}

}  // namespace

namespace gui {

TrapWgt::TrapWgt(Root* root, std::string treasureId) : Widget(root), m_treasureId(std::move(treasureId)) {}

bool TrapWgt::init() {
    setContentSize(kSize);
    m_treasureItm = add<TreasureItm>(this, kCell);
    m_treasureItm->setItem(m_treasureId);
    m_treasureItm->setIsCountShow(true);
    m_treasureItm->clickTarget = false;
    m_trapNumItm = add<TrapNumItm>(this, kTrapCount);
    m_trapNumItm->setTrapNum(trapsLaid());
    m_setTrapBtn = addButton(this, "showroom_xianjing.png", kTrapButton, this, &TrapWgt::onSetTrapBtnClicked);

    const Player& player = thePlayer();
    const bool shopOpen = !player.getIsLimit() ||
                          player.queryInt("level") >= json::asInt(tables().newFuncLevel(), "shop", "level");
    // The count is read back from the cell's text, so this has to come after setItem. A player for
    // whom getIsLimit() is false needs no level.
    m_setTrapBtn->setEnable(m_treasureItm->getTreasureNum() > 0 && shopOpen);

    listen(GBE_TRAP_SET, &TrapWgt::onSetTrapCB);
    listen(GBE_ITEM_PURCHASED, &TrapWgt::onBuyItemCB);
    return true;
}

int TrapWgt::trapsLaid() const {
    const Treasure* set = treasure::ownList().getTreasure(m_treasureId);
    // A piece whose set has no record counts as having 0 traps.
    return set ? json::asInt(set->getPiece(m_treasureId), "trap") : 0;
}

bool TrapWgt::hasRoom() const {
    const TreasureList& list = treasure::ownList();
    const Treasure* set = list.getTreasure(m_treasureId);
    // The limit itself is already full: with m_trapMax at 3, a piece with 2 traps takes one more
    // and a piece with 3 is refused. A missing set leaves no room either.
    return set && set->getTrapCount(m_treasureId) < list.m_trapMax;
}

void TrapWgt::onSetTrapBtnClicked() {
    if (trapItems() == 0) return showTipID("showroom04");
    if (!hasRoom()) return showTipID("showroom03");
    showMessageBoxID("showroom01", tag1(trapItems()),
                     AlertHandler::onYes(this, &TrapWgt::onSetTrapSureMessageBox), MT_YESNO);
}

void TrapWgt::onSetTrapSureMessageBox() {
    // The bag is counted again because the number can have changed while the question was open.
    if (trapItems() == 0) return showTipID("showroom04");
    treasure::ownList().sendSetTrap(m_treasureId);
}

void TrapWgt::onSetTrapCB() {
    showTipID("showroom02");
    m_trapNumItm->setTrapNum(trapsLaid());
    m_treasureItm->setItem(m_treasureId);
}

void TrapWgt::onBuyItemCB(const GBEventArg& arg) {
    if (!arg.as<bool>()) return;
    showTipID("shop01");
    // This path does not pass through the button's checks, so the room is tested here before
    // sending.
    if (!hasRoom()) return showTipID("showroom03");
    treasure::ownList().sendSetTrap(m_treasureId);
}

}  // namespace gui
