// The home screen's life cycle, and the lights and hints that each activation brings up to date.
#include "Classes/SimpleSound.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/Home/HomeParts.h"
#include "Classes/gui/widget/Finger.h"
#include "engine/scene/ParticleSystem.h"
#include "tarsex/tarsex_gui/common/ExRoundBy.h"

namespace {

constexpr int kButtonsInView = 5;
constexpr int kFirstLevelWithOffers = 6;
constexpr int kFirstLevelWithForgeHint = 6;
constexpr int kLastLevelWithForgeHint = 15;
constexpr int kFingerTag = 79;

// Keys of new_func_mess.
constexpr std::string_view kFriendsFunction = "14";
constexpr std::string_view kEliteFunction = "15";

// Values of `Player::m_equipGuideStep`.
constexpr const char* kGuideDue = "1";
constexpr const char* kGuideShown = "2";
constexpr const char* kGuideDone = "3";

bool formationNeedsStrength() {
    const Player& player = thePlayer();
    if (player.level() < kFirstLevelWithForgeHint || player.level() > kLastLevelWithForgeHint) return false;
    return std::ranges::any_of(player.currentTeam().teammates(), [&](const Teammate* teammate) {
        return player.m_battleArray->isInFormation(teammate->queryStr("pID")) && teammate->isNeedStrength();
    });
}

}  // namespace

HomeForm::HomeForm(gui::Root* root) : Form(root) {
    for (const char* file :
         {"other/Ship_Equip_Businessman.xml", "other/lighting.xml", "main/main_Animate.xml"}) {
        animations().loadAnimations(std::string("datas/picture/cartoon/") + file);
    }
    listen(GBE_FIRST_ARENA_OPEN, &HomeForm::onFirstArenaOpen);
    listen(GBE_FIRST_TRAINING_OPEN, &HomeForm::onFirstTrainingOpen);
    listen(GBE_BACK_TO_FIRST, &HomeForm::onBackGroundToFirst);
    listen(GBE_REPORTS_PUSHED, &HomeForm::onReportUpdate);
    listen(GBE_RANK_UPDATED, &HomeForm::onRankUpdate);
    listen(GBE_ARENA_REWARD_HOME, &HomeForm::onRankRewardCreate);
    listen(GBE_ACTIVITIES_RECEIVED, &HomeForm::onRequestAction);
    listen(GBE_INTERACT_MODEL_OPENED, &HomeForm::OpenInteractModel);
    listen(GBE_FRIEND_VISIT, &HomeForm::onVisit);
    // The friend panel counts the friends that the bar shows.
    listen(GBE_FRIEND_LIST_CHANGED, [this] {
        updateFriendList();
        updateAttr();
    });
    listen(GBE_NAVIGATION_STARTED, &HomeForm::onStartNavgation);
    listen(GBE_FRIEND_DETAILS, &HomeForm::onDetFriendInfo);
    listen(GBE_SUPPLY_DONE, &HomeForm::onSupplySucc);
    listen(GBE_EXPEL_KELTRA_DONE, &HomeForm::onExpelKeltraSucc);
    listen(GBE_SUPPLY_ADDED, &HomeForm::refreshTime);
    listen(GBE_CHAT_MESSAGES, &HomeForm::onChatMsgUpdateCB);
    listen(GBE_CHAT_MESSAGES, &HomeForm::onChatMsg);
    listen(GBE_PRAYER_DONE, &HomeForm::onPrayerSucc);
    listen(GBE_PRAYER_HARVESTED, &HomeForm::onPrayerHarvestSucc);
}

void HomeForm::editBoxReturn(engine::EditBox* box) {
    Log::debug("editBox %p was returned !", static_cast<void*>(box));
}

void HomeForm::onActive(void*) {
    const Player& player = thePlayer();
    SimpleSound::instance()->playBackgroundMusic(music::kTheme);
    refreshTime();
    const int bounties = player.queryInt("rtComplete");
    m_rewardCountText->getParent()->setVisible(bounties != 0);
    m_rewardCountText->setText(std::to_string(bounties));
    runCirLightingAction(m_dayActionBtn, kLightRadius, player.queryInt("devilsReward", 0) != 0);

    onFuncLimit();
    onRankUpdate();
    setLoginVisible();
    onFortuneCat();
    if (m_riskScrollView->itemVisibleNum() > kButtonsInView) m_riskSlideRightImg->setVisible(true);
    refreshLights();
    refreshEventButtons();
    refreshHints();
    onChatMsgUpdateCB();

    if (player.getIsNewbie()) runTutorial();
    dropLoneHandOnceDone();
    refreshWarehouseGuide();
    if (!announceNewFunction()) return;
    const FriendDate* host = visitedFriend();
    m_expelKeltraBtn->setVisible(amongFriends() &&
                                 (host ? host->fHaveKeltra : player.queryInt("haveKeltra", 0) != 0));
}

void HomeForm::refreshLights() {
    const Player& player = thePlayer();
    const TaskList& tasks = *player.m_taskList;
    const std::string bounty = tasks.isHaveRewardTask();
    const bool bountyDone = !bounty.empty() && tasks.getIsTaskCompelte(bounty);
    runBackLightingAction(m_arenaLightImg, isClientFlagSet("firstArenaOpen"), "lighting");
    runBackLightingAction(m_trainingLightImg, isClientFlagSet("firstTrainingOpen"), "lighting");
    runBackLightingAction(m_rewardLightImg, isClientFlagSet("firstRewardOpen") || bountyDone, "lighting2");
    runBackLightingAction(m_wareLightImg, player.m_kitbag->getIsGiftOpen(), "lighting2");
    onTaskListUpdate();
    runBackLightingAction(m_heroesLightImg, player.m_superRecruited, "lighting2");
}

void HomeForm::onTaskListUpdate() {
    runBackLightingAction(m_taskListLightImg, thePlayer().m_taskList->getTaskCompelteCount() > 0,
                          "lighting2");
}

void HomeForm::refreshEventButtons() {
    const Player& player = thePlayer();
    const bool signTime = player.queryBool("isSignTime", false);
    runCirLightingAction(m_dayRewardBtn, kLightRadius,
                         signTime && (!player.queryBool("isSign", false) || player.getIsNeedGetReward()));
    m_dayRewardBtn->setVisible(signTime && player.queryBool("showSign", false));
    runCirLightingAction(m_dayActivityBtn, kLightRadius, player.getIsLiveNeedReward());
    runCirLightingAction(m_friendsForBtn, kLightRadius, !player.m_friendList->m_recFriends.empty());
    runCirLightingAction(m_giftReportBtn, kLightRadius, player.isHaveGift());

    const bool getsOffers = player.level() >= kFirstLevelWithOffers;
    m_vipFristBtn->setVisible(getsOffers &&
                              player.m_vipInfo->queryInt("isFirst", 0) != FIRST_RECHARGE_COLLECTED);
    m_midAutBtn->setVisible(getsOffers && player.m_hasGiftBag);
    m_eventChain->updateView();
    m_friendChain->updateView();
    m_friendChain->setVisible(amongFriends());
    runCirLightingAction(m_vipFristBtn, kLightRadius, true);
    runCirLightingAction(m_midAutBtn, kLightRadius, player.getIsMidAutReward());
}

void HomeForm::refreshHints() {
    const Player& player = thePlayer();
    const Team& team = player.currentTeam();
    setPulsing(m_upWeaponMarkImg, formationNeedsStrength() && m_upWeaponBtn->isVisible());
    setPulsing(m_trainingMarkImg,
               team.m_tMaxCount > team.m_tUseCount && !amongFriends() && m_training.plateImg->isVisible());
    setPulsing(m_arenaMarkImg,
               player.m_arena->m_restArTimes > 0 && m_arena.btn->clickTarget && !amongFriends());
}

void HomeForm::refreshWarehouseGuide() {
    auto* finger = dynamic_cast<gui::Finger*>(getChildByTag(kFingerTag));
    if (thePlayer().m_equipGuideStep != kGuideDue) {
        if (finger) finger->removeFromParent();
        return;
    }
    thePlayer().m_equipGuideStep = kGuideShown;
    if (!finger) finger = add<gui::Finger>(this, unplaced().z(999), gui::FINGER_TOP);
    finger->setTag(kFingerTag);
    finger->waitWhileCovered(false);  // keepBagFingerAside rules it
    // By now the bar is full, and the bag is among its last buttons. A bar that shows it already stays, for
    // the tutorial may just have brought another button into sight.
    if (!isBagInSight()) m_riskScrollView->moveToItem(m_riskScrollView->itemNum() - kButtonsInView);
    finger->setFingerPosition(this, m_wareBtn);
}

// The finger shows on the harbour's first showing after the level that brings it. A bag opened while it is
// not in sight, gone with that showing or waiting for another hand, was not opened by it: the bag is the
// player's own, and no bubble there holds it to its way out.
void HomeForm::forgetUnseenBagFinger() {
    if (thePlayer().m_equipGuideStep != kGuideShown) return;
    const Node* finger = getChildByTag(kFingerTag);
    if (!finger || !finger->isVisible()) thePlayer().m_equipGuideStep = kGuideDone;
}

bool HomeForm::isBagInSight() const {
    return m_riskScrollView->worldBox().contains(m_wareBtn->worldBox().centre());
}

// The finger stands on the form and the bag button on the bar, which the player and the tutorial scroll: each
// time the bar comes to rest, the finger bounces at the button again, hidden while the button is out of
// sight. It is a new one, since a bouncing hand that is moved would bounce about another place.
void HomeForm::keepWarehouseFingerOnButton() {
    auto* finger = dynamic_cast<gui::Finger*>(getChildByTag(kFingerTag));
    if (!finger) return;
    finger->removeFromParent();
    finger = add<gui::Finger>(this, unplaced().z(999), gui::FINGER_TOP);
    finger->setTag(kFingerTag);
    finger->waitWhileCovered(false);
    finger->setFingerPosition(this, m_wareBtn);
    keepBagFingerAside();
}

// One hand at a time: the bag's finger only tells of what a new level brought, so it waits while a lesson's
// hand shows what the step asks for, also while that hand is out of sight as the bar scrolls its button back
// into view, and comes back once that hand has gone. It waits too while a box or an announcement over the
// harbour has the touches.
void HomeForm::keepBagFingerAside() {
    Node* finger = getChildByTag(kFingerTag);
    if (!finger) return;
    const bool lessonPoints = (m_loneHand && m_loneHand->getParent()) || m_guideForm.isOpen();
    // Only while a tap at the bag's middle reaches it: not while the friends' bar stands in the bar's place.
    finger->setVisible(isBagInSight() && answersAtItsMiddle(*m_wareBtn) && !lessonPoints &&
                       tutorial::isUncovered(*this));
}

bool HomeForm::announceNewFunction() {
    const std::string key = std::exchange(thePlayer().m_newFuncLevel, {});
    if (key == kFriendsFunction) return false;
    if (!key.empty()) showNewFunction(key);
    if (key == kEliteFunction) thePlayer().m_equipGuideStep = kGuideDue;
    return true;
}

void HomeForm::showNewFunction(const std::string& key) {
    NewFunctionForm* popUp = ui().showNewFunctionForm("");
    if (!popUp) return;
    const Json::Value& record = json::at(tables().newFuncMess(), key);
    popUp->describe(record);

    const std::string picture = json::asString(record, "icon");
    if (picture != "main_jjc.png") return popUp->setIcon(picture);
    auto* arena = createInst<gui::Image>(popUp->getRoot(), picture);
    addPlateName(addImage(arena, kPlatePicture, at(arena, 0.5f, 0)), "item426");
    popUp->setIcon(arena, {-10, 0});
}

// Lights and hints. One that is already running is left alone, so activations do not stack them.

void HomeForm::setPulsing(Widget* hint, bool on) {
    hint->setVisible(on);
    if (!on) return hint->stopAllActions();
    if (hint->runningActionCount() > 0) return;
    hint->runAction(
        act::repeatForever(act::sequence(act::scaleTo(0.3f, 1.2f), act::scaleTo(0.1f, 1), act::delay(0.6f))));
}

void HomeForm::runCirLightingAction(Widget* widget, float radius, bool on) {
    const bool allowed = !amongFriends() || widget == m_friendsForBtn || widget == m_giftReportBtn;
    const bool lit = on && allowed && widget->isVisible();
    const Node* running = widget->getChildByTag(kCirclingLightTag);
    if (lit && running && running->runningActionCount() > 0) return;
    if (running) widget->removeChildByTag(kCirclingLightTag);
    if (!lit) return;

    const Vec2 centre = widget->getContentSize().at(0.5f, 0.5f) + Vec2{0, 2};
    auto* light = attach(widget, engine::create<engine::ParticleSystem>("datas/particle/effect_8.plist"),
                         at(centre).offset(0, radius).exact().z(-10));
    light->setTag(kCirclingLightTag);
    light->setPositionType(engine::ParticleSystem::PositionType::Relative);
    light->runAction(act::repeatForever(gui::ExRoundBy::create(2.0f, centre, true)));
}

void HomeForm::runBackLightingAction(Widget* glow, bool on, const std::string& animation) {
    glow->setVisible(on);
    if (!on) return glow->stopAllActions();
    if (glow->runningActionCount() == 0)
        glow->runAction(act::repeatForever(animations().getAnimate(animation)));
}

void HomeForm::setAllVisible(const Widgets& widgets, bool visible) {
    for (Widget* widget : widgets) widget->setVisible(visible);
}

void HomeForm::setAllClickable(const Widgets& widgets, bool clickable) {
    for (Widget* widget : widgets) widget->clickTarget = clickable;
}
