// The player's currencies, level, settings and clock texts.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"

namespace {

/// From this level on every feature is open.
constexpr int kUnlimitedLevel = 30;

// Holding any one of these tasks makes `checkIsNewbie` mark the player as a newbie.
constexpr std::array kGuideTasks{"quest_yd_01", "quest_yd_02", "quest_yd_03", "quest_yd_04", "quest_yd_05",
                                 "quest_yd_06", "quest_yd_07", "quest_yd_08", "quest_yd_09", "quest_yd_10",
                                 "quest_yd_11", "quest_yd_12", "quest_yd_13", "quest_yd_14", "quest_lv_01",
                                 "quest_lv_03", "quest_lv_04", "quest_lv_16"};

/// A feature that the home screen introduces once its level has been reached.
struct FeatureOpening {
    // Names the row of the `newFuncLevel` table whose "level" opens the feature.
    const char* tableKey;
    // Serves both as the key of the client setting and as the member of `m_json` that is set to 1.
    const char* flag;
    // Without an event the flag is still set, but nobody is notified.
    std::optional<GBEVENT_ID> event;
};

constexpr FeatureOpening kFeatureOpenings[] = {
    {"training", "firstTrainingOpen", GBE_FIRST_TRAINING_OPEN},
    {"reward", "firstRewardOpen", std::nullopt},
    {"lists", "firstArenaOpen", GBE_FIRST_ARENA_OPEN},
};

int catCountFrom(int level) {
    return json::asInt(ConfigDataCenter::instance()->catLevelAndCount(), level, "count");
}

}  // namespace

// Currencies

void Player::onRequestSuccess(const Json::Value& reply) {
    // A request that got through is the chance to send again the settings whose saving failed
    // earlier.
    sendUnsavedClientSets();
    checkWallet(reply);
    // Only keys that the reply carries are applied. A reply with just "coin" leaves money,
    // prestige and the rest as they were and fires no events for them.
    const auto take = [&reply](const char* key, auto* entity, auto setter) {
        if (json::has(reply, key)) (entity->*setter)(json::asInt(reply, key));
    };
    take("coin", this, &Player::setCoin);
    take("money", this, &Player::setMoney);
    take("prestige", this, &Player::setPrestige);
    take("powerA", this, &Player::setPowerA);
    take("powerB", this, &Player::setPowerB);
    // The maxima go in ahead of the current values, so `setEndu` and `setFood` run when the dock
    // already has its new limits.
    take("foodMax", m_dock.get(), &Dock::setMaxFood);
    take("enduMax", m_dock.get(), &Dock::setMaxEndu);
    take("endu", m_dock.get(), &Dock::setEndu);
    take("food", m_dock.get(), &Dock::setFood);
    // Unlike the calls above, this one does not depend on a key of the reply, so it needs its own
    // check for a player without a dock.
    if (m_dock) m_dock->takeRecoverTime(reply);
    if (json::has(reply, "keltraLCount")) m_json["keltraLCount"] = reply["keltraLCount"];
}

void Player::setCoin(int coin) {
    m_json["coin"] = coin;
    GBEvent::instance()->fire(GBE_COIN_CHANGED);
    GBEvent::instance()->fire(GBE_HOME_COIN_CHANGED);
}

void Player::spendCoin(int amount) {
    // Goes through `setCoin`, so that spending fires the same two events as a new balance from the
    // server.
    setCoin(queryInt("coin") - amount);
}

void Player::setMoney(int money) {
    m_json["money"] = money;
    GBEvent::instance()->fire(GBE_GOLD_CHANGED);
    GBEvent::instance()->fire(GBE_HOME_GOLD_CHANGED);
}

void Player::spendMoney(int amount) {
    setMoney(queryInt("money") - amount);
}

void Player::setPrestige(int prestige) {
    m_json["prestige"] = prestige;
    GBEvent::instance()->fire(GBE_HOME_PRESTIGE_CHANGED);
    GBEvent::instance()->fire(GBE_PRESTIGE_CHANGED);
}

void Player::addPrestige(int amount) {
    m_json["prestige"] = queryInt("prestige") + amount;
    GBEvent::instance()->fire(GBE_HOME_PRESTIGE_CHANGED);
}

void Player::setPowerA(int power) {
    // Power never drops below zero here: spending 5 when 3 are left stores 0, not -2.
    m_json["powerA"] = std::max(power, 0);
    GBEvent::instance()->fire(GBE_POWER_CHANGED);
    GBEvent::instance()->fire(GBE_HOME_POWER_CHANGED);
}

void Player::spendPower(int amount) {
    setPowerA(queryInt("powerA") - amount);
}

int Player::getPower() const {
    // Power is kept in two parts, and what counts is their sum: 30 in "powerA" and 12 in "powerB"
    // give 42.
    return queryInt("powerA") + queryInt("powerB");
}

// Level and tutorial

int Player::vipLevel() const {
    return m_vipInfo->level();
}

const Json::Value& Player::vipPower() const {
    return json::at(ConfigDataCenter::instance()->vipPower(), vipLevel());
}

void Player::setLevelNum(int newLevel, int exp, int maxExp) {
    // Taken before the record is overwritten, because the comparison below needs the level as it
    // was.
    const int oldLevel = level();
    m_json["level"] = newLevel;
    m_json["exp"] = exp;
    m_json["maxExp"] = maxExp;
    GBEvent::instance()->fire(GBE_HOME_LEVEL_CHANGED);
    // The home screen has been told by now, since exp may have changed alone. Everything below is
    // for a real change of level.
    if (newLevel == oldLevel) return;

    // The search needs `m_catLevels` in ascending order. A level that is not in the list starts no
    // new band and leaves `m_catMaxCount` alone.
    if (std::ranges::binary_search(m_catLevels, newLevel)) {
        m_catMaxCount = catCountFrom(newLevel);
        GBEvent::instance()->fire(GBE_FORTUNE_CAT);
    }
    GBEvent::instance()->fire(GBE_PLAYER_LEVEL_UP);
    openFeaturesOf(newLevel);
}

void Player::openFeaturesOf(int newLevel) {
    const Json::Value& table = ConfigDataCenter::instance()->newFuncLevel();
    for (const FeatureOpening& feature : kFeatureOpenings) {
        // The level must match exactly, so a feature is introduced on reaching its level and not
        // again on later ones.
        if (json::asInt(table, feature.tableKey, "level") != newLevel) continue;
        setClientSet(feature.flag, "1");
        m_json[feature.flag] = 1;
        if (feature.event) GBEvent::instance()->fire(*feature.event);
    }
}

void Player::RecordMaxCount() {
    // `upper_bound` finds the first band above the level, so the one before it applies. With bands
    // at 10, 20 and 30, level 25 finds 30 and steps back to 20. Level 5 finds the first band, has
    // nothing before it and gets 0.
    const auto nextBand = std::ranges::upper_bound(m_catLevels, level());
    m_catMaxCount = nextBand == m_catLevels.begin() ? 0 : catCountFrom(*std::prev(nextBand));
}

void Player::checkIsNewbie() {
    // The flag is only ever raised here. Once the guide tasks are gone, another call does not
    // lower it.
    if (std::ranges::any_of(kGuideTasks, [this](const char* id) { return m_taskList->getTask(id); })) {
        m_isNewbie = true;
    }
}

void Player::checkIsLimit() {
    m_isLimit = level() < kUnlimitedLevel;
}

// Client settings

std::string Player::getClientSet(const std::string& key) const {
    return json::asString(m_json, "clientSet", key);
}

void Player::setClientSet(const std::string& key, const std::string& value) {
    // Changes the local copy only. `sendClientSet` is the one that also tells the server.
    json::edit(m_json["clientSet"], key) = value;
}

void Player::sendClientSet(const std::string& key, const std::string& value) {
    // Keeps the latest value sent for each key, so that the outcome of an older request can be
    // told from that of the newest.
    m_clientSetsSent[key] = value;
    const auto onOutcome = [this, key, value](bool ok, const Json::Value&) {
        onClientSetSaved(ok, key, value);
    };
    sendCommand(this, OutcomeHandler(onOutcome), "clientSet", {{"key", key}, {"value", value}});
    // The local value changes at once, without waiting for the outcome. A failed save is caught up
    // by `sendUnsavedClientSets`.
    m_json[key] = value;
}

// The tutorial's step is lost without a box, and the server would otherwise start the next login at an
// older step.
void Player::onClientSetSaved(bool ok, const std::string& key, const std::string& value) {
    // If "3" fails after "4" has been sent for the same key, the stored value is "4" and the
    // failure of "3" is dropped. Sending it again would put the older step over the newer one.
    if (ok || m_clientSetsSent[key] != value) return;
    m_unsavedClientSets[key] = value;
}

void Player::sendUnsavedClientSets() {
    // The map is emptied before the loop, so settings that fail again are collected in the fresh
    // map and do not disturb the one being walked through.
    for (const auto& [key, value] : std::exchange(m_unsavedClientSets, {})) {
        // A newer value has been sent since this one failed, so the old one must not follow it.
        if (m_clientSetsSent[key] != value) continue;
        UIFactory::instance()->m_lockType = LOCKSCREEN_NONE;  // the player did not ask for it
        sendClientSet(key, value);
    }
}

// Clock texts

std::string Player::getNextRecoverTime() const {
    char text[16];
    // Minutes and seconds with leading zeros: 125 seconds give "02:05".
    std::snprintf(text, sizeof(text), "%02d:%02d", m_recoverTime / 60 % 60, m_recoverTime % 60);
    return text;
}

std::string Player::getTime(double seconds) {
    // The upper bound keeps a wild value from the server within what the calendar can break down.
    const auto moment = static_cast<std::time_t>(std::clamp(seconds, 0.0, 1e15));
    std::tm local{};
    localtime_r(&moment, &local);
    char text[64];
    // `tm_mon` counts from 0, hence the + 1. The fifth of March at seven past nine reads "3 - 5
    // 9:07:00" in the device's time zone.
    std::snprintf(text, sizeof(text), "%d - %d   %d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Time-limited ship avatars

void Player::showTimeLimitMessageBox(const Json::Value& event) {
    const std::string resID = json::asString(event, "resID");
    const std::string name = json::asString(ConfigDataCenter::instance()->shipAvatar(), resID, "name");
    // The handler keeps the ID and not a pointer to the avatar, since the box may stay open for a
    // while before it is answered.
    const AlertHandler handler(this,
                               [this, resID](MBCLICK_TYPE button) { onTimeLimitMessageBox(button, resID); });
    gui::showMessageBoxID("ship35", {{"*tag1*", {name, "green_1"}}}, handler, MT_YESNO, true);
}

void Player::onTimeLimitMessageBox(MBCLICK_TYPE button, const std::string& resID) {
    // Looked up again at the click. If the dock has no such avatar by then, the answer is ignored,
    // as is anything but yes.
    ShipAvatar* avatar = currentDock().getAvatar(resID);
    if (button != MBCLICK_YES || !avatar) return;
    // Money equal to the price is enough. With less, the player is offered a recharge and no
    // purchase is started.
    if (queryInt("money") < json::asInt(*avatar->m_config, "price")) {
        UIFactory::instance()->offerRecharge("ship31");
    } else {
        currentDock().buyAvatar(avatar);
    }
}

// Battle results

void Player::onMISSION_DoMission_RequestCB(const Json::Value& reply) {
    // Nothing of the reply is applied after a lost battle. A sweep has no such check and takes its
    // rewards directly.
    if (!flagSet(reply, "win")) return;
    m_team->onMISSION_Win_RequestCB(json::at(reply, "partnerRewardList"));
    takeFightValue(reply);
}

void Player::onMISSION_Sweep_RequestCB(const Json::Value& reply) {
    takeLevel(reply);
    takeFightValue(reply);
    m_kitbag->addRewards(json::at(reply, "itemRewardList"));
    m_team->onMISSION_Win_RequestCB(json::at(reply, "partnerRewardList"));
}
