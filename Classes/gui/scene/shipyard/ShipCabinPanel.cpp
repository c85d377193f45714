/*
 * Fills the sailor page in layers whose order counts. init makes the cells and text rows once;
 * each setShipInfo then resets them by the player's level, opens the cabins listed in the dock's
 * openCabins, and last seats the ship's sailors, whose values replace the state text of their
 * rows. Cabins are numbered from 1 and the arrays from 0, so each lookup by cabin subtracts one.
 */
#include "Classes/gui/scene/shipyard/ShipCabinPanel.h"

#include <cstdio>

#include "Classes/MessageString.h"
#include "Classes/entity/Adventurer.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/ShipItemCell.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr Vec2 kCellPlaces[ShipCabinPanel::kCabins] = {{61, 455}, {380, 455}, {61, 318}, {380, 318}};
// The rows go down from here by kRowPitch and are cut to whole units, so cabins 1 to 4 stand at
// 185, 140, 95 and 50.
constexpr float kFirstRowY = 185.5f;
constexpr float kRowPitch = 45;
constexpr float kRowIconX = 30;
constexpr float kRowNameX = 57;
constexpr float kRowStateX = 167;
constexpr float kLockScale = 0.5f;
/// Small enough for the longest effect to end inside its row.
constexpr int kRowTextSize = 20;
constexpr int kOfficer = 3;
/// Every ship's cabins are those of the first type.
constexpr char kCabinType[] = "1";

Dock& dock() {
    return thePlayer().currentDock();
}

const Json::Value& subOccRow(int cabin) {
    return json::at(tables().subOcc(), std::to_string(cabin));
}

}  // namespace

std::string ShipCabinPanel::sailorValueText(int subOcc, int value) {
    // Only an officer's value is divided by 100 and given one decimal: 1250 becomes "12.5" for him
    // and stays "1250" for the other trades.
    if (subOcc != kOfficer) return std::to_string(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value / 100.0);
    return text;
}

bool ShipCabinPanel::init() {
    if (!Widget::init()) return false;
    buildHeader(477, 360, 296, 238, 386, 8);
    for (int n = 1; n <= kCabins; ++n) {
        auto* cell = add<ShipItemCell>(this, at(kCellPlaces[n - 1]).z(2), CELLSTATE_SLOT_OPEN);
        // Counted from 0; the ship bag adds 1 to get the position that it offers to open.
        cell->m_index = n - 1;
        cell->bindEvtClick(this, &ShipCabinPanel::onEquipGridClicked);
        m_cabinCells[n - 1] = cell;
        const float y = static_cast<int>(kFirstRowY - kRowPitch * (n - 1));
        addImage(this, "shipyard_changdi.png", at(ShipPanel::kSize.width / 2, y).z(2));
        Row& row = m_rows[n - 1];
        row.icon = addImage(this, "inventory_lock.png", at(kRowIconX, y).z(3).scaled(kLockScale));
        row.name = addText(this, "", {"brown_1", kRowTextSize}, at(kRowNameX, y).anchor(kLeft).z(3));
        row.state = addText(this, "", {"white_1", kRowTextSize}, at(kRowStateX, y).anchor(kLeft).z(3));
    }
    return true;
}

void ShipCabinPanel::showOpen(int cabin) {
    Row& row = m_rows[cabin - 1];
    row.name->setText(json::asString(subOccRow(cabin), "skillName"));
    row.icon->setPicture(Adventurer::getSubOccImgPath(cabin, true));
    // The icon was made at the lock's half scale, which would shrink the trade's picture too.
    row.icon->setScale(1);
    row.state->setText(tr("package9"));
}

void ShipCabinPanel::initShipCabinImge() {
    const Json::Value& places = json::at(tables().shipType(), kCabinType, "PosType");
    for (int n = 1; n <= kCabins; ++n) {
        ShipItemCell* cell = m_cabinCells[n - 1];
        const int kind = json::asInt(places[n - 1], "type");
        cell->m_kind = kind;
        cell->setItemImg(ShipPart::getDefauleIconByType(kind));
        const int level = json::asInt(tables().openCabin(), std::to_string(n), "level");
        // Reaching the level is enough: with a level of 20 in the table, a player at 19 finds the
        // cabin locked and one at 20 finds it open.
        const bool open = thePlayer().level() >= level;
        cell->setLock(!open);
        // Drops the sailor of the ship shown before, or he would stay in a cabin that is empty on
        // the new ship.
        cell->setShipTeammateInfo(nullptr);
        if (open) {
            showOpen(n);
        } else {
            m_rows[n - 1].name->setText(std::to_string(level) + tr("item212"));
            m_rows[n - 1].state->setText(tr("package8"));
        }
        // Back to white, since setShipInfo turns the row green where it seats a sailor.
        m_rows[n - 1].state->setKey("white_1");
    }
}

// Has to run after initShipCabinImge, which sets each lock by level alone and would close these
// cabins again.
void ShipCabinPanel::setGoldOpenCabins() {
    for (const Json::Value& pos : json::at(dock().m_json, "openCabins")) {
        const int cabin = json::asInt(pos);
        // The dock keeps one list for cabins and equipment positions; numbers from 5 up belong to
        // ShipEquipPanel and are skipped here.
        if (cabin < 1 || cabin > kCabins) continue;
        m_cabinCells[cabin - 1]->setLock(false);
        m_cabinCells[cabin - 1]->setShipTeammateInfo(nullptr);
        showOpen(cabin);
    }
}

void ShipCabinPanel::setShipInfo(Ship* ship) {
    if (!ship) return;
    showHeader(ship);
    initShipCabinImge();
    setGoldOpenCabins();
    for (const auto& cabin : ship->m_cabins) {
        const int n = cabin->queryInt("pos");
        Teammate* sailor = cabin->getTeammate();
        // A cabin without a sailor keeps the open or locked text that the two calls above gave its
        // row.
        if (!sailor || n < 1 || n > kCabins) continue;
        const int subOcc = sailor->queryInt("subOcc");
        const std::string value = sailorValueText(subOcc, sailor->queryInt("aStV"));
        FontText* state = m_rows[n - 1].state;
        state->setText(gui::getMessageString(json::asString(subOccRow(subOcc), "skillAtk"),
                                             {{"*tag1*", {value, "green_1"}}}));
        state->setKey("green_1");
        m_cabinCells[n - 1]->setShipTeammateInfo(sailor);
    }
}

void ShipCabinPanel::cleanShipItemCellImg() {
    for (ShipItemCell* cell : m_cabinCells) cell->setShipItemInfo(nullptr);
}

// Reads the lock from the cell, so the answer covers both level and gold, but is only as fresh as
// the last setShipInfo.
bool ShipCabinPanel::getIsOpen(int cabin) const {
    return cabin >= 1 && cabin <= kCabins && m_cabinCells[cabin - 1]->state() == CELLSTATE_SLOT_OPEN;
}

ShipItemCell* ShipCabinPanel::cabinCell(int cabin) const {
    return cabin >= 1 && cabin <= kCabins ? m_cabinCells[cabin - 1] : nullptr;
}
