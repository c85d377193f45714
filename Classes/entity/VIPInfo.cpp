/*
 * Keeps the player's VIP data in a JSON record that "vipInfo" replies and payments are merged
 * into. The two "vipInfo" requests load the record alike and differ in the event they fire. A
 * payment reaches credit either as the answer to sendRecharge or through rechargeEvent, and the
 * check for a new level follows.
 */
#include "Classes/entity/VIPInfo.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

/// The "type" of the entry of "firstReward" that pays gold.
constexpr int kGoldReward = 2;

void announceLevelUp(const Json::Value& recharge) {
    // Both levels come from the payment, so the check still works after credit has merged the new
    // level into the record.
    if (json::asInt(recharge, "lastVipLevel") < json::asInt(recharge, "vipLevel")) {
        GBEvent::instance()->fire(GBE_VIP_LEVEL_UP);
    }
}

}  // namespace

VIPInfo::VIPInfo(int level) {
    setLevel(level);
}

int VIPInfo::level() const {
    return json::asInt(m_json, "vipLevel");
}

void VIPInfo::setLevel(int level) {
    m_json["vipLevel"] = level;
}

int VIPInfo::getNextLevelNeed() const {
    return json::asInt(m_json, "nextNeed", 0);
}

int VIPInfo::getNextLevelNeed(int level) const {
    // "nextNeed" starts with the level after "actualLevel": at actual level 3, asking for 5 reads
    // index 1, and asking for 3 or less gives 0.
    const int levelsAhead = level - json::asInt(m_json, "actualLevel");
    return levelsAhead > 0 ? json::asInt(m_json, "nextNeed", levelsAhead - 1) : 0;
}

void VIPInfo::removeGifts(const std::string& giftbagID) {
    // Stays null until a gift is kept, which is how the test below notices that none remain.
    Json::Value remaining;
    for (const Json::Value& gift : json::at(m_json, "gbList")) {
        if (json::asString(gift, "giftbagID") != giftbagID) remaining.append(gift);
    }
    if (remaining.isNull()) m_hasGifts = false;
    m_json["gbList"] = std::move(remaining);
}

void VIPInfo::removeFirstGifts() {
    // The text is not walked as a list later, because credit returns on the collected state set
    // below.
    m_json["firstReward"] = "";
    m_json["isFirst"] = FIRST_RECHARGE_COLLECTED;
}

void VIPInfo::sendGetVIPInfo() {
    sendCommand(this, &VIPInfo::sendGetVIPInfoCB, "vipInfo");
}

void VIPInfo::sendGetVIPInfoCB(const Json::Value& reply) {
    load(reply);
    GBEvent::instance()->fire(GBE_VIP_INFO);
}

void VIPInfo::sendVIPFristInfo() {
    sendCommand(this, &VIPInfo::sendVIPFristInfoCB, "vipInfo");
}

void VIPInfo::sendVIPFristInfoCB(const Json::Value& reply) {
    load(reply);
    GBEvent::instance()->fire(GBE_VIP_FIRST_INFO);
}

void VIPInfo::load(const Json::Value& reply) {
    m_notLoaded = false;
    mergeValue(reply);
    if (json::size(reply, "gbList") == 0) m_hasGifts = false;
}

void VIPInfo::sendRecharge(int money, const std::string& pfID) {
    // With neither an amount nor an option nothing is sent, and no event follows.
    if (money >= 1) {
        sendCommand(this, &VIPInfo::sendRechargeCB, "recharge", {{"money", money}});
    } else if (!pfID.empty()) {
        sendCommand(this, &VIPInfo::sendRechargeCB, "recharge", {{"pfID", pfID}});
    }
}

void VIPInfo::sendRechargeCB(const Json::Value& reply) {
    credit(reply);
    GBEvent::instance()->fire(GBE_RECHARGE_DONE);
    announceLevelUp(reply);
}

void VIPInfo::rechargeEvent(const Json::Value& bean) {
    credit(bean);
    announceLevelUp(bean);
}

void VIPInfo::credit(const Json::Value& recharge) {
    mergeValue(recharge);
    if (json::asInt(m_json, "isFirst") == FIRST_RECHARGE_COLLECTED) return;

    // Until it is collected, the first-recharge reward grows with every payment.
    m_json["isFirst"] = FIRST_RECHARGE_REWARD_WAITING;
    for (Json::Value& reward : m_json["firstReward"]) {
        if (json::asInt(reward, "type") != kGoldReward) continue;
        // A count of 100 and a payment of 60 give 160. Only the first gold entry grows.
        reward["count"] = json::asInt(reward, "count") + json::asInt(recharge, "rechargeMoney");
        return;
    }
}
