#include "Classes/gui/scene/Dock/sea_battle/KeltraLoseForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleExit.h"

namespace {

constexpr float kCoinIconX = 80;
constexpr float kLossTextX = 110;

}  // namespace

bool KeltraLoseForm::init() {
    if (!SeaLoseForm::init()) return false;
    m_resultLabel->setPicture("battle_sunshi.png");
    // A hold without silver loses none, which the board says in words rather than as "-0".
    const int lost = json::asInt(m_battleReply, "fightCoin");
    if (lost <= 0) {
        showDetail(tr("sea19"));
        return true;
    }
    const float y = detailRowY(0, 1);
    addImage(m_detailBox, "all_xiaoyinbi.png", at(kCoinIconX, y));
    const std::string loss = "-" + std::to_string(lost);
    addText(m_detailBox, tr("sea9") + " " + loss, "brown_1", at(kLossTextX, y).anchor(kLeft))
        ->addTagText(loss, "red_1");
    return true;
}

void KeltraLoseForm::confirm() {
    battle::leave();
}
