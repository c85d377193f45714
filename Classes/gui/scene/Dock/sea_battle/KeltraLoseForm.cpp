#include "Classes/gui/scene/Dock/sea_battle/KeltraLoseForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleExit.h"

namespace {

constexpr Placement kCoinIcon = at(80, 145);
constexpr Placement kLossText = at(110, 145).anchor(kLeft);

}  // namespace

bool KeltraLoseForm::init() {
    if (!SeaLoseForm::init()) return false;
    m_resultLabel->setPicture("battle_sunshi.png");
    addImage(m_detailBox, "all_xiaoyinbi.png", kCoinIcon);
    const std::string loss = "-" + std::to_string(json::asInt(m_battleReply, "fightCoin"));
    addText(m_detailBox, tr("sea9") + " " + loss, "brown_1", kLossText)->addTagText(loss, "red_1");
    return true;
}

void KeltraLoseForm::confirm() {
    battle::leave();
}
