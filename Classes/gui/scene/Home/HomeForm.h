// The home screen: the player's harbour, from which every feature is reached and friends are visited.
#pragma once

#include <json/forwards.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/Home/HomeWidgets.h"
#include "Classes/gui/scene/Home/NewbieAnimateForm1.h"
#include "engine/input/EditBox.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

class Friend;
class FrendBtn;

class HomeForm : public gui::Form,
                 public engine::EditBoxDelegate,
                 public KeepsTipsClear,
                 private HomeWidgets {
public:
    using Layer = LayoutAdapter<HomeWidgets>;

    explicit HomeForm(gui::Root* root);
    bool init() override;
    void layout(Layer& layer) const { layer.fit(*this); }

    /// Brings the whole screen up to date, whatever has been closed above it.
    void onActive(void* data) override;
    void editBoxReturn(engine::EditBox* box) override;
    /// Above the world chat line, where tips that find no room beside it stand.
    engine::Rect tipsStandAbove() const override { return shownChatLine(); }
    /// Beside the world chat line, whose latest words a tip across the window would hide in either harbour.
    engine::Rect tipsStandIn() const override;
    /// The plates that name the harbour's buildings, in this harbour or a friend's, while they show.
    std::vector<engine::Rect> namesShown() const override;

    /// Resumes the last voyage or opens the sea map at `areaID`, if supplies and ships allow.
    void showSailScene(const std::string& areaID);

    /// Makes the buildings and the way to sea ignore taps.
    void setControlEnable();
    /// Marks a client setting as done, here and on the server.
    void setClientSetKey(const std::string& key);

    // Ways into features that no button of the harbour takes.
    void onShipTrainingBtnClicked();
    void onTreasureBtnClicked();
    void onActivityBtnClicked();
    void onBoxBtnClicked() { onActivityBtnClicked(); }
    void onProtectBtnClicked() { onActivityBtnClicked(); }
    void onSignInCB(int isSignTime);
    void onTaskListUpdate();
    /// A tick of the countdown to a synchronisation, while one is armed.
    void updateEnergyTime();
    /// Moves a spark on the prayer pool on to the next of its three places.
    void actionParticle();

private:
    /// The world chat line where it shows on the harbour uncovered, in the window; empty where it does not.
    engine::Rect shownChatLine() const;
    /// The name plates of the buildings that show, in this harbour or a friend's, also under a form above.
    std::vector<const gui::Widget*> platesShown() const;
    /// Shows the chat line where the player's level opens it and it lies on no name plate that is drawn.
    void keepChatLineClear();
    using Widgets = std::vector<gui::Widget*>;
    using Handler = void (HomeForm::*)();

    static constexpr float kLightRadius = 40;
    static constexpr int kCirclingLightTag = 520;

    // HomeFormBuild.cpp
    void buildPlayerBar();
    void buildSoundSwitches();
    void buildCounters();
    void buildBuildings();
    void buildPrayerPool();
    void buildAdventureBar();
    void buildFeatureButtons();
    void buildFriendChain();
    void buildInteractionBar();
    void buildEventChain();
    gui::Button* makeButton(const char* picture, Handler handler);
    gui::ChainItem* addChain();
    static void openChain(gui::ChainItem* chain);

    // HomeForm.cpp: what every activation refreshes
    void refreshLights();
    void refreshEventButtons();
    void refreshHints();
    void refreshWarehouseGuide();
    void keepWarehouseFingerOnButton();
    void forgetUnseenBagFinger();
    void keepBagFingerAside();
    bool isBagInSight() const;
    /// False when the tutorial makes the announcement itself.
    bool announceNewFunction();
    static void showNewFunction(const std::string& key);
    static void setPulsing(gui::Widget* hint, bool on);
    void runCirLightingAction(gui::Widget* widget, float radius, bool on);
    static void runBackLightingAction(gui::Widget* glow, bool on, const std::string& animation);
    static void setAllVisible(const Widgets& widgets, bool visible);
    static void setAllClickable(const Widgets& widgets, bool clickable);

    // HomeFormStatus.cpp: counters, locks, the prayer pool and the fortune cat
    void updateCoin();
    void updateGold();
    void refreshPrestige();
    void refreshLevelNum();
    void refreshPowerTime();
    void refreshTime();
    void synchron();
    void updateAttr();
    void onReportUpdate();
    void setLoginVisible();
    void onRankUpdate();
    void closeFeatures();
    void onFuncLimit();
    void openFeatures();
    void refreshPrayerPool();
    void setPrayerTip();
    void keepPrayerTipClear();
    void onActionBtnClicked();
    void onPrayerSucc();
    void onPrayerHarvestSucc();
    void prayerAction();
    void prayerTipAction();
    void onFortuneCat();
    void onMoneyCatBtnClicked();

    // HomeFormAmbient.cpp
    void buildAmbientLife();
    void step();
    void BusinessmanAction();
    void porpoiseAction();
    void porpoiseActionCallBack();
    void porpoiseUpdateTime();
    void mewAction();
    void mewMove();
    void onBackGroundToFirst();
    void onFirstTrainingOpen();
    void onFirstArenaOpen() { onFirstTrainingOpen(); }

    // HomeFormButtons.cpp
    void endGuideAt(std::initializer_list<int> steps);
    void onPlayerBtnClicked();
    void onBarBtnClicked();
    void onDepotBtnClicked();
    void onRechargeBtnClicked();
    void onBackSoundClicked();
    void onEffectSoundClicked();
    void onPubBtnClicked();
    void onExploreBtnClicked();
    void onTrainingBtnClicked();
    void onShopBtnClicked();
    void onDockBtnClicked();
    void deployFirstShip();
    void onShowRoomBtnClicked();
    void onHeroesBtnClicked();
    void onArenaBtnClick();
    void onShipEquipShopClicked();
    void onUpWeaponBtnClicked();
    void onSkillUpBtnClicked();
    void onFormationBtnClicked();
    void onRewardBtnClicked();
    void onTaskListBtnClicked();
    void onWareBtnClicked();
    void onTeamBtnClicked();
    void onSystemBtnClicked();
    void onRiskPageMoved(BaseObject* sender, const gui::SCHideArg& arg);
    void onFriendsForBtnClicked();
    void onFriendNewsBtnClicked();
    void onGiftReportBtnClicked();
    void onPresentGiftBtnClicked();
    void onReportBtnClicked();
    void onDayActionBtnClick();
    void onThiefBtnClicked();
    void onDayRewardBtnClick();
    void onDayActivityBtnClicked();
    void onAnnouncement();
    void onVIPFristBtn();
    void onMidAutBtnClicked();
    void onTournamentRankBtn();
    void onLoginClicked();
    void onRankRewardCreate();
    void onRequestAction() { onDayActionBtnClick(); }
    void onOutSeaBtnClicked();
    void onSupplySucc();
    void onStartNavgation();

    // HomeFormFriends.cpp
    FrendBtn* addFriendSlot(const Friend* entry);
    void updateFriendList();
    void onFriendRecommendBtnClicked();
    void recoverFriend();
    void onChatMsgUpdateCB();
    void onTalkImgBtnClicked();
    void onChatMsg();
    void onRiskBtnClicked();
    void OpenInteractModel(const Json::Value& reply);
    void onTalkBtnClicked();
    void onFriendBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onConfirmCharge(MBCLICK_TYPE answer);
    void onVisit();
    void onExitBtnClicked();
    void onDetFriendInfo(const Json::Value& reply);
    void onExpelKeltraClicked();
    void onExpelKeltraSucc(const Json::Value& reply);
    void showVisitWidgets(bool visiting);
    Widgets friendChainButtons() const;
    void showFriendChainButtons(bool shown);
    void fadeAdventureWidgets(bool in);
    void fadeInteractionWidgets(bool in);
    void RiskFadeOut();
    void RiskFadeIn();
    void TalkFadeOut();
    void TalkFadeIn();

    // HomeFormTutorial.cpp
    void runTutorial();
    void onNewbieTask1();
    void onNewbieTask2();
    void onNewbieTask3();
    void onNewbieTask4();
    void onNewbieTask5();
    void onNewbieTask6();
    void onNewbieTask8();
    void onNewbieTask9();
    void onNewbieTask10();
    void onNewbieTask11();
    void onNewbieTask12();
    void onNewbieTask13();
    void onNewbieTask14();
    void onNewbieTask16();
    void onNewbieTask17();
    void pulseFormationMark();
    void pointAtFormation();
    void pointAtTheGate();
    void onNewbieTask18();
    void pointAtANewFriend();
    void onLastGuideTask();
    void tell(const std::string& dialogId, int section = 0);
    void pointAt(gui::Widget* target, POINT_DIRECTION side, int nextStep);
    void pointAtSetSailForGullBay(int nextStep);
    void fly(const char* picture, const gui::Widget* target, NewbieAnimateForm1::eAnimateType type);
    /// A hand that bounces beside a target while the step stays the one under way.
    void bounceHand(gui::Widget* parent, const gui::Widget* target, POINT_DIRECTION side);
    void keepLoneHandOnTarget(float seconds);
    /// Whether a tap at the middle of `target` reaches it, on this form.
    bool answersAtItsMiddle(const gui::Widget& target);
    void dropLoneHandOnceDone();
    void lightBuilding(const Building& building);
    void lightBarButton(const gui::Widget* button);
    /// Scrolls the bar at once so that the button is in view, for a lesson that lights it or points at it.
    void bringIntoBar(const gui::Widget* button);
    void runLightingAction(gui::Widget* parent, const gui::Placement& where, gui::Widget* plate,
                           const std::string& animation);
    void onLightingActionEnd();

    std::vector<FrendBtn*> m_friendBtns;  ///< in the order of their making, not that of the bar
    std::string m_selectedFriendRid;
    bool m_hasPrayerTip = false;   ///< whether the pool has a tip, which shows where nothing cuts it
    bool m_chatLineOpen = true;    ///< whether the level opens the chat line, which shows where it is clear
    bool m_worldChatShown = true;  ///< false from a tap on the chat button until its reply
    int m_energyCountDown = -1;
    TutorialGuide m_guideForm;
    /// The step that the overlay of m_guideForm waits for a tap at.
    int m_guideFormStep = 0;
    engine::Watch<gui::Widget> m_lightingImg;
    engine::Watch<gui::Widget> m_loneHand;
    engine::Watch<const gui::Widget> m_loneHandTarget;
    engine::Vec2 m_loneHandTargetAt;  ///< the target's corner, in the hand's parent
    int m_loneHandStep = 0;
};
