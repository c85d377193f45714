/*
 * Builds a panel with a rank band above a reward band, then waits for GBE_ARENA_REWARD to supply
 * the figures. init draws only what does not depend on the reply and subscribes the handler.
 * onRankReward reads the JSON reply, adds the rank and the two reward lines, and swaps the stone's
 * icon. The OK button deletes the form.
 */
#include "Classes/gui/scene/arena/TournamentRankForm.h"

#include "Classes/entity/RewardText.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"

namespace {

constexpr Size kPanelSize{382, 486};
constexpr Size kInnerPanelSize{360, 468};
constexpr Size kRankBandSize{320, 122};
constexpr Size kRewardBandSize{320, 146};

// Fractions of the panel.
constexpr float kHeadingY = 0.8f;
// The rank band is centred at 0.75 and 122 high, so on the 486 panel it spans 303.5 to 425.5; the
// rank line, at about 350, falls in its lower half.
constexpr float kRankY = 0.72f;
constexpr float kItemY = 0.41f;
constexpr float kPrestigeY = 0.3f;
// Each reward is its icon, then its name and amount: the icons stand near the band's left end, so that the
// words have the rest of it.
constexpr float kRewardIconX = 0.15f;
constexpr float kRewardTextX = 0.3f;
// The text starts at 0.3 * 382 = 114.6, so 230 more ends it near 345, just inside the band's right
// edge at 351.
constexpr float kRewardTextRoom = 230;

}  // namespace

bool TournamentRankForm::init() {
    if (!Form::init()) return false;
    listen(GBE_ARENA_REWARD, &TournamentRankForm::onRankReward);

    Widget* panel = m_rewardPanel =
        addPanel(this, "all_di6_", kAllPieces, kPanelSize, onScreenY(0, 0, ALIGN_CENTER));
    addPanel(panel, "all_di7_", kHollowPieces, kInnerPanelSize, centreOf(panel));
    addImage(panel, "pk_jianglibiaoti.png", at(panel, 0.5f, 1));

    addPanel(panel, "all_di5_", kCornerEdgeAndCentre, kRankBandSize, at(panel, 0.5f, 0.75f));
    addImage(panel, "pk_paimingtubiao.png", at(panel, 0.21f, kHeadingY));
    addText(panel, tr("plunder18"), {"brown_1", 24}, at(panel, 0.57f, kHeadingY));

    addPanel(panel, "all_di5_", kCornerEdgeAndCentre, kRewardBandSize, at(panel, 0.5f, 0.35f));
    addImage(panel, "battle_jiangli.png", at(panel, 0.5f, 0.55f));
    addButton(panel, "all_queding.png", at(panel, 0.5f, 0.12f), this, &TournamentRankForm::onCloseClicked);
    m_rewardIcon = addImage(panel, "pys.png", at(panel, kRewardIconX, kItemY).scaled(0.5f).anchor(kLeft));
    addImage(panel, "all_gongxun.png", at(panel, kRewardIconX, kPrestigeY).anchor(kLeft));
    return true;
}

void TournamentRankForm::onRankReward(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    setStyledText(addText(m_rewardPanel, "", "red_1", at(m_rewardPanel, 0.5f, kRankY)), tr("plunder19"),
                  tag1(json::asInt(reply, "rank")));

    const Json::Value& stone = json::at(reply, "stone");
    // The reply gives only an item id, so the icon's path comes from the item table. An empty path
    // keeps the picture set in init.
    const std::string icon = json::asString(tables().item(), json::asString(stone, "resID"), "iconPath");
    if (!icon.empty()) m_rewardIcon->setPicture(icon);

    // What the player won reads as its name and amount, not as a bare number beside an icon.
    const auto addAmount = [this](const std::string& name, int amount, float y) {
        auto* line = addText(m_rewardPanel, name + " +" + std::to_string(amount), {"brown_1", 24},
                             at(m_rewardPanel, kRewardTextX, y).anchor(kLeft));
        // Names differ in length, so a long line is shrunk to stay in the band.
        shrinkToFit(line, kRewardTextRoom);
    };
    addAmount(rewardName(stone), json::asInt(stone, "count"), kItemY);
    addAmount(tr("item115"), json::asInt(reply, "earnPrestige"), kPrestigeY);
}

void TournamentRankForm::onCloseClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    getRoot()->deleteForm(this);
}
