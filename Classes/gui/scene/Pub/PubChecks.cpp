#include "Classes/gui/scene/Pub/PubChecks.h"

#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"

namespace pub {

bool canAfford(const RecruitableAdventurer& candidate) {
    const int coin = candidate.queryInt("needCoin");
    if (coin > 0) return coin <= thePlayer().queryInt("coin");
    return candidate.queryInt("needPrestige") <= thePlayer().queryInt("prestige");
}

bool canPayFor(const RecruitableAdventurer& candidate) {
    if (canAfford(candidate)) return true;
    gui::showTipID(candidate.queryInt("needCoin") > 0 ? "recruit02" : "recruit03");
    return false;
}

bool isTeamFull(const Team& team) {
    return team.m_inTeamCount == team.m_rank1MaxCount;
}

std::string heroQualityKey(const std::string& resID) {
    const std::string letter = json::asString(tables().playerNormal(), resID, "quality");
    const Json::Value& qualities = tables().quality();
    for (const std::string& key : qualities.getMemberNames()) {
        if (json::asString(qualities, key, "name1") == letter) return key;
    }
    return "1";
}

}  // namespace pub
