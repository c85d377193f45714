/*
 * Works out what a candidate costs and whether player and team can take one on. canAfford and
 * canPayFor both start from priceOf, so amount and balance are in the same currency; only
 * canPayFor shows a tip.
 */
#include "Classes/gui/scene/Pub/PubChecks.h"

#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"

namespace pub {

// Silver wins when both are given: needCoin 500 with needPrestige 30 costs 500 silver, needCoin 0
// costs 30 prestige.
Price priceOf(const RecruitableAdventurer& candidate) {
    if (const int coin = candidate.queryInt("needCoin"); coin > 0) return {coin, "all_xiaoyinbi.png", false};
    return {candidate.queryInt("needPrestige"), "all_gongxun.png", true};
}

bool canAfford(const RecruitableAdventurer& candidate) {
    const Price price = priceOf(candidate);
    return price.amount <= thePlayer().queryInt(price.inPrestige ? "prestige" : "coin");
}

bool canPayFor(const RecruitableAdventurer& candidate) {
    if (canAfford(candidate)) return true;
    gui::showTipID(priceOf(candidate).inPrestige ? "recruit03" : "recruit02");
    return false;
}

bool isTeamFull(const Team& team) {
    return team.m_inTeamCount == team.m_rank1MaxCount;
}

bool hasRoomFor(const Team& team, const RecruitableAdventurer& candidate) {
    if (!isTeamFull(team)) return true;
    const Teammate* owned = team.getTeamateByResID(candidate.queryStr("resID"));
    return owned && candidate.queryInt("quality") > 2;
}

std::string heroQualityKey(const std::string& resID) {
    const std::string letter = json::asString(tables().playerNormal(), resID, "quality");
    const Json::Value& qualities = tables().quality();
    // The first key whose letter matches is returned.
    for (const std::string& key : qualities.getMemberNames()) {
        if (json::asString(qualities, key, "name1") == letter) return key;
    }
    return "1";
}

}  // namespace pub
