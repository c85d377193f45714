// Daily rewards, the festival, and the counters that the player can buy.
#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/res_mgr/ConfigDataCenter.h"

namespace {

// The reward boxes of the daily activities, which `getIsLiveNeedReward` checks one after the
// other.
constexpr std::array kLiveBoxes{"richang_1", "richang_2", "richang_3", "richang_4"};

// The caller decides what a missing key means. Sign-in days that are not listed count as locked,
// while festival gifts that are not listed count as taken.
int stateIn(const Json::Value& states, const std::string& key, int unlisted) {
    return json::has(states, key) ? json::asInt(states, key) : unlisted;
}

bool anyInState(const Json::Value& states, int state) {
    return std::any_of(states.begin(), states.end(),
                       [state](const Json::Value& value) { return json::asInt(value) == state; });
}

const Json::Value& liveConfig(const std::string& id) {
    return json::at(ConfigDataCenter::instance()->dayActivity(), id);
}

/// Null when the activity has not been done today.
const Json::Value& liveProgress(const Player& player, const std::string& id) {
    // The result refers into the player's own record, so it must not be kept across a change of
    // "liveList".
    for (const Json::Value& entry : json::at(player.m_json, "liveList")) {
        if (json::asString(entry, "liveID") == id) return entry;
    }
    return Json::Value::nullSingleton();
}

}  // namespace

// Daily sign-in

int Player::getRewardState(const std::string& day) const {
    return stateIn(json::at(m_json, "signList"), day, REWARD_LOCKED);
}

bool Player::getIsNeedGetReward() const {
    return anyInState(json::at(m_json, "signList"), REWARD_READY);
}

void Player::sendSignIn() {
    sendCommand(this, &Player::sendSignInCB, "signIn");
}

void Player::sendSignInCB(const Json::Value& reply) {
    // Runs before `updateValue`, because the tip depends on "isSign" as it was before this reply.
    if (json::asInt(m_json, "isSign") == 0 && flagSet(reply, "isSignTime")) gui::showTipID("login32");
    updateValue(reply);
    GBEvent::instance()->fire(GBE_SIGNED_IN, json::asInt(reply, "isSignTime"));
}

void Player::sendGetSignReward(const std::string& signID) {
    sendCommand(this, &Player::sendGetSignRewardCB, "getSignReward", {{"signID", signID}});
}

void Player::sendGetSignRewardCB(const Json::Value& reply) {
    // With a full kitbag nothing is added and the day is not marked, so its reward stays to be
    // fetched later.
    if (refused(reply, "kitbagFull", "quest02")) return;
    m_kitbag->addItems(json::at(reply, "goodsList"));
    const std::string day = json::asString(reply, "signID");
    // Checked first, since plain indexing would add a day that the list does not have.
    if (json::has(m_json, "signList", day)) m_json["signList"][day] = REWARD_TAKEN;
    copyInts(reply, {"isSignTime"});
    GBEvent::instance()->fire(GBE_SIGN_REWARD, json::asInt(reply, "isSignTime"));
}

// Daily activities

std::string Player::getLiveMax(const std::string& id) const {
    // The row of an activity has a member for each VIP level, so the maximum depends on the
    // player's current one.
    return std::to_string(json::asInt(liveConfig(id), vipLevel()));
}

std::string Player::getLiveActivity(const std::string& id) const {
    const Json::Value& config = liveConfig(id);
    // The full yield of an activity is its number of times at this VIP level multiplied by "num":
    // 5 times at 10 each give "50".
    return std::to_string(json::asInt(config, vipLevel()) * json::asInt(config, "num"));
}

std::string Player::getLiveProcess(const std::string& id) const {
    return std::to_string(json::asInt(liveProgress(*this, id), "count"));
}

bool Player::getIsLiveComplete(const std::string& id) const {
    // The check for null matters when the maximum is 0: an activity that has not been done shows
    // "0" as well, and would otherwise pass as complete.
    return !liveProgress(*this, id).isNull() && getLiveProcess(id) == getLiveMax(id);
}

int Player::getLiveRewardState(const std::string& box) const {
    // Taken boxes are looked for first, because the score still meets the mark after the box has
    // been opened.
    for (const Json::Value& taken : json::at(m_json, "liveRewards")) {
        if (json::asString(taken) == box) return REWARD_TAKEN;
    }
    const Json::Value& config = liveConfig(box);
    // A missing row would read as a mark of 0, which any score of 0 or more reaches, so it counts
    // as locked. With a mark of 60, a score of 55 is locked and 60 is ready.
    const bool reached = !config.isNull() && json::asInt(m_json, "score") >= json::asInt(config, "num");
    return reached ? REWARD_READY : REWARD_LOCKED;
}

bool Player::getIsLiveNeedReward() const {
    return std::ranges::any_of(kLiveBoxes,
                               [this](const char* box) { return getLiveRewardState(box) == REWARD_READY; });
}

void Player::sendGetLiveReward(const std::string& rewardID) {
    sendCommand(this, &Player::sendGetLiveRewardCB, "getLiveReward", {{"rewardID", rewardID}});
}

void Player::sendGetLiveRewardCB(const Json::Value& reply) {
    if (refused(reply, "kitbagFull", "quest02")) return;
    m_kitbag->addItems(json::at(reply, "itemList"));
    // From here on `getLiveRewardState` reports the box as taken. This precedes the event, so
    // listeners already see the new state.
    records::append(m_json["liveRewards"], json::at(reply, "rewardID"));
    GBEvent::instance()->fire(GBE_LIVE_REWARD);
}

// The festival

int Player::getMidAutState(const std::string& key) const {
    // A gift that the server has not listed counts as taken, so it is not offered.
    return stateIn(json::at(m_json, "giftBagStatus"), key, FESTIVAL_GIFT_TAKEN);
}

bool Player::getIsMidAutReward() const {
    return anyInState(json::at(m_json, "giftBagStatus"), FESTIVAL_GIFT_READY);
}

void Player::updataMidValue(const Json::Value& update) {
    m_cumulatePayMoney = json::asInt(update, "money");
    // The states are replaced as a whole and not merged, so a gift that the update leaves out
    // reads as taken afterwards.
    m_json["giftBagStatus"] = json::at(update, "giftBagStatus");
}

void Player::getMedals(const std::string& key) {
    if (key.empty()) return;
    // Kept for the reply handler, which marks the gift under this key as taken.
    m_medalKey = key;
    // A festival gift is fetched as a shop purchase of one piece. The table turns the gift's key
    // into the ID of the goods.
    const std::string goodsID = json::asString(ConfigDataCenter::instance()->midAut(), key, "id");
    sendCommand(this, &Player::getMedalsCallBack, "shopping", {{"goodsID", goodsID}, {"count", 1}});
}

void Player::getMedalsCallBack(const Json::Value& reply) {
    // Either refusal leaves the gift's state as it was, so it can be asked for again.
    if (refused(reply, "fail", "recharge7") || refused(reply, "kitbagFull", "shop04")) return;
    m_kitbag->addItems(json::at(reply, "goodsList"));
    json::edit(m_json["giftBagStatus"], m_medalKey) = FESTIVAL_GIFT_TAKEN;
    GBEvent::instance()->fire(GBE_ITEM_PURCHASED, true);
}

// Purchases

void Player::fortuneCat(int count) {
    sendCommand(this, &Player::onFortuneCateCallBack, "fortuneCat", {{"count", count}});
}

void Player::onFortuneCateCallBack(const Json::Value& reply) {
    if (refused(reply, "fail", "main13")) return;
    copyInts(reply, {"fortuneCatTimes"});
    GBEvent::instance()->fire(GBE_FORTUNE_CAT);
}

void Player::buyRobTime(int count, engine::Callback<> ended) {
    // `ended` runs whether the request worked or not, and after the new counts are in place and
    // their event has fired.
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    if (ok) buyRobTimeCB(reply);
                    ended();
                }),
                "robSupply", {{"count", count}});
}

void Player::buyRobTimeCB(const Json::Value& reply) {
    if (refused(reply, "fail", "showroom10")) return;
    // Both counters are taken as the server states them and not counted up locally.
    for (const char* key : {"robTimes", "robSupTimes"}) m_json[key] = json::at(reply, key);
    GBEvent::instance()->fire(GBE_ROB_TIMES_BOUGHT);
}

void Player::addSupply(int type) {
    sendCommand(this, &Player::onAddSupplyCallBack, "energySupply", {{"type", type}});
}

void Player::onAddSupplyCallBack(const Json::Value& reply) {
    if (refused(reply, "fail", "main08")) return;
    // Only a reply with this member updates the power supply and shows its tip. The event below
    // fires for the other replies as well.
    if (json::has(reply, "powerSupTimes")) {
        setPowerRestSup(json::asInt(reply, "powerSupTimes"));
        copyInts(reply, {"supCostP"});
        gui::showTipID("main05");
    }
    GBEvent::instance()->fire(GBE_SUPPLY_ADDED);
}

void Player::charge(int amount) {
    // The request carries the whole wallet and not a difference: with 100 in hand and an amount of
    // 50 it sends 150, next to unchanged coin and prestige. The local wallet is not touched here.
    sendCommand(this, &Player::onChargeCB, "setWallet",
                {{"test", 1},
                 {"coin", queryStr("coin")},
                 {"money", queryInt("money") + amount},
                 {"prestige", queryStr("prestige")}});
}

void Player::onChargeCB(const Json::Value&) {
    GBEvent::instance()->fire(GBE_CHARGE_SUCCESS);
}
