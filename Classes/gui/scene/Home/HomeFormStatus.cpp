// What follows the player's values: the counters, the locks on features, the prayer pool and the fortune cat.
#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/FriendList.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/scene/Home/HomeParts.h"

namespace {

// In window widths: at least as far as the tip swings.
constexpr float kPrayerTipSwing = 0.01f;

int fullPool() {
    return GlobalData::instance()->prayerMaxCount;
}

int catUsesLeft() {
    return json::asInt(thePlayer().vipPower(), "cat") - thePlayer().queryInt("fortuneCatTimes");
}

const char* ownPrayerTip() {
    const Player& player = thePlayer();
    if (player.queryBool("isHarvest", false)) return "item453";
    if (player.queryInt("prayer") == fullPool()) return "item451";
    return player.queryBool("canPrayer", false) ? "item450" : "item452";
}

}  // namespace

// Counters

void HomeForm::updateCoin() {
    m_coinCounter->setNum(thePlayer().queryInt("coin"), true);
}

void HomeForm::updateGold() {
    m_moneyCounter->setNum(thePlayer().queryInt("money"), true);
}

void HomeForm::refreshPrestige() {
    m_prestigeCounter->setNum(thePlayer().queryInt("prestige"), true);
}

void HomeForm::refreshLevelNum() {
    m_levelText->setText(std::to_string(thePlayer().level()));
    m_expBar->setMaxValue(thePlayer().queryInt("maxExp"));
    m_expBar->setValue(thePlayer().queryInt("exp"));
}

void HomeForm::refreshPowerTime() {
    const int power = thePlayer().queryInt("powerA");
    const int most = thePlayer().queryInt("powerMaxA");
    m_powerBar->setMaxValue(most);
    m_powerBar->setValue(std::min(power, most), 0.5f);
    m_powerBar->setShowNum(power);
}

void HomeForm::refreshTime() {
    const bool recovering = thePlayer().queryInt("powerA") < thePlayer().queryInt("powerMaxA");
    setAllVisible({m_powerRecoverText, m_powerTimeText}, recovering);
    m_powerFullText->setVisible(!recovering);
}

void HomeForm::synchron() {
    refreshTime();
    refreshPrayerPool();
}

void HomeForm::updateEnergyTime() {
    if (m_energyCountDown < 0 || m_energyCountDown-- > 0) return;
    ui().m_lockType = LOCKSCREEN_TRANSPARENT;
    thePlayer().synchData();
}

void HomeForm::updateAttr() {
    if (const FriendDate* host = visitedFriend()) {
        return m_friendInfoItem->show({host->imgID, host->level, host->vipLevel, host->roleFightValue,
                                       host->intimacyLevel, host->rank});
    }
    const Player& player = thePlayer();
    const std::string friends =
        std::to_string(player.m_friendList->m_friends.size()) + "/" + std::to_string(player.m_friendMaxCount);
    m_friendInfoItem->show({player.queryInt("imgID"), player.level(), player.vipLevel(),
                            player.queryInt("roleFightValue"), friends, player.m_arena->m_rank});
}

void HomeForm::onReportUpdate() {
    if (m_reportBtn->isVisible()) runCirLightingAction(m_reportBtn, kLightRadius, true);
}

void HomeForm::setLoginVisible() {
    m_loginBtn->setVisible(thePlayer().queryInt("lastFCount", 0) > 0);
    runCirLightingAction(m_loginBtn, kLightRadius, true);
}

void HomeForm::onRankUpdate() {
    m_tournamentRankBtn->setVisible(thePlayer().queryInt("arenaReward", 0) > 0);
    runCirLightingAction(m_tournamentRankBtn, kLightRadius, true);
}

void HomeForm::onSignInCB(int isSignTime) {
    if (isSignTime != 0) return onDayRewardBtnClick();
    m_dayRewardBtn->setVisible(false);
    gui::showTipID("login31");
}

// Locks. A young player's harbour starts with all closed, and each activation opens what is due.

void HomeForm::setControlEnable() {
    m_outSeaBtn->setEnable(false);
    for (const Building& building :
         {m_shop, m_dock, m_pub, m_showRoom, m_shipEquipShop, m_explore, m_training, m_arena}) {
        building.btn->clickTarget = false;
    }
}

void HomeForm::closeFeatures() {
    setControlEnable();
    m_heroes.btn->clickTarget = false;
    for (const Building& building :
         {m_shop, m_dock, m_pub, m_showRoom, m_shipEquipShop, m_explore, m_training, m_arena}) {
        building.plateImg->setVisible(false);
    }
    setAllVisible(
        {m_eventChain, m_dayActivityBtn, m_reportBtn, m_moneyCatBtn, m_dayActionBtn, m_thiefBtn, m_teamBtn,
         m_formationBtn, m_upWeaponBtn, m_wareBtn, m_skillUpBtn, m_rewardBtn, m_shipEquipShop.btn},
        false);
    m_chatLineOpen = false;
    keepChatLineClear();
    m_riskScrollView->refreshView();
}

void HomeForm::onFuncLimit() {
    const Player& player = thePlayer();
    m_vipImage->showLevel(visitedFriend() ? visitedFriend()->vipLevel : player.vipLevel());
    if (player.getIsLimit()) openFeatures();
    if (player.level() >= featureLevel("ts")) TipManager::instance()->m_noticeEnabled = true;
}

void HomeForm::openFeatures() {
    const Player& player = thePlayer();
    const auto reached = [&](const char* feature) { return player.level() >= featureLevel(feature); };
    const auto notPending = [&](const char* flag) { return player.getClientSet(flag) != "0"; };
    const bool atHome = !amongFriends();

    m_arena.btn->clickTarget = false;
    const std::pair<Building, bool> buildings[] = {
        {m_dock, reached("dock")},
        {m_pub, notPending("guidTask2")},
        {m_showRoom, notPending("levelTask1")},
        {m_explore, atHome && reached("mission")},
        {m_shop, atHome && reached("shop")},
        {m_training, atHome && reached("training")},
        {m_arena, atHome && reached("lists")},
        {m_shipEquipShop, atHome && isClientFlagSet("guidTask9")},
        {m_heroes, reached("hero")},
    };
    for (const auto& [building, open] : buildings) {
        if (!open) continue;
        building.btn->clickTarget = true;
        setAllVisible({building.btn, building.plateImg}, true);
    }
    if (!atHome) m_pub.btn->clickTarget = false;
    if (reached("sea")) m_outSeaBtn->setEnable(true);

    const std::pair<Widget*, bool> buttons[] = {
        {m_wareBtn, reached("kitbag")},
        {m_upWeaponBtn, reached("intensify")},
        {m_skillUpBtn, isClientFlagSet("levelTask3")},
        {m_formationBtn, reached("formation")},
        {m_teamBtn, reached("team")},
        {m_rewardBtn, reached("reward")},
        {m_moneyCatBtn, reached("cat")},
        {m_dayActivityBtn, reached("hy")},
        {m_dayActionBtn, reached("activity")},
        {m_thiefBtn, reached("activity_01")},
        {m_reportBtn, reached("news")},
    };
    const int inBar = m_riskScrollView->itemVisibleNum();
    for (const auto& [button, open] : buttons) {
        if (open) button->setVisible(true);
    }
    if (m_riskScrollView->itemVisibleNum() != inBar) m_riskScrollView->refreshView();
    // Not on a name plate: the refresh may come after this frame's check, as a screen above is popped.
    m_chatLineOpen = m_chatLineOpen || reached("friend");
    keepChatLineClear();
}

void HomeForm::setClientSetKey(const std::string& key) {
    ui().m_lockType = LOCKSCREEN_NONE;
    thePlayer().sendClientSet(key, "1");
    thePlayer().setClientSet(key, "1");
}

// The prayer pool

void HomeForm::refreshPrayerPool() {
    m_prayerBar->setValue(visitedFriend() ? visitedFriend()->prayer : thePlayer().queryInt("prayer"));
    setPrayerTip();
}

void HomeForm::setPrayerTip() {
    const FriendDate* host = visitedFriend();
    const bool hasTip = !host || (host->canPrayer && m_prayerBar->getValue() < fullPool());
    m_prayerBar->setVisible(host || !thePlayer().queryBool("isHarvest", false));
    m_prayerTipText->setText(tr(host ? "item450" : ownPrayerTip()));
    m_hasPrayerTip = hasTip && m_action.plateImg->isVisible();
    keepPrayerTipClear();
}

// The tip stands at the pool's left in the harbour, which scrolls under the friend buttons down the window's
// right edge: it shows only while none of them stands beside it, so that they cut none of its words, and
// only whole, for a sliver at the window's edge would point out of the window. It asks for a tap on the pool,
// so it waits while anything else on the harbour wants the player first: a lesson's pointer, a dialogue, the
// flying chest, whose spotlight would show it pointing at a pool that takes no tap.
void HomeForm::keepPrayerTipClear() {
    const engine::Rect tip = m_prayerTipImg->boundingBoxToScene();
    // Wherever it stands on its swing into the pool, which the pool's left edge ends.
    const float tipEnd = m_action.btn->boundingBoxToScene().minX();
    const float swing = kPrayerTipSwing * winSize().width;
    const Size window = winSize();
    const bool whole =
        tipEnd <= window.width && tip.minX() - swing >= 0 && tip.minY() >= 0 && tip.maxY() <= window.height;
    const gui::Root* root = getRoot();
    // The pool's plate shows only among friends; back in the harbour at large the tip goes with it, or it
    // would stay for good over the Training ground's name.
    const bool handShows = m_loneHand && m_loneHand->getParent() && m_loneHand->isVisible();
    if (!whole || !m_action.plateImg->isVisible() || !root || root->getActiveForm() != this || handShows)
        return m_prayerTipImg->setVisible(false);
    const bool cut =
        m_friendChain->isVisible() && std::ranges::any_of(friendChainButtons(), [&](Widget* button) {
            const engine::Rect box = button->boundingBoxToScene();
            return button->isVisible() && box.minX() < tipEnd && box.minY() < tip.maxY() &&
                   box.maxY() > tip.minY();
        });
    m_prayerTipImg->setVisible(m_hasPrayerTip && !cut);
}

void HomeForm::onActionBtnClicked() {
    Player& player = thePlayer();
    const bool full = m_prayerBar->getValue() >= fullPool();
    if (const FriendDate* host = visitedFriend()) {
        if (full) return gui::showTipID("jiaohu18");
        return host->canPrayer ? player.sendPrayer() : gui::showTipID("jiaohu19");
    }
    if (full)
        return player.queryBool("isHarvest", false) ? gui::showTipID("jiaohu15") : player.sendPrayerHarvest();
    player.queryBool("canPrayer", false) ? player.sendPrayer() : gui::showTipID("jiaohu13");
}

void HomeForm::onPrayerSucc() {
    refreshPrayerPool();
    prayerAction();
}

void HomeForm::onPrayerHarvestSucc() {
    m_prayerBar->setVisible(false);
    setPrayerTip();
}

void HomeForm::prayerAction() {
    m_wishImg->setVisible(true);
    m_wishImg->runAction(act::sequence(animations().getAnimate("PRAYER"), act::hide()));
}

void HomeForm::prayerTipAction() {
    m_prayerTipImg->runAction(act::repeatForever(act::thereAndBack(act::moveBy(0.5f, m_prayerTipSwing))));
}

// The fortune cat

void HomeForm::onFortuneCat() {
    const int usesLeft = catUsesLeft();
    m_catCountBadgeImg->setVisible(usesLeft > 0);
    if (usesLeft > 0) m_catCountText->setText(std::to_string(usesLeft));
}

void HomeForm::onMoneyCatBtnClicked() {
    if (catUsesLeft() <= 0) return gui::showTipID("main13");
    ui().showMoneyCatForm();
}
