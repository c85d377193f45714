// The player's life: construction from the login reply, and keeping in step with the server.
#include "Classes/entity/Player.h"

#include "Classes/GBEvent.h"
#include "Classes/TimerMgr.h"
#include "Classes/entity/Activities.h"
#include "Classes/entity/AnnouncementList.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Compose.h"
#include "Classes/entity/Consolidate.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/LoginReward.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Strength.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/TipManager.h"
#include "Classes/network/Reply.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// Serves both the login reply and the reply of a visit, so both must carry the crew under the same
// keys: "partnerList", "rank1MaxCount" and "tList".
std::unique_ptr<Team> makeTeam(const Json::Value& reply) {
    return std::make_unique<Team>(json::at(reply, "partnerList"), json::asInt(reply, "rank1MaxCount"),
                                  json::at(reply, "tList"));
}

// The owner is passed through, so the same reply keys give either the player's live list or a
// friend's snapshot.
std::unique_ptr<TreasureList> makeTreasureList(const Json::Value& reply, Owner owner) {
    return std::make_unique<TreasureList>(json::at(reply, "treasureSet"), json::asInt(reply, "trapMax"),
                                          json::asInt(reply, "trapMoney"), json::at(reply, "robList"), owner);
}

}  // namespace

// The order matters: readLoginState writes into the team, dock and VIP entities, so createEntities
// must have run, and RecordMaxCount goes by the player's level, which is read from the JSON that
// mergeValue fills.
Player::Player(const Json::Value& reply) {
    createEntities(reply);
    mergeValue(reply);
    RecordMaxCount();
    readLoginState(reply);

    if (flagSet(reply, "tmpVipDue")) showTaggedTip("inventory37", std::to_string(vipLevel()));
    if (json::has(reply, "dAncmtList")) TipManager::instance()->pushNoticeByServer(reply["dAncmtList"]);
    // One tick a second, which is what lets m_recoverTime be counted in seconds.
    TimerMgr::instance()->setTimer(&Player::onTimer, this, 1.0f, 1.0f);
}

// Asks for the existing timer manager and accepts null, so that destroying the player does not
// depend on the manager still being there.
Player::~Player() {
    // Every timer of the game ends with the player, not only those of the entities.
    if (TimerMgr* timers = TimerMgr::existingInstance()) timers->clearTimer();
}

bool Player::init() {
    m_dock->init();
    listen(GBE_REPLY_RECEIVED, &Player::onRequestSuccess);
    // checkIsNewbie only ever sets the flag, so it has to be cleared before the check.
    m_isNewbie = false;
    checkIsNewbie();
    checkIsLimit();
    return true;
}

void Player::createEntities(const Json::Value& reply) {
    m_team = makeTeam(reply);
    m_kitbag = std::make_unique<Kitbag>(reply);
    m_battleArray = std::make_unique<BattleArray>(json::at(reply, "formationList"));
    m_warehouse = std::make_unique<Warehouse>(reply);
    m_missionZone = std::make_unique<MissionZone>(reply);
    m_dock = std::make_unique<Dock>(reply, json::at(reply, "stList"), Owner::Player);
    m_sail = std::make_unique<Sail>(reply);
    m_strength = std::make_unique<Strength>();
    m_consolidate = std::make_unique<Consolidate>();
    m_treasureList = makeTreasureList(reply, Owner::Player);
    m_taskList = std::make_unique<TaskList>(json::at(reply, "taskList"));
    m_announcementList = std::make_unique<AnnouncementList>(json::at(reply, "sAncmtLst"));
    m_vipInfo = std::make_unique<VIPInfo>(json::asInt(reply, "vipLevel"));
    m_compose = std::make_unique<Compose>();
    m_arena = std::make_unique<Arena>(reply);
    m_loginReward = std::make_unique<LoginReward>(json::at(reply, "lFRList"));
    m_activities = std::make_unique<Activities>();
    // The login reply has no friends; they come with the interaction mode.
    m_friendList = std::make_unique<FriendList>(Json::Value());
}

// Fills in fields that the entity constructors are not given here; the "t" counters go to the team
// and the "st" ones to the dock.
void Player::readLoginState(const Json::Value& reply) {
    m_team->m_tNextMoney = json::asInt(reply, "tNextMoney");
    m_team->m_tMaxCount = json::asInt(reply, "tMaxCount");
    m_team->m_tUseCount = json::asInt(reply, "tUseCount");
    m_dock->m_stNextMoney = json::asInt(reply, "stNextMoney");
    m_dock->m_stMaxCount = json::asInt(reply, "stMaxCount");
    m_dock->m_stUseCount = json::asInt(reply, "stUseCount");
    if (json::has(reply, "isFirst")) m_vipInfo->m_json["isFirst"] = json::asInt(reply, "isFirst");

    m_friendCount = json::asInt(reply, "friendCount");
    m_friendMaxCount = json::asInt(reply, "friendMaxCount");
    receiveWorldMsgs(json::at(reply, "worldLst"));
    m_recoverTime = json::asInt(reply, "recoverTime");
    // The mere presence of the key means that the festival is on, whatever its value; without it
    // m_cumulatePayMoney keeps its old value, 0 at login.
    m_hasGiftBag = json::has(reply, "giftBagStatus");
    if (m_hasGiftBag) m_cumulatePayMoney = json::asInt(reply, "cumulatePayMoney");
}

// The own home and a friend's

Team& Player::currentTeam() const {
    return *m_team;
}

Dock& Player::currentDock() const {
    return *m_dock;
}

TreasureList& Player::currentTreasureList() const {
    return *m_treasureList;
}

// The friend's pointer is empty outside a visit, so callers asking for Owner::Friend must be ready
// for null.
Team* Player::crewOf(Owner dock) const {
    return dock == Owner::Friend ? m_friendTeam.get() : m_team.get();
}

// Passing true only raises the flag; the friend's copies come from buildFriendHome. Passing false
// deletes them, so references into them must not be kept past this call.
void Player::setFriendState(bool visiting) {
    if (!visiting) dropFriendHome();
    m_friendState = visiting;
}

void Player::setOpenInteractModel(bool on) {
    m_openInteractModel = on;
    m_friendDate.reset();
}

// Any earlier visit is dropped first, so going straight from one friend to another works. The team
// is made before the dock, so crewOf(Owner::Friend) already finds it while the dock is built and
// initialised.
void Player::buildFriendHome(const Json::Value& reply) {
    dropFriendHome();
    m_friendState = true;
    m_friendTeam = makeTeam(reply);

    Json::Value harbour;
    harbour["shipList"] = json::at(reply, "shipList");
    // The limit is taken from the ships themselves: a friend with 3 ships gets a limit of 3, so
    // the snapshot has no free place.
    harbour["shipMaxCount"] = json::size(reply, "shipList");
    harbour["m_iBuildShipCost"] = 0;
    m_friendDock = std::make_unique<Dock>(harbour, json::at(reply, "stList"), Owner::Friend);
    m_friendDock->init();

    m_friendTreasureList = makeTreasureList(reply, Owner::Friend);
}

void Player::dropFriendHome() {
    // The ships go first: they release their sailors, who are in the friend's team.
    m_friendDock.reset();
    m_friendTreasureList.reset();
    m_friendTeam.reset();
}

// Synchronisation

void Player::onTimer(float) {
    // While a request is pending the short circuit also stops the countdown. Starting from 3, the
    // ticks give 2, 1 and 0, and the third one sends the request. After a failure the time is
    // still 0, so the next tick gives -1 and sends again.
    if (m_synchPending || --m_recoverTime > 0) return;
    m_synchPending = true;
    // Undoes a step below zero, so that the remaining time is never left negative.
    m_recoverTime = 0;
    synchData();
}

void Player::synchData() {
    // A synchronisation that failed is not under way any more: the timer sends the next one.
    const auto onOutcome = [this](bool ok, const Json::Value& reply) {
        // On success the pending flag is cleared by onSynchDataCallBack, together with the new
        // countdown.
        if (ok) return onSynchDataCallBack(reply);
        m_synchPending = false;
    };
    sendCommand(this, OutcomeHandler(onOutcome), "synchData");
}

void Player::onSynchDataCallBack(const Json::Value& reply) {
    // All of them come with every synchronisation; each is checked before any is taken.
    for (const char* key : {"recoverTime", "arenaReward", "restArTimes", "ssfreeRefresh", "robTimes",
                            "prayer", "canPrayer", "isHarvest"}) {
        net::need(reply, key, net::Kind::Count);
    }
    GBEvent& bus = *GBEvent::instance();
    m_recoverTime = json::asInt(reply, "recoverTime");
    m_synchPending = false;

    if (json::asBool(reply, "VipRefesh")) {
        resetDailyCounters();
        bus.fire(GBE_ELITE_MISSIONS_REFRESHED);
    }
    // Works the other way round from "VipRefesh": the mission zone's own count is zeroed when this
    // flag is false. The player's "jyReTimes" in m_json is a separate copy, zeroed by
    // resetDailyCounters.
    if (!json::asBool(reply, "jyReDoneMission")) m_missionZone->m_jyReTimes = 0;
    if (json::asInt(reply, "arenaReward") > 0) {
        // Stored as a plain yes, so a reply of 3 also becomes 1. The setter is silent, hence the
        // event; a reply of 0 leaves the stored value alone.
        setArenaReward(1);
        bus.fire(GBE_RANK_UPDATED);
    }
    m_arena->m_restArTimes = json::asInt(reply, "restArTimes");
    // These are the player's own trainees, also while a friend's team is shown.
    m_team->setTrainingInfo(json::at(reply, "tList"));
    m_warehouse->m_freeRefreshTimes = json::asInt(reply, "ssfreeRefresh");
    copyInts(reply, {"robTimes", "prayer", "canPrayer", "isHarvest"});

    // Fired once all the counters above are stored, so listeners that read the player see the new
    // values. The last two events also hand over the reply itself.
    bus.fire(GBE_POWER_CHANGED);
    bus.fire(GBE_HOME_POWER_CHANGED);
    bus.fire(GBE_SYNCH_DATA_DONE);
    bus.fire(GBE_SHIP_AVATAR_SYNCH, reply);
    bus.fire(GBE_REWARD_TASK_TIMES_UPDATED, reply);
}

// Silent: no events are fired here, so the caller has to announce the change.
void Player::resetDailyCounters() {
    for (const char* key : {"rtSupTimes", "robSupTimes", "arenaSupTimes", "powerSupTimes", "foodSupTimes",
                            "fortuneCatTimes", "jyReTimes", "quickComplete"}) {
        m_json[key] = 0;
    }
    // Limits and prices are worked out from these copies.
    json::edit(m_dock->m_json, "foodSupTimes") = 0;
    m_arena->m_arenaSupTimes = 0;
}

// Each value is stored under the key it has in the reply, replacing the old one without an event.
void Player::copyInts(const Json::Value& reply, std::initializer_list<const char*> keys) {
    for (const char* key : keys) m_json[key] = json::asInt(reply, key);
}
