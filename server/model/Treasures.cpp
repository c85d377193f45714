#include "server/model/Treasures.h"

#include "server/model/Ledger.h"
#include "server/model/Reward.h"

namespace server {

Json::Value& Treasures::held(const std::string& setId) {
    Json::Value& sets = Ledger::lasting(m_command)["treasureSet"];
    for (Json::Value& set : sets) {
        if (set["resID"] == setId) return set;
    }
    return sets.append(object({{"resID", setId}, {"complete", 0}}));
}

void Treasures::addPiece(const std::string& setId, const std::string& pieceId) {
    Json::Value& set = held(setId);
    Json::Value& piece = set["treasure"][pieceId];
    piece =
        object({{"resID", pieceId}, {"count", piece["count"].asInt() + 1}, {"trap", piece["trap"].asInt()}});

    const Json::Value& config = m_command.tables().record("treasure", setId);
    if (set["complete"] == 0 && set["treasure"].size() == config["extra"].size()) {
        set["complete"] = 1;
        reward(config);
    }
    merge(m_command.reply(), object({{"tsBean", set}, {"trID", pieceId}}));
}

void Treasures::reward(const Json::Value& set) {
    Reward reward{.silver = set["coin"].asInt(), .gold = set["money"].asInt()};
    Json::Value told = object({{"trCoin", reward.silver}, {"trMoney", reward.gold}});
    if (set.isMember("itemID")) {
        reward.addItem(set["itemID"].asString(), 1);
        told["trItem"].append(set["itemID"]);
    }
    told["itemList"] = grant(m_command, reward, WhenBagIsFull::LeaveItems).stacks;
    m_command.reply()["trReward"] = told;
}

}  // namespace server
