/*
 * Fits the shared training screen to the ships of the dock. kLook supplies the texts, pictures and
 * event ids, and the overrides supply the data and the requests, while TrainingGround steers the
 * flow. The selection is kept as an id, m_selectedID, and resolved through the dock whenever it is
 * needed. Costs and slots are read afresh on each call, so nothing here has to be kept in step
 * with the dock.
 */
#include "Classes/gui/scene/training/ShipTrainingForm.h"

#include <algorithm>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/ShipOwnItem.h"
#include "Classes/gui/widget/SilverBar.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// Designated initialisers must follow the order in which Look declares its fields, so a new entry
// cannot go just anywhere.
const TrainingGround::Look kLook{
    .title = "training_xunhangbt.png",
    .slotLabelKey = "item394",
    .pageBack = "datas/picture/ui/back_image/training/trainning_xhchangjing.jpg",
    .resultHeading = "training_xhjg.png",
    .startPicture = "training_xunhang.png",
    .buyStartPicture = "training_jbxh.png",
    .plainNameKey = "training10",
    .plainDesKey = "training09",
    .modes = {"", "RZ2_1", "RZ2_2", "RZ2_3"},
    .slotOffer = "sail01",
    .slotLimit = "sail04",
    .slotCharge = "sail03",
    .slotAdded = "sail02",
    .allBusyAtLimit = "sail15",
    .allBusyOffer = "sail13",
    .levelCapped = "sail07",
    .littleExp = "sail14",
    .speedUpTip = "sail09",
    .startsAfterPurchase = true,
    .startedEvent = GBE_SHIP_TRAINING_STARTED,
    .slotAddedEvent = GBE_SHIP_TRAINING_SLOT_ADDED,
    .speedUpEvent = GBE_SHIP_TRAINING_SPEED_UP,
    .refusedEvent = GBE_SHIP_TRAINING_EXP_FAILED,
    .infoEvent = GBE_SHIP_TRAINING_INFO_UPDATED,
    .levelExpTable = &ConfigDataCenter::shipUpgradeExp,
    .levelExpColumn = "shipExp",
    .trainedTip = "sail11",
    .levelledUpTip = "sail12",
};

Dock& dock() {
    return thePlayer().currentDock();
}

}  // namespace

ShipTrainingForm::ShipTrainingForm(gui::Root* root) : TrainingGround(root, kLook) {}

// Null when nothing is selected. canTrain() and sendTraining() use the result unchecked, so they
// need a selected ship that is still in the dock.
Ship* ShipTrainingForm::selectedShip() const {
    return m_selectedID.empty() ? nullptr : dock().getShip(m_selectedID);
}

void ShipTrainingForm::onAdvTrainingBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    switchTo([] { ui().showTrainingForm(); });
}

gui::Widget* ShipTrainingForm::makeMoneyBar() {
    return add<gui::SilverBar>(m_board);
}

gui::Button* ShipTrainingForm::makeSwitchBtn() {
    return addButton(m_board, "training_xl.png", unplaced().z(1), this,
                     &ShipTrainingForm::onAdvTrainingBtnClicked);
}

// One card for each ship, in the dock's order. Each is filled before it is handed over, so its id
// and level can be read at once.
std::vector<TraineeCard*> ShipTrainingForm::makeCards() {
    std::vector<TraineeCard*> cards;
    for (const auto& ship : dock().m_ships) {
        auto* card = createInst<ShipOwnItem>(getRoot());
        card->setItem(ship->queryStr("sID"));
        cards.push_back(card);
    }
    return cards;
}

JsonRecord* ShipTrainingForm::selectedTrainee() const {
    return selectedShip();
}

bool ShipTrainingForm::canTrain() const {
    return selectedShip()->isTrainAble();
}

int ShipTrainingForm::coinCost() const {
    return Team::getTrainingCoin(true);
}

/// What the server credits: the row of half the player's level, in the column of the mode.
int ShipTrainingForm::shownGain() const {
    if (!selectedShip()) return 0;
    // The place of the mode in kLook.modes is also the number of its column: "RZ2_2" stands at
    // index 2 and reads "exp2". Reordering the modes would show the wrong gain.
    const int grade = static_cast<int>(std::ranges::find(kLook.modes, selectedMode()) - kLook.modes.begin());
    const Json::Value& row = tables().shipTrainCost().get(std::to_string(thePlayer().level() / 2), {});
    return json::asInt(row, "exp" + std::to_string(grade));
}

// Integer division rounds down, so a player at level 41 has a cap of 20; shownGain() picks its row
// by the same rule.
int ShipTrainingForm::levelCap() const {
    return thePlayer().level() / 2;
}

int ShipTrainingForm::maxExpAtCap(const JsonRecord& trainee) const {
    return trainee.queryInt("maxExp");
}

void ShipTrainingForm::sendTraining(float effect) {
    selectedShip()->sendShipTraining(effect);
}

// Filled by position: used slots, slots owned, price of the next, and the player's limit.
TrainingGround::Slots ShipTrainingForm::slots() const {
    return {dock().m_stUseCount, dock().m_stMaxCount, dock().m_stNextMoney,
            thePlayer().queryInt("stMaxLimitCount")};
}

void ShipTrainingForm::buySlot() {
    dock().sendAddShipTrainingCount();
}

// Stores the present time, which ShipOwnItem::catchUp() later hands to the ship when its countdown
// starts.
void ShipTrainingForm::stampCountdowns() {
    dock().m_trainingRefTime = engine::Clock::wallSeconds();
}
