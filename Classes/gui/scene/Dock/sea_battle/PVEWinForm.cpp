#include "Classes/gui/scene/Dock/sea_battle/PVEWinForm.h"

#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/RewardText.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/battle/BattleExit.h"

namespace {

constexpr float kIconX = 120;
constexpr float kTextX = 160;
/// A long prize's name takes two lines of its row rather than shrink to a size that does not read.
constexpr float kRowHeight = 44;
constexpr Size kItemIconSize{30, 30};

}  // namespace

// The experience, the silver and the prize, each where it is won, stand in that order in the detail box.
bool PVEWinForm::init() {
    if (!SeaWinForm::init()) return false;
    if (earnedExperience())
        addRow("all_EXP.png", "+" + std::to_string(json::asInt(m_battleReply, "earnExp")));
    if (earnedSilver())
        addRow("all_xiaoyinbi.png", "+" + std::to_string(json::asInt(m_battleReply, "fightCoin")));
    if (const std::optional<Prize> prize = this->prize()) {
        addRow(prize->picture, countedText(prize->name, 1))->stretchTo(kItemIconSize);
    }
    return true;
}

int PVEWinForm::detailRows() const {
    return (earnedExperience() ? 1 : 0) + (earnedSilver() ? 1 : 0) + (prize() ? 1 : 0);
}

bool PVEWinForm::earnedExperience() const {
    return json::asInt(m_battleReply, "earnExp") != 0;
}

// Raiders and monsters always tell their silver, none too; a piece robbed from another captain comes alone.
bool PVEWinForm::earnedSilver() const {
    return json::has(m_battleReply, "fightCoin");
}

// The voyage keeps its last prize in port too, where raiders are also fought.
std::optional<PVEWinForm::Prize> PVEWinForm::prize() const {
    const SailItem* prize = thePlayer().m_sail->m_lastFightReward;
    if (!prize || json::size(m_battleReply, "fightRewardLst") == 0) return std::nullopt;
    return Prize{json::asString(prize->config, "iconPath"), json::asString(prize->config, "name")};
}

gui::Image* PVEWinForm::addRow(const std::string& picture, const std::string& text) {
    const float y = detailRowY(m_rowsShown++, detailRows());
    auto* label = addText(m_detailBox, text, "brown_1", at(kTextX, y).anchor(kLeft));
    fitOnTwoLines(label, {detailRoomFrom(kTextX), kRowHeight});
    return addImage(m_detailBox, picture, at(kIconX, y));
}

void PVEWinForm::confirm() {
    battle::leave();
}
