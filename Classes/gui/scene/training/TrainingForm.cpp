/*
 * Supplies what the shared training ground needs to train the teammates of the player's current
 * team. The base class runs the screen and calls the overrides for cards, costs, limits and slots.
 * The selection is kept as an id, and the teammate is looked up again on each use. sendTraining()
 * and buySlot() pass requests to the entities, and the events named in kLook lead the base class
 * to refresh.
 */
#include "Classes/gui/scene/training/TrainingForm.h"

#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/training/PersonItem.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// The base class keeps a reference to this table, so it must outlive the form. The designated
// initialisers have to follow the order of the fields in Look. The first mode is the empty id,
// which matches the initial m_selectedMode, so the basic mode starts out chosen. A slot bought
// from the start button's offer does not start a training here, so the player presses start again.
const TrainingGround::Look kLook{
    .title = "training_biaoti.png",
    .slotLabelKey = "item90",
    .pageBack = "datas/picture/ui/back_image/training/trainning_changjing.jpg",
    .resultHeading = "training_jieguo.png",
    .startPicture = "training_xunlian.png",
    .buyStartPicture = "training_jbxl.png",
    .plainNameKey = "training08",
    .plainDesKey = "training07",
    .modes = {"", "RZ1_1", "RZ1_2", "RZ1_3"},
    .slotOffer = "training01",
    .slotLimit = "training04",
    .slotCharge = "training03",
    .slotAdded = "training02",
    .allBusyAtLimit = "training15",
    .allBusyOffer = "training13",
    .levelCapped = "training07",
    .littleExp = "training14",
    .speedUpTip = nullptr,
    .startsAfterPurchase = false,
    .startedEvent = GBE_TRAINING_STARTED,
    .slotAddedEvent = GBE_TRAINING_SLOT_ADDED,
    .speedUpEvent = GBE_TRAINING_SPEED_UP,
    .refusedEvent = GBE_TRAINING_EXP_FAILED,
    .infoEvent = GBE_TRAINING_INFO_UPDATED,
    .levelExpTable = &ConfigDataCenter::advUpgradeExp,
    .levelExpColumn = "exp",
    .trainedTip = "training11",
    .levelledUpTip = "training12",
};

Team& team() {
    return thePlayer().currentTeam();
}

}  // namespace

TrainingForm::TrainingForm(gui::Root* root) : TrainingGround(root, kLook) {}

void TrainingForm::onShipTrainingBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    switchTo([] { ui().showShipTrainingForm(); });
}

// Null while nothing is selected, which is the case when the team gave no cards.
Teammate* TrainingForm::selectedTeammate() const {
    return m_selectedID.empty() ? nullptr : team().getTeamateByID(m_selectedID);
}

gui::Widget* TrainingForm::makeMoneyBar() {
    return add<gui::GoldAndSilverBar>(m_board);
}

// The order made here does not matter beyond ties, because initAdv() sorts the cards.
std::vector<TraineeCard*> TrainingForm::makeCards() {
    std::vector<TraineeCard*> slots;
    for (const Teammate* teammate : team().teammates()) {
        auto* slot = createInst<PersonItem>(getRoot());
        slot->setItem(teammate->queryStr("pID"));
        slots.push_back(slot);
    }
    return slots;
}

JsonRecord* TrainingForm::selectedTrainee() const {
    return selectedTeammate();
}

// Needs a selected teammate; updateAttr() tests selectedTrainee() before it calls this.
bool TrainingForm::canTrain() const {
    return selectedTeammate()->isTrainAble();
}

int TrainingForm::coinCost() const {
    return Team::getTrainingCoin(false);
}

// The panel is refreshed even with nobody selected, so that case gives 0, which leaves the
// experience text empty.
int TrainingForm::expectedGain() const {
    return selectedTeammate() ? Team::getTrainingExp(m_selectedID, selectedMode(), false) : 0;
}

int TrainingForm::levelCap() const {
    return thePlayer().level();
}

/// A teammate stops at the player's own bar.
int TrainingForm::maxExpAtCap(const JsonRecord&) const {
    return thePlayer().queryInt("maxExp");
}

// Needs a selected teammate, which startTraining() checks just before the call.
void TrainingForm::sendTraining(float effect) {
    selectedTeammate()->sendTraining(effect);
}

/// A teammate's name has the colour of its quality.
std::string TrainingForm::nameStyle(const JsonRecord& trained) const {
    return qualityColour(trained.queryStr("quality"));
}

// The values are matched to Slots by position: in use, owned, price of the next slot, limit. The
// limit comes from the player, the other three from the team.
TrainingGround::Slots TrainingForm::slots() const {
    return {team().m_tUseCount, team().m_tMaxCount, team().m_tNextMoney,
            thePlayer().queryInt("tMaxLimitCount")};
}

void TrainingForm::buySlot() {
    team().sendAddTraining();
}

void TrainingForm::stampCountdowns() {
    team().m_trainingInfoTime = engine::Clock::wallSeconds();
}
