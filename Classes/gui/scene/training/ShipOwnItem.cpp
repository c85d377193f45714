#include "Classes/gui/scene/training/ShipOwnItem.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr float kTypeIconScale = 0.7f;
constexpr int kInfoZ = 5;

Dock& dock() {
    return thePlayer().currentDock();
}

}  // namespace

bool ShipOwnItem::init() {
    if (!TraineeCard::init()) return false;
    m_pPortraitBtn = add<gui::PersonBtn>(this, unplaced().z(0), "npc_gun_1.png");
    buildCard(this, kInfoZ);
    m_pIconImg->scale(kTypeIconScale);
    return true;
}

// A ship's lines lie on the sea at the picture's foot.
float ShipOwnItem::portraitFoot() const {
    return 0;
}

Ship* ShipOwnItem::ship() const {
    return dock().getShip(m_id);
}

void ShipOwnItem::setItem(const std::string& sID) {
    m_id = sID;
    m_pPortraitBtn->m_personID = sID;
    if (Ship* shown = ship()) {
        const std::string look =
            shown->m_avatar ? json::asString(*shown->m_avatar->m_config, "iconPath") : "";
        showInfo(look, shown->queryInt("level"), shown->queryStr("name"),
                 json::asString(shown->m_shipType, "typeIcon"), shown->queryInt("exp"),
                 shown->queryInt("maxExp"));
        showAttributes({shown->queryStr("hp"), shown->queryStr("str"), shown->queryStr("def"),
                        shown->queryStr("shipFValue")},
                       "green_1");
        m_level = shown->queryInt("level");
        m_exp = shown->queryInt("exp");
        m_trainState = shown->m_isTraining ? 1 : 0;
    }
    initPos();
}

/// 2 gold for every started 6 minutes of the whole minutes left, up to eight hours; beyond them 2 for every
/// full 6 minutes. Less than a minute is free.
int ShipOwnItem::accelPrice(int secondsLeft) {
    const int minutes = secondsLeft / 60;
    return 160 + 2 * ((480 - minutes) / -6);
}

Trainee* ShipOwnItem::trainee() const {
    return ship();
}

bool ShipOwnItem::isTraining() const {
    const Ship* shown = ship();
    return shown && shown->m_isTraining;
}

void ShipOwnItem::catchUp() {
    ship()->setShipTrainingTime(dock().m_trainingRefTime);
}

void ShipOwnItem::endTraining() {
    dock().reduceShipTrainingUseCount();
    ship()->setLeaveTime(0);
    ship()->m_isTraining = false;
}

void ShipOwnItem::onUpSpeedBtnClicked() {
    const Ship* shown = ship();
    if (!shown) return;
    m_accelPrice = accelPrice(shown->peekLeaveTime());
    gui::showMessageBoxID("sail08", tag1(m_accelPrice, "green_2"),
                          AlertHandler::onYes(this, &ShipOwnItem::upSpeedMB), MT_YESNO);
}

/// The training may have ended while the box was open; then there is nothing left to pay for.
void ShipOwnItem::upSpeedMB() {
    Ship* shown = ship();
    if (!shown || !shown->m_isTraining) return;
    if (requireGold(m_accelPrice, "sail10")) shown->sendShipTrainingAccel();
}
