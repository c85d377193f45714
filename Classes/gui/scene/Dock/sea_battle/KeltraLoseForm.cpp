#include "Classes/gui/scene/Dock/sea_battle/KeltraLoseForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleExit.h"

namespace {

constexpr float kCoinIconX = 80;
constexpr float kLossTextX = 110;

}  // namespace

bool KeltraLoseForm::init() {
    if (!SeaLoseForm::init()) return false;
    int row = 0;
    // A voyage's step earns its experience whatever the fight, which the board tells as a won fight's does,
    // so that the voyage's count on the way home adds up from what the boards showed; the rows are then the
    // fight's outcome rather than its losses.
    const int exp = json::asInt(m_battleReply, "earnExp");
    if (exp == 0) {
        m_resultLabel->setPicture("battle_sunshi.png");
    } else {
        const float y = detailRowY(row++, detailRows());
        addImage(m_detailBox, "all_EXP.png", at(kCoinIconX, y));
        addText(m_detailBox, "+" + std::to_string(exp), "brown_1", at(kLossTextX, y).anchor(kLeft));
    }
    // A hold without silver loses none, which the board says in words rather than as "-0", on the two rows
    // under the experience.
    if (!lostSilver()) {
        const float below = (detailRowY(row, detailRows()) + detailRowY(row + 1, detailRows())) / 2;
        showDetail(tr("sea19"), row == 0 ? std::nullopt : std::optional<float>(below));
        return true;
    }
    const float y = detailRowY(row, detailRows());
    addImage(m_detailBox, "all_xiaoyinbi.png", at(kCoinIconX, y));
    const std::string loss = "-" + std::to_string(json::asInt(m_battleReply, "fightCoin"));
    addText(m_detailBox, tr("sea9") + " " + loss, "brown_1", at(kLossTextX, y).anchor(kLeft))
        ->addTagText(loss, "red_1");
    return true;
}

int KeltraLoseForm::detailRows() const {
    if (json::asInt(m_battleReply, "earnExp") == 0) return 1;
    return lostSilver() ? 2 : kMostDetailRows;
}

bool KeltraLoseForm::lostSilver() const {
    return json::asInt(m_battleReply, "fightCoin") > 0;
}

void KeltraLoseForm::confirm() {
    battle::leave();
}
