#include "server/model/Treasures.h"

#include "server/StoredNumbers.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"

namespace server {
namespace {

/// The part of a set's silver that completing it again pays; it brings no gold and no item.
constexpr double kRepeatSilver = 0.1;

}  // namespace

std::string Treasures::setOf(const Tables& tables, const std::string& pieceId) {
    const Json::Value& table = tables.table("treasure");
    for (const std::string& setId : table.getMemberNames()) {
        if (table[setId]["extra"].isMember(pieceId)) return setId;
    }
    return "";
}

Json::Value& Treasures::held(const std::string& setId) {
    Json::Value& sets = Ledger::lasting(m_command)["treasureSet"];
    for (Json::Value& set : sets) {
        if (set["resID"] == setId) return set;
    }
    return sets.append(object({{"resID", setId}, {"complete", 0}}));
}

const Json::Value* Treasures::piece(const std::string& setId, const std::string& pieceId) const {
    for (const Json::Value& set : Ledger::lasting(m_command)["treasureSet"]) {
        if (set["resID"] == setId)
            return set["treasure"].find(pieceId.data(), pieceId.data() + pieceId.size());
    }
    return nullptr;
}

int Treasures::count(const std::string& setId, const std::string& pieceId) const {
    const Json::Value* found = piece(setId, pieceId);
    return found ? (*found)["count"].asInt() : 0;
}

Json::Value* Treasures::traps(const std::string& setId, const std::string& pieceId) {
    if (!piece(setId, pieceId)) return nullptr;
    return &held(setId)["treasure"][pieceId]["trap"];
}

void Treasures::addPiece(const std::string& setId, const std::string& pieceId) {
    const bool wasHeld = count(setId, pieceId) > 0;
    Json::Value& set = held(setId);
    Json::Value& piece = set["treasure"][pieceId];
    piece = object({{"resID", pieceId},
                    {"count", saturated(piece["count"].asInt() + std::int64_t{1})},
                    {"trap", piece["trap"].asInt()}});

    // A robbed piece stays listed with the count 0, so the set is whole only when every piece is held. The
    // first piece added to a whole set pays its reward; later, a piece that makes it whole again pays a
    // tenth of its silver.
    const Json::Value& config = m_command.tables().record("treasure", setId);
    if (holdsAll(setId, config)) {
        if (set["complete"] == 0) {
            set["complete"] = 1;
            reward(config);
        } else if (!wasHeld) {
            repeatReward(config);
        }
    }
    merge(m_command.reply(), object({{"tsBean", set}, {"trID", pieceId}}));
}

bool Treasures::holdsAll(const std::string& setId, const Json::Value& config) const {
    for (const std::string& pieceId : config["extra"].getMemberNames()) {
        if (count(setId, pieceId) <= 0) return false;
    }
    return true;
}

bool Treasures::takePiece(const std::string& setId, const std::string& pieceId) {
    if (count(setId, pieceId) <= 0) return false;
    Json::Value& held = this->held(setId)["treasure"][pieceId]["count"];
    held = held.asInt() - 1;
    return true;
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

void Treasures::repeatReward(const Json::Value& set) {
    const Reward reward{.silver = static_cast<int>(set["coin"].asInt() * kRepeatSilver)};
    Json::Value told = object({{"trCoin", reward.silver}});  // without "trMoney" the form shows no gold
    told["itemList"] = grant(m_command, reward, WhenBagIsFull::LeaveItems).stacks;
    m_command.reply()["trReward"] = told;
}

}  // namespace server
