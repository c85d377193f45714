// The one object through which the rest of the game puts things on the screen.
#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>

#include "Classes/gui/FormDeclarations.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

class BattleInfo;
class Ship;
class ShipEquip;
class Teammate;
struct StatusChange;

namespace gui {
struct GBEventMessageBoxArg;
}

/// What covers the screen while a request is under way.
enum LockScreenType : int {
    LOCKSCREEN_LOADING = 0,
    LOCKSCREEN_TRANSPARENT = 1,
    LOCKSCREEN_NONE = 2,
};

/// Turns bus events into scenes, boxes, tips and the lock screen, and has an opener for every form. An
/// opener puts its form on the current screen and returns it, or null when it opens nothing. Each is defined
/// in the folder of its feature.
class UIFactory : public vek::Singleton<UIFactory, BaseObject> {
public:
    UIFactory();

    /// Every request calls these two. The screen is locked from the first lock to the last unlock.
    void lockScreen();
    void unLockScreen();
    /// Puts the lock of the requests under way back on top as a loading one, for a form that opened above it
    /// and would hide the wait. Without a request under way there is nothing to cover, and nothing would take
    /// a new lock down again.
    void relockScreen();
    /// The lock for the next request. A sender that wants another one sets it just before sending.
    int m_lockType = LOCKSCREEN_LOADING;

    /// Offers to buy power, or says why none can be bought.
    void showDepotForm();
    /// Shows the message `messageID` in a box whose recharge button opens the recharge page.
    void offerRecharge(const std::string& messageID);
    /// Shows the tips of the last pushed task events, unless they have been shown.
    void onTaskListUpdate();
    void showShipUpLevelForm(Ship* ship);

    // Start-up
    /// The registration in place of the current screen, and the start screen back in place of it.
    static void showRegisterScene();
    static void showLogoScene();
    ReloadingForm* createLoadingFrom();
    ServerForm* showServerList();
    Tale2Form* createTale2Form();
    /// The platform's dialog has taken the place of this form.
    void createLoginSubForm() {}

    // Pop-ups
    gui::BuyForm* showBuyForm(int priceOne, int priceAll);
    /// Says that gold is short and offers to recharge.
    ChargeConfirmForm* showChargeConfirmForm();
    MessageTips* createMessageTips();

    // Levels and new features
    /// These three wait their turn in the dialog queue.
    UpLevelForm* showPlayerUpLevelForm();
    NewFunctionForm* showNewFunctionForm(const std::string& info);
    NewFunctionForm* showNewOceanForm(const std::string& info);
    UpVIPForm* showUpVipForm();

    // Home
    FriendBoxForm* showFriendBoxFrom();

    // Sailing
    /// Puts to sea from whichever screen is on top. Does nothing while there is no harbour.
    static void showSailScene(const std::string& areaID);
    /// The sea map of `areaID` on top of the current screen.
    static void showSeaScene(const std::string& areaID);
    /// The sea map of the voyage under way with its form, unless the sea map is on top already: it opens the
    /// voyages that it has started itself.
    static void showVoyage(const std::string& oceanID);
    SeaForm* showSeaForm(const std::string& areaID);
    SailForm* showSailForm(const std::string& areaID);
    SailSettleForm* showSailSettleForm();

    // Land battles
    /// Puts the screen of a land battle on top; it opens the battle form.
    static void showBattleScene(std::unique_ptr<BattleInfo> record, BATTLE_TYPE type);
    BattleForm* showBattleForm(std::unique_ptr<BattleInfo> record, BATTLE_TYPE type);
    SupportForm* showSupportForm(BattleInfo* record, engine::Callback<> onDone);
    WinForm* showWinForm(BattleInfo* record);
    LoseForm* showLoseForm(BattleInfo* record);
    RewardForm* showRewardForm(const Json::Value& reply);

    // Sea battles
    /// Puts the screen of a sea battle on top and hands it the reply. An arena fight or a robbing may instead
    /// put the screen up first and send its request then.
    static void playSeaBattle(BATTLE_TYPE type, const Json::Value& reply);
    static void showSeaBattleScene(BATTLE_TYPE type);
    SeaBattleForm* showSeaBattleForm(BATTLE_TYPE type);
    PVEWinForm* showSeaPVEWinForm(const Json::Value& reply);
    PVPWinForm* showSeaPVPWinForm(const Json::Value& reply);
    KeltraWinForm* showKeltraWinForm(const Json::Value& reply);
    RobWinForm* showRobWinForm(const Json::Value& reply);
    OctopusLoseForm* showOctopusLoseForm(const Json::Value& reply);
    SeaPVPLoseForm* showSeaPVPLoseForm(const Json::Value& reply);
    KeltraLoseForm* showKeltraLoseForm(const Json::Value& reply);
    RobLoseForm* showRobLoseForm(const Json::Value& reply);

    // Arena
    ArenaFightForm* showArenaFightForm();
    ArenaRankForm* showArenaRankForm();
    TournamentRankForm* createTournamentRankForm();

    // Missions and tasks
    /// Fades from the current screen to a new world map.
    static void showWorldScene();
    /// Goes back to the harbour and on to a new world map, unless `anew` is false and the world map is on
    /// top already.
    static void showWorldSceneFromHarbour(bool anew);
    WorldForm* showWorldForm();
    MissionForm* showMissionForm(int stage, int index);
    /// With `clamp`, a mission beyond the player's progress opens at the current one.
    MissionForm* showMissionForm(const std::string& missionID, bool clamp);
    SweepForm* showSweepForm(const std::string& missionID);
    TaskListForm* showTaskListForm();
    RewardTaskForm* createRewardTaskForm();

    // Team and formation
    TeamForm* showTeamForm();
    FormationForm* showFormationForm();

    // Teammate details
    /// Opens on `shown`, or on the first of the team.
    TeammateInfoForm* showTeammateInfoForm(Teammate* shown = nullptr);
    /// Refuses with a message box when the team that is shown is empty.
    TeammateInfoForm* showWarehouseForm(bool pageFlag, const std::string& teammateID);
    /// Opens on the first of the team as it stands, not the first of the screen's own order, for a feature
    /// that sends the player to the bag; refuses with a message box when the team is empty.
    TeammateInfoForm* showFirstTeammateInfoForm();

    // Pub
    PubForm* showPubForm();
    HeroesForm* showHeroesForm();
    PubAdventurerInfoForm* showPubAdventurerInfoForm(int candidateIndex);
    PubAdventurerInfoForm* showAdventurerInfoForm(Teammate* teammate);

    // Skills
    /// An occupation other than -1 lists its teammates first, for the use of a reel.
    AdvancedSkillsForm* showAdvancedSkillsForm(int occupation, bool reelKind);

    // Cultivation
    TrainForm* showTrainForm(const std::string& teammateID);

    // Training ground
    TrainingForm* showTrainingForm();
    AccelForm* showAccelForm(const std::string& teammateID);

    // Player information
    PlayerInfoForm* showPlayerInfoForm();
    /// Another player's card from the "getFriendInfo" reply that `GBE_ACTOR_INFO` or `GBE_FRIEND_DETAILS`
    /// carries: the handler of each form that asks for one calls this.
    PlayerInfoForm* showActorInfo(const Json::Value& details);

    // Smithy
    /// With a reel of the bag, the forge opens on it.
    ConsolidateForm* showConsolidateForm(const std::string& reelID = "");
    ConsolidateForm* createConsolidateForm();
    /// The forge on the reel `reelID` for what the teammate `teammateID` wears in `slot` (an EquipTye).
    ConsolidateForm* createConsolidateForm(const std::string& reelID, int slot,
                                           const std::string& teammateID);
    /// With the "itemID" of a reel, the composition opens on it.
    ComposeForm* createComposeForm(const std::string& itemID = "");

    // Strengthening
    StrengthForm* showStrengthForm();
    /// With a teammate, the form opens on that teammate.
    StrengthForm* createStrengthForm(Teammate* selected = nullptr);

    // Shipyard
    static void showShipyardScene();
    /// The deployment of `ship` on top of the current screen.
    static void showShipdeployScene(Ship* ship);
    ShipyardForm* showShipyardForm();
    BuildShipForm* showBuildShipForm();
    ShipNameForm* showShipNameForm(int shipType);
    ShipdeployForm* showShipdeployForm(Ship* ship);
    ShipAvatarForm* showAvaterForm(Ship* ship);
    ShipBagForm* showShipBagForm(BAGTYPE bag, Ship* ship);

    // Ship equipment upgrade
    /// Refuses with a tip when the ship carries no equipment.
    EquipUpgradeForm* showEquipUpgradeForm(Ship* ship, ShipEquip* preselected);

    // Ship training
    ShipTrainingForm* showShipTrainingForm();

    // Friends and chat
    FriendForm* showAddFriendFrom();
    FriendForm* showFriendAskFrom();
    PresentGiftForm* showPresentGiftForm();
    GiftReportForm* showGiftReportForm();
    ChatForm* showChatFrom();
    WorldChatForm* showWorldChatFrom();

    // Treasure
    ShowRoomForm* showShowRoomForm(const std::string& seriesID);
    TreasureInformationForm* showTreasureInformationForm(const std::string& treasureID);
    RobForm* showRobForm(const std::string& treasureID);
    ReportForm* createReportForm();
    /// Also puts the reward's items into the bag.
    TreasureCompleteForm* showTreasureCompleteForm(const std::string& seriesID, const Json::Value& reward);

    // Activities
    ActionForm* showActionForm();
    ActionInfoForm* onRequestDevAction(const Json::Value& reply);
    DevInfoForm* showDevInfoFrom();
    /// These two only ask for the demon lord or the bandit activity; the reply opens its form.
    void showActionInfoForm();
    void showThiefInfoForm();

    // Daily rewards and announcements
    DayRewardForm* showDayRewardForm();
    DayActivityForm* showDayActivityForm();
    LoginRewardForm* createLoginRewardForm();
    MidAutForm* showMidAutForm();
    MoneyCatForm* showMoneyCatForm();
    NoteForm* showNoteForm();
    SystemSetMent* showSystemannouncement();

    // Settings
    SystemSetForm* showSystemSetForm();
    /// The password screens of the account login, each in place of the current screen, and the way back.
    static void showPWReviseScene();
    static void showBackToScene();
    static void showLoginScene();

    // Shops
    ShopForm* showShopForm(SHOP_TYPE tab);
    ShipEquipShopForm* showShipEquipShopForm();

    // VIP and recharge
    /// While the VIP record is not loaded, these two only ask for it; the reply then opens the form.
    PutVIPForm* showChargeForm();
    VIPFristFrom* showVIPFristForm();
    RechargeForm* showRechargeForm();
    PowerVIPForm* showPowerVIPForm();
    GiftsVIPForm* showGiftsVIPForm();
    GiftsPreviewVIPForm* showGiftsPreviewVIPForm(const Json::Value& gifts);

private:
    // The scenes of the game's states, autoreleased.
    static gui::Root* makeLoadingScene();
    static gui::Root* makeReLoadimgScene();
    static gui::Root* makeLogoScene();
    static gui::Root* makeLoginScene();
    static gui::Root* makeTaleScene();
    static gui::Root* makeSelectRoleScene();
    static gui::Root* makeServerScene();
    static gui::Root* makeHomeScene();

    void onStatusChanged(const StatusChange& change);
    void onShowMessageBox(const gui::GBEventMessageBoxArg& request);
    void showChargeMessageBox(const gui::GBEventMessageBoxArg& request);
    void onShowToast(const gui::GBEventMessageBoxArg& request);
    void onShowTip(const gui::GBEventMessageBoxArg& request);
    gui::Form* createLockForm() const;

    void onTaskUpdate();
    void supplyPower(MBCLICK_TYPE button);
    void rechargeMoney(MBCLICK_TYPE button);

    int m_lockCount = 0;  ///< requests under way
    engine::Watch<gui::Form> m_lockForm;
};
