// The logged-in player: a copy of the login reply, kept up to date, and the owner of all other entities.
#pragma once

#include <array>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/JsonWraper.h"
#include "Classes/entity/ChatMsg.h"
#include "Classes/entity/Entity.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/entity/FriendDate.h"
#include "Classes/entity/Owner.h"
#include "engine/base/Callback.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class Activities;
class AnnouncementList;
class Arena;
class BattleArray;
class Compose;
class Consolidate;
class Dock;
class FriendList;
class Kitbag;
class LoginReward;
class MissionZone;
class RecruitableAdventurer;
class Sail;
class Strength;
class TaskList;
class Team;
class Teammate;
class TreasureList;
class VIPInfo;
class Warehouse;

/// The state of a sign-in day or of a daily activity box.
enum RewardState : int { REWARD_READY = 0, REWARD_TAKEN = 1, REWARD_LOCKED = 2 };
/// The state of a festival gift bag.
enum FestivalGiftState : int { FESTIVAL_GIFT_READY = 1, FESTIVAL_GIFT_TAKEN = 2 };
/// The "overTime" of a friend's gift.
enum FriendGiftState : int { FRIEND_GIFT_UNOPENED = 0, FRIEND_GIFT_EXPIRED = 1, FRIEND_GIFT_OPENED = 2 };
enum SupplyType : int { SUPPLY_ENERGY = 0, SUPPLY_POWER = 1 };

class Player : public JsonWraper<Entity> {
public:
    explicit Player(const Json::Value& reply);
    ~Player() override;
    /// The second step of construction, once the manager holds the player. Returns true.
    bool init();

    // A visit replaces only what the friend's harbour shows. The game acts through the player's own team,
    // dock and treasure list, which these give also during a visit: every request and every reply handler
    // reads them. The friend's copies below are for the views of the friend's harbour alone, which reach
    // them through accessors of the screens, named for showing.

    Team& currentTeam() const;
    Dock& currentDock() const;
    TreasureList& currentTreasureList() const;
    /// The team whose teammates sail the ships of that dock; null while it has none.
    Team* crewOf(Owner dock) const;
    /// False ends a visit and deletes the friend's team, dock and treasure list.
    void setFriendState(bool visiting);
    /// Switches the home screen's interaction mode and forgets `m_friendDate`.
    void setOpenInteractModel(bool on);
    /// With the friend bar up, and on every visit, the harbour's ships and pieces are only looked at.
    bool onlyLooking() const { return m_openInteractModel || m_friendState; }

    /// Counts `m_recoverTime` down, once a second.
    void onTimer(float dt);
    /// Fetches the counters that change with time; fires GBE_SYNCH_DATA_DONE.
    void synchData();
    /// Applies what one element of a reply's "svrEvtLst" says about the player. The other entities hear of
    /// their share through the bus.
    void applyPushedEvent(const Json::Value& event);

    // Currencies. The setters fire their change events; none of them checks a limit.

    void setCoin(int coin);
    void spendCoin(int amount);
    void setMoney(int money);
    void spendMoney(int amount);
    void setPrestige(int prestige);
    void addPrestige(int amount);
    /// Power never drops below 0.
    void setPowerA(int power);
    void spendPower(int amount);
    int getPower() const;

    // Food and endurance, which the dock keeps, have taken the place of energy and reserve power.

    void setPowerB(int) {}
    void setEnergyA(int) {}
    void setEnergyB(int) {}
    void spendEnergy(int) {}
    void setEnergyRestSup(int) {}

    // Counters that change silently.

    void setRewardTime(int times) { m_json["rtComplete"] = times; }
    void setSupplyRewardTime(int times) { m_json["rtSupTimes"] = times; }
    void setSupTimes(int times) { setSupplyRewardTime(times); }
    void setQuickCompleteTime(int times) { m_json["quickComplete"] = times; }
    void setArenaReward(int ready) { m_json["arenaReward"] = ready; }
    void setRoleFightValue(int value) { m_json["roleFightValue"] = value; }
    void setDevilsReward(int ready) { m_json["devilsReward"] = ready; }
    void setPowerRestSup(int times) { m_json["powerSupTimes"] = times; }
    void setPubRefreshCoin(int coin) { m_json["pubRefreshCoin"] = coin; }
    void setIsSignShow(bool show) { m_json["showSign"] = show; }

    // Level and tutorial.

    int level() const { return queryInt("level"); }
    int vipLevel() const;
    /// The entry of the VIP table for the player's VIP level.
    const Json::Value& vipPower() const;
    /// Announces a level-up and the features that it opens.
    void setLevelNum(int level, int exp, int maxExp);
    /// Sets `m_catMaxCount` for the player's level.
    void RecordMaxCount();
    /// Sets the newbie flag when a guide task is running; never clears it.
    void checkIsNewbie();
    void checkIsLimit();
    bool getIsNewbie() const { return m_isNewbie; }
    bool getIsLimit() const { return m_isLimit; }
    int getFameMax() const { return m_fameMax; }
    int getFameValue() const { return m_fameValue; }

    // Client settings, which the server stores for the client.

    /// Empty for a setting that was never made.
    std::string getClientSet(const std::string& key) const;
    /// Changes the local copy only.
    void setClientSet(const std::string& key, const std::string& value);
    /// Changes the server's copy only. A value that does not reach the server is sent again after the next
    /// reply that does, unless another value has been sent meanwhile.
    void sendClientSet(const std::string& key, const std::string& value);

    /// `m_recoverTime` as "mm:ss".
    std::string getNextRecoverTime() const;
    /// A moment, in seconds since the epoch, as local month, day and time.
    static std::string getTime(double seconds);

    /// Says that the time-limited ship avatar of a pushed event has run out, and offers to buy it again.
    void showTimeLimitMessageBox(const Json::Value& event);

    /// Applies the reply of a land battle.
    void onMISSION_DoMission_RequestCB(const Json::Value& reply);
    /// Applies the reply of a sweep.
    void onMISSION_Sweep_RequestCB(const Json::Value& reply);

    // Daily sign-in.

    /// A `RewardState`.
    int getRewardState(const std::string& day) const;
    bool getIsNeedGetReward() const;
    /// These two fire GBE_SIGNED_IN and GBE_SIGN_REWARD with the reply's "isSignTime".
    void sendSignIn();
    void sendGetSignReward(const std::string& signID);

    // Daily activities; the numbers come as decimal texts, ready to be shown.

    /// How often the activity `id` is to be done.
    std::string getLiveMax(const std::string& id) const;
    /// The score that it is worth in all.
    std::string getLiveActivity(const std::string& id) const;
    /// How often it has been done.
    std::string getLiveProcess(const std::string& id) const;
    bool getIsLiveComplete(const std::string& id) const;
    /// A `RewardState`.
    int getLiveRewardState(const std::string& box) const;
    bool getIsLiveNeedReward() const;
    /// Fires GBE_LIVE_REWARD.
    void sendGetLiveReward(const std::string& rewardID);

    // The festival.

    /// A `FestivalGiftState`.
    int getMidAutState(const std::string& key) const;
    bool getIsMidAutReward() const;
    /// Takes over a pushed update of the money paid in and of the gift bags.
    void updataMidValue(const Json::Value& update);
    /// Collects a festival gift bag; fires GBE_ITEM_PURCHASED.
    void getMedals(const std::string& key);

    // Purchases.

    /// Fires GBE_FORTUNE_CAT.
    void fortuneCat(int count);
    /// Fires GBE_ROB_TIMES_BOUGHT.
    /// `ended` hears that the purchase is over, whether or not it went through.
    void buyRobTime(int count, engine::Callback<> ended = nullptr);
    /// `type` is a `SupplyType`; fires GBE_SUPPLY_ADDED.
    void addSupply(int type);
    /// A test recharge; fires GBE_CHARGE_SUCCESS.
    void charge(int amount);

    // The pub.

    /// `type` 0 fetches the candidates, 1 and 2 pay for new ones. Fires GBE_PUB_REPUTE_REFRESHED with the
    /// reply, then GBE_PUB_INFO.
    void getPubInfo(int type);
    /// Fires GBE_PUB_FAST_REFRESHED with the reply, or GBE_PUB_UPDATE_END when the refresh failed or was
    /// refused.
    void requipFastAdv();
    /// The VIP level from which the fast refresh is open, as its tips name it.
    static constexpr char kFastRefreshVipLevel[] = "5";
    /// Fires GBE_ADVENTURER_RECRUITED with the new `Teammate`, or GBE_TEAMMATE_RECRUITED with the reply when
    /// the hero is already in the crew and yields a soul instead.
    void recruitPartner(int index);
    /// The command of recruitPartner, by which its failure is known.
    static constexpr char kRecruitCommand[] = "recruit";
    void updatePubInfo(const Json::Value& list);
    /// The candidate whose "idx" is `index`, or null.
    RecruitableAdventurer* getPartnerByIndex(int index) const;
    void removePartnerByIndex(int index);

    // Visits. Praying, the flying box and the sea raiders concern the home that is shown.

    /// Visits a friend; fires GBE_FRIEND_VISIT, or GBE_FRIEND_LIST_CHANGED when they are friends no more.
    void requipFrendInfo(const std::string& friendRid, int type);
    /// Asks about the visited friend, whatever the argument; fires GBE_FRIEND_DETAILS with the reply.
    void requipFriendDetails(const std::string& = {});
    /// Fires GBE_INTERACT_MODEL_OPENED with the reply.
    void sendOpenInteractModel();
    /// Fires GBE_PRAYER_DONE.
    void sendPrayer();
    /// Fires GBE_PRAYER_HARVESTED.
    void sendPrayerHarvest();
    /// Fires GBE_FLY_BOX_OPENED, or GBE_COMMAND_FAILED with kFlyBoxCommand.
    void sendFlyBox();
    static constexpr char kFlyBoxCommand[] = "visitBox";
    /// Fires GBE_EXPEL_KELTRA_DONE with the battle record.
    void expelKeltra();
    /// Fires GBE_FRIEND_GIFT_SENT.
    void sendFriendGift(const std::string& friendRid);
    /// Fires GBE_FRIEND_GIFT_OPENED.
    void sendOpenFriendGift(const std::string& giftID);
    /// Whether a friend's gift is waiting to be opened.
    bool isHaveGift() const;

    // Chat. The three requests fetch the new lines and fire GBE_CHAT_MESSAGES.

    void requipCommunicate();
    /// Allows one message a minute.
    void sendWorldMsg(const std::string& sentence);
    /// Then also GBE_CHAT_SENT, unless the server asked to wait. `ended` hears that the line's request is
    /// over, delivered or not.
    void sendMsg(const std::string& friendRid, const std::string& sentence,
                 engine::Callback<> ended = nullptr);
    void addWorldMsg(ChatWorldMsg message);
    /// Appends the lines of a "worldLst" and notes that there is something new to read.
    void receiveWorldMsgs(const Json::Value& list);
    const std::vector<ChatWorldMsg>& getWorldMsg() const { return m_worldMsgs; }
    void addMsg(const std::string& friendRid, ChatMsg message);
    /// Files a line at that place among the friend's; past the end it goes last.
    void insertMsg(const std::string& friendRid, std::size_t index, ChatMsg message);
    std::vector<ChatMsg> getMsg(const std::string& friendRid) const;
    /// Marks a friend's lines as read.
    void setMsgOld(const std::string& friendRid);

    std::unique_ptr<Team> m_team;
    std::unique_ptr<Kitbag> m_kitbag;
    std::unique_ptr<BattleArray> m_battleArray;
    std::unique_ptr<Warehouse> m_warehouse;
    std::unique_ptr<MissionZone> m_missionZone;
    std::unique_ptr<Dock> m_dock;
    std::unique_ptr<Sail> m_sail;
    std::unique_ptr<Strength> m_strength;
    std::unique_ptr<Consolidate> m_consolidate;
    std::unique_ptr<TreasureList> m_treasureList;
    std::unique_ptr<TaskList> m_taskList;
    std::unique_ptr<AnnouncementList> m_announcementList;
    std::unique_ptr<VIPInfo> m_vipInfo;
    std::unique_ptr<Compose> m_compose;
    std::unique_ptr<Arena> m_arena;
    std::unique_ptr<LoginReward> m_loginReward;
    std::unique_ptr<Activities> m_activities;
    std::unique_ptr<FriendList> m_friendList;

    bool m_isNewbie = false;  ///< still in the guide tasks
    bool m_isLimit = false;   ///< below level 30 at login, so features still open by level
    /// The level at which a feature was last announced; the home screen introduces it and empties this.
    std::string m_newFuncLevel;
    std::string m_equipGuideStep = "0";

    int m_recoverTime = 0;  ///< seconds until the next synchronisation
    bool m_synchPending = false;

    bool m_openInteractModel = false;
    bool m_friendState = false;  ///< visiting a friend's home
    // The visited friend's copies, as the visit loaded them.
    std::unique_ptr<Team> m_friendTeam;
    std::unique_ptr<Dock> m_friendDock;
    std::unique_ptr<TreasureList> m_friendTreasureList;
    std::unique_ptr<FriendDate> m_friendDate;
    std::string m_visitRid;       ///< the friend whose home was last requested
    std::string m_giftFriendRid;  ///< the friend to whom the last gift was sent
    std::string m_openGiftID;     ///< the gift last opened
    int m_friendCount = 0;
    int m_friendMaxCount = 0;

    std::map<std::string, std::vector<ChatMsg>> m_chatMsgs;  ///< by the friend's role id
    std::vector<ChatWorldMsg> m_worldMsgs;
    std::time_t m_lastWorldMsgTime = 0;
    bool m_newWorldMsg = false;
    bool m_newChatMsg = false;

    std::vector<std::unique_ptr<RecruitableAdventurer>> m_partners;  ///< the pub's candidates
    engine::Watch<Teammate> m_lastRecruit;  ///< null again once that teammate has been fired
    std::set<int> m_recruitsUnderWay;       ///< the tables whose candidate is being recruited
    bool m_superRecruited = false;  ///< a super adventurer has joined since the heroes list was last open
    bool m_pubFirstEnter = true;
    bool m_pubCardFlag = false;  ///< the open adventurer card shows a current candidate
    int m_pubTimeBase = 0;
    int m_pubExitTime = 0;        ///< when the pub was last closed
    int m_pubExitCountdown = -1;  ///< its refresh countdown at that moment
    int m_fameMax = -1;
    int m_fameValue = -1;

    int m_catMaxCount = 0;  ///< daily uses of the fortune cat
    /// The levels at which that number changes.
    static constexpr std::array<int, 7> m_catLevels{10, 15, 20, 25, 30, 35, 40};

    bool m_hasGiftBag = false;  ///< the festival is on
    int m_cumulatePayMoney = 0;
    std::string m_medalKey;  ///< the festival gift bag last asked for

    std::map<std::string, std::string> m_clientSetsSent;     ///< the last value sent of each setting
    std::map<std::string, std::string> m_unsavedClientSets;  ///< those of them that did not reach the server

private:
    void createEntities(const Json::Value& reply);
    void readLoginState(const Json::Value& reply);
    void dropFriendHome();
    void copyInts(const Json::Value& reply, std::initializer_list<const char*> keys);
    void onSynchDataCallBack(const Json::Value& reply);
    void resetDailyCounters();
    void applyPushedMembers(const Json::Value& event);
    void applyPushedLiveData(const Json::Value& event);

    /// Every reply passes through here before its own handler runs.
    void onRequestSuccess(const Json::Value& reply);
    void openFeaturesOf(int level);
    void onClientSetSaved(bool ok, const std::string& key, const std::string& value);
    void sendUnsavedClientSets();
    void onTimeLimitMessageBox(MBCLICK_TYPE button, const std::string& resID);

    void sendSignInCB(const Json::Value& reply);
    void sendGetSignRewardCB(const Json::Value& reply);
    void sendGetLiveRewardCB(const Json::Value& reply);
    void getMedalsCallBack(const Json::Value& reply);
    void onFortuneCateCallBack(const Json::Value& reply);
    void buyRobTimeCB(const Json::Value& reply);
    void onAddSupplyCallBack(const Json::Value& reply);
    void onChargeCB(const Json::Value& reply);

    void onPubInfoCallBack(bool ok, const Json::Value& reply);
    void onRequipFastAdv(bool ok, const Json::Value& reply);
    void onRecuritCallBack(const Json::Value& reply);

    std::string homeOwnerRid() const;
    void buildFriendHome(const Json::Value& reply);
    /// Gives a friend the reply's "intimacy"; returns the news of a new friendship level, if there is one.
    std::string updateIntimacy(const std::string& friendRid, const Json::Value& reply);
    void setFriendOnLine(const std::string& friendRid, const Json::Value& reply);
    void applyPrayerAtFriend(const Json::Value& reply);
    void setGiftState(const std::string& giftID, FriendGiftState state);
    void stayInShownHome();
    void onRequipFrendInfo(const Json::Value& reply);
    void onRequipFriendDetails(const Json::Value& reply);
    void sendOpenInteractModelCB(const Json::Value& reply);
    void sendPrayerCB(const Json::Value& reply);
    void sendPrayerHarvestCB(const Json::Value& reply);
    void sendFlyBoxCB(const Json::Value& reply);
    void onExpelKeltra(const Json::Value& reply);
    void sendFriendGiftCB(const Json::Value& reply);
    void sendOpenFriendGiftCB(const Json::Value& reply);

    void receiveChatMsgs(const Json::Value& chatMap);
    /// Files the reply of "chat", then fires GBE_CHAT_SENT.
    void onMsgSent(const Json::Value& reply);
    void onRequipCommunicate(const Json::Value& reply);
};
