/*
 * Opens the screens and forms of a land battle on behalf of UIFactory. The battle scene and the
 * battle form take over the record, while the support and win forms are given one that stays with
 * its owner. openForm may yield null, which is checked before a form is started or filled.
 */
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/battle/BattleForm.h"
#include "Classes/gui/scene/MissionZone/battle/BattleScene.h"
#include "Classes/gui/scene/MissionZone/battle/LoseForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardForm.h"
#include "Classes/gui/scene/MissionZone/battle/SupportForm.h"
#include "Classes/gui/scene/MissionZone/battle/WinForm.h"

namespace {

struct WinFormLayer : WinForm::Layer {
    void layout() override {
        place(strengthLabel, at(390, 126).anchor(kLeft));
        place(defenceLabel, at(390, 86).anchor(kLeft));
        place(strengthBar, at(565, 126));
        place(defenceBar, at(565, 86));
        place(starPicture, at(170, 40));
        place(scoreText, at(500, 30).anchor(kBottomLeft));
        scoreText->setFontSize(30);
        scoreText->setForeColor({255, 255, 0});
    }
};

}  // namespace

void UIFactory::showBattleScene(std::unique_ptr<BattleInfo> record, BATTLE_TYPE type) {
    desktop().pushRoot(engine::create<BattleScene>(std::move(record), type));
}

BattleForm* UIFactory::showBattleForm(std::unique_ptr<BattleInfo> record, BATTLE_TYPE type) {
    return openForm<BattleForm>(std::move(record), type);
}

SupportForm* UIFactory::showSupportForm(BattleInfo* record, engine::Callback<> onDone) {
    // In a battle onDone leads to BattleForm::support, which starts the steps.
    auto* form = openForm<SupportForm>(*record, std::move(onDone));
    if (form) form->startAction();
    return form;
}

WinForm* UIFactory::showWinForm(BattleInfo* record) {
    auto* form = openForm<WinForm>(*record);
    if (form) form->update();
    // Laid out last, once update has run on the form.
    return layOut<WinFormLayer>(form);
}

// The defeat form is given nothing from the record, so the argument goes unused.
LoseForm* UIFactory::showLoseForm(BattleInfo*) {
    return openForm<LoseForm>();
}

RewardForm* UIFactory::showRewardForm(const Json::Value& reply) {
    return openForm<RewardForm>(reply);
}
