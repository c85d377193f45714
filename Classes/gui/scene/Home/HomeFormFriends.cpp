// The friend bar, the world chat line, and the visits to friends' harbours.
#include "Classes/MessageString.h"
#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/HomeParts.h"

namespace {

constexpr std::size_t kFewestSlots = 5;
constexpr int kVisitByTap = 1;
constexpr float kQuickFade = 0.5f;
constexpr float kSlowFade = 1;

enum ExpelFail { kNoTriesLeft = 1, kRaidersGone = 2 };

int intimacyOf(const Friend* entry) {
    return entry->queryInt("intimacy", 0);
}

bool OneDimension(const Friend* a, const Friend* b) {
    return intimacyOf(a) > intimacyOf(b);
}

/// Unread messages first, then those who are online, then the closest; empty slots last.
bool sortFriend(const FrendBtn* a, const FrendBtn* b) {
    const auto standing = [](const FrendBtn* slot) {
        const Friend* entry = thePlayer().m_friendList->getFriendByID(slot->rid());
        if (!entry) return std::tuple(false, false, false, 0);
        return std::tuple(true, entry->getIsHaveNews(), entry->m_onLine, intimacyOf(entry));
    };
    return standing(a) > standing(b);
}

void fill(FrendBtn* slot, const Friend& entry) {
    slot->setValue(entry.queryStr("rid"), entry.queryStr("name"), entry.getImgPath(),
                   entry.queryInt("level", 0));
    slot->setIsHaveKeltra(entry.queryBool("fHaveKeltra", false));
}

void fade(const std::vector<gui::Widget*>& widgets, bool in, float inSeconds = kSlowFade) {
    // A fade that is still running would otherwise have the last word.
    constexpr int kFadeTag = 202;
    for (gui::Widget* widget : widgets) {
        widget->stopActionByTag(kFadeTag);
        widget->runAction(in ? act::fadeIn(inSeconds) : act::fadeOut(kQuickFade))->setTag(kFadeTag);
    }
}

/// A button that has faded out would still take taps.
void fadeButtons(const std::vector<gui::Widget*>& buttons, bool in, float inSeconds = kSlowFade) {
    fade(buttons, in, inSeconds);
    for (gui::Widget* button : buttons) button->clickTarget = in;
}

}  // namespace

// The friend bar

FrendBtn* HomeForm::addFriendSlot(const Friend* entry) {
    auto* slot = createInst<FrendBtn>(getRoot(), "main_haoyoukuang.png");
    if (entry) {
        fill(slot, *entry);
        slot->bindEvtClick(this, &HomeForm::onFriendBtnClicked);
    } else {
        slot->setNoHead();
    }
    m_friendScrollView->addItem(slot);
    return m_friendBtns.emplace_back(slot);
}

void HomeForm::updateFriendList() {
    m_friendBtns.clear();
    m_friendScrollView->clear();
    const FriendList::Friends& friends = thePlayer().m_friendList->m_friends;
    for (const auto& entry : friends) addFriendSlot(entry.get())->setBround(friends.size() < kFewestSlots);
    while (m_friendBtns.size() < kFewestSlots) addFriendSlot(nullptr);
    m_friendScrollView->sortAs<FrendBtn>(sortFriend);
}

void HomeForm::onFriendRecommendBtnClicked() {
    for (FrendBtn* slot : m_friendBtns) {
        if (!slot->rid().empty()) slot->setIsClose();
    }
}

void HomeForm::recoverFriend() {
    const auto* first = m_friendScrollView->itemAt<FrendBtn>(0);
    if (amongFriends() && first && first->isClose()) onFriendRecommendBtnClicked();
}

void HomeForm::onFriendBtnClicked(BaseObject* sender, const vek::EventArg&) {
    const auto& slot = dynamic_cast<FrendBtn&>(*sender);
    m_selectedFriendRid = slot.rid();
    if (!slot.isClose()) return thePlayer().requipFrendInfo(m_selectedFriendRid, kVisitByTap);
    gui::showMessageBoxID("friend11", tag1(slot.friendName()), {this, &HomeForm::onConfirmCharge}, MT_YESNO);
}

void HomeForm::onConfirmCharge(MBCLICK_TYPE answer) {
    if (answer == MBCLICK_YES) thePlayer().m_friendList->sendDeleteFriend(m_selectedFriendRid);
}

// The chat

void HomeForm::onChatMsgUpdateCB() {
    setPulsing(m_chatNewsMark, thePlayer().m_newWorldMsg || thePlayer().m_newChatMsg);
    m_friendChatItem->setItem();
}

void HomeForm::onTalkImgBtnClicked() {
    recoverFriend();
    m_worldChatShown = false;
    thePlayer().requipCommunicate();
}

void HomeForm::onChatMsg() {
    if (!std::exchange(m_worldChatShown, true)) ui().showWorldChatFrom();
}

engine::Rect HomeForm::shownChatLine() const {
    // A form opened over the harbour hides the line, and its tips keep to that form's own rules.
    if (!m_friendChatItem || !m_friendChatItem->isVisible() || !tutorial::isUncovered(*this)) return {};
    return m_friendChatItem->boundingBoxToScene();
}

engine::Rect HomeForm::tipsStandIn() const {
    // The line lies at the window's right edge, on the water: the tips stand at their height to its left.
    const engine::Rect chat = shownChatLine();
    if (chat.size.width <= 0) return {};
    return {0, chat.minY(), chat.minX(), engine::winSize().height - chat.minY()};
}

// The line lies at the window's right edge, where the buildings of the panorama pass under it as the player
// drags it; in some windows it would lie on the Wish Pool's name at the end of a friend's harbour, which the
// friends' screen sends the player to. It stands aside while it would cover a name and comes back as soon as
// the panorama has moved on: checked every frame, after the panorama has moved and before the tips are
// placed by it, and wherever the line is shown again.
void HomeForm::keepChatLineClear() {
    bool clear = m_chatLineOpen;
    if (clear) {
        const engine::Rect line = m_friendChatItem->boundingBoxToScene();
        // A plate that has faded out with the adventure bar is not drawn, and names nothing.
        clear = std::ranges::none_of(platesShown(), [&line](const gui::Widget* plate) {
            return plate->getOpacity() > 0 && !line.intersection(plate->boundingBoxToScene()).size.empty();
        });
    }
    m_friendChatItem->setVisible(clear);
}

std::vector<const gui::Widget*> HomeForm::platesShown() const {
    std::vector<const gui::Widget*> plates;
    // Also the plate of a building that a lesson lifts into its overlay, where it names what the lesson's
    // hand points at.
    for (const Building* building : {&m_pub, &m_explore, &m_training, &m_shop, &m_dock, &m_showRoom,
                                     &m_heroes, &m_arena, &m_shipEquipShop, &m_action}) {
        if (building->plateImg->isShown()) plates.push_back(building->plateImg);
    }
    return plates;
}

std::vector<engine::Rect> HomeForm::namesShown() const {
    std::vector<engine::Rect> names;
    if (!tutorial::isUncovered(*this)) return names;
    for (const gui::Widget* plate : platesShown()) names.push_back(plate->boundingBoxToScene());
    return names;
}

// From the adventure bar to the friend bar and back

void HomeForm::onRiskBtnClicked() {
    if (thePlayer().level() < featureLevel("friend")) return showFeatureLevelTip("friend");
    thePlayer().sendOpenInteractModel();
    thePlayer().setOpenInteractModel(true);
}

void HomeForm::OpenInteractModel(const Json::Value& reply) {
    showVisitWidgets(false);
    m_playerBtn->setVisible(false);
    m_friendInfoItem->setVisible(true);

    updateFriendList();
    std::vector<const Friend*> friends;
    for (const auto& entry : thePlayer().m_friendList->m_friends) friends.push_back(entry.get());
    std::ranges::stable_sort(friends, OneDimension);
    for (int i = 0; i < std::ssize(friends); ++i) {
        auto* slot = m_friendScrollView->itemAt<FrendBtn>(i);
        fill(slot, *friends[i]);
        slot->setBround(true);
    }

    RiskFadeOut();
    TalkFadeIn();
    updateAttr();
    onActive(nullptr);
    m_action.btn->clickTarget = true;
    m_action.plateImg->setVisible(true);
    refreshPrayerPool();

    if (!thePlayer().getIsNewbie() && json::asBool(reply, "haveBox")) ui().showFriendBoxFrom();
    if (tutorial::isAt(422)) {
        m_guideForm.close();
        tutorial::setStep(423);
        onNewbieTask18();
    }
}

void HomeForm::onTalkBtnClicked() {
    showVisitWidgets(false);
    m_playerBtn->setVisible(true);
    setAllVisible({m_friendInfoItem, m_action.plateImg, m_prayerTipImg}, false);
    m_action.btn->clickTarget = false;
    thePlayer().setFriendState(false);
    thePlayer().setOpenInteractModel(false);
    TalkFadeOut();
    RiskFadeIn();
    onActive(nullptr);
}

HomeForm::Widgets HomeForm::friendChainButtons() const {
    return {m_friendsForBtn, m_friendNewsBtn, m_friendRecommendBtn, m_giftReportBtn};
}

// The chain lines up what shows, and its column's board comes and goes with the column.
void HomeForm::showFriendChainButtons(bool shown) {
    setAllVisible(friendChainButtons(), shown);
    m_friendChain->updateChainPos();
}

void HomeForm::fadeAdventureWidgets(bool in) {
    fadeButtons({m_eventChain->getCenterButton(), m_eventChain->getBoard(gui::CHAIN_DOWN), m_moneyCatBtn,
                 m_reportBtn, m_dayActionBtn, m_thiefBtn, m_dayActivityBtn, m_dayRewardBtn,
                 m_tournamentRankBtn, m_rechargeBtn, m_riskBtn, m_outSeaBtn},
                in);
    fadeButtons(m_riskScrollView->itemsAs<Widget>(), in);
    fadeButtons({m_loginBtn}, in, kQuickFade);
    if (thePlayer().m_vipInfo->queryInt("isFirst", 0) != FIRST_RECHARGE_COLLECTED)
        fadeButtons({m_vipFristBtn}, in, kQuickFade);
    if (thePlayer().m_hasGiftBag) fadeButtons({m_midAutBtn}, in, kQuickFade);
    if (Node* light = m_reportBtn->getChildByTag(kCirclingLightTag)) light->setVisible(in);

    for (const Building& building : {m_arena, m_shop, m_pub, m_training, m_explore, m_shipEquipShop}) {
        building.btn->clickTarget = in;
        fade({building.plateImg}, in);
    }
    fade({m_arenaMarkImg, m_backSoundCheckBox}, in);
    setAllClickable({m_riskScrollView, m_depotBtn}, in);
    placeCounters(in ? m_playerBtn : m_friendInfoItem);
}

void HomeForm::fadeInteractionWidgets(bool in) {
    fadeButtons(
        {m_talkBtn, m_talkImgBtn, m_friendChain->getCenterButton(), m_friendChain->getBoard(gui::CHAIN_DOWN)},
        in);
    fadeButtons({m_friendBtns.begin(), m_friendBtns.end()}, in);
    fadeButtons(friendChainButtons(), in);
    fade({m_interactSlideLeftImg, m_interactSlideRightImg}, in);
    m_friendScrollView->clickTarget = in;
}

void HomeForm::RiskFadeOut() {
    if (!m_riskBarImg->isVisible()) return;
    m_riskBarImg->setVisible(false);
    fadeAdventureWidgets(false);
    for (Widget* glow : {m_reportLightImg, m_arenaLightImg, m_trainingLightImg, m_rewardLightImg,
                         m_heroesLightImg, m_taskListLightImg}) {
        runBackLightingAction(glow, false, {});
    }
}

void HomeForm::RiskFadeIn() {
    setAllVisible({m_interactBarImg, m_friendScrollView}, false);
    showFriendChainButtons(false);
    m_riskBarImg->setVisible(true);
    fadeAdventureWidgets(true);
}

void HomeForm::TalkFadeOut() {
    m_interactBarImg->setVisible(false);
    fadeInteractionWidgets(false);
}

void HomeForm::TalkFadeIn() {
    setAllVisible({m_friendChain->getCenterButton(), m_interactBarImg, m_friendScrollView}, true);
    showFriendChainButtons(true);
    fadeInteractionWidgets(true);
    m_riskBarImg->setVisible(false);
}

// Visits

void HomeForm::showVisitWidgets(bool visiting) {
    setAllVisible({m_exitBtn, m_presentGiftBtn, m_buffBoardImg}, visiting);
    setAllVisible({m_coinCounter, m_prestigeCounter, m_moneyCounter}, !visiting);
}

void HomeForm::onVisit() {
    showVisitWidgets(true);
    m_friendChain->getCenterButton()->setVisible(false);
    fadeButtons(friendChainButtons(), false);
    showFriendChainButtons(false);

    const FriendDate* host = thePlayer().m_friendDate.get();
    m_buffBoardImg->setVisible(host != nullptr);
    if (!host) return;
    setStyledText(m_buffBoardText, tr("item438"), tag1(host->rName, "yellow_1"));
    for (FrendBtn* slot : m_friendBtns) {
        slot->setClickFrame(slot->rid() == host->rid);
        if (slot->rid() == host->rid) slot->setIsHaveKeltra(host->fHaveKeltra);
    }
    thePlayer().setFriendState(true);
    updateAttr();
    refreshPrayerPool();
    m_expelKeltraBtn->setVisible(host->fHaveKeltra);
    pointAtANewFriend();
    if (host->haveBox) ui().showFriendBoxFrom();
}

void HomeForm::onExitBtnClicked() {
    thePlayer().setFriendState(false);
    thePlayer().setOpenInteractModel(true);
    thePlayer().sendOpenInteractModel();
}

void HomeForm::onDetFriendInfo(const Json::Value& reply) {
    ui().showActorInfo(reply);
}

// Raiders

void HomeForm::onExpelKeltraClicked() {
    recoverFriend();
    thePlayer().expelKeltra();
}

void HomeForm::onExpelKeltraSucc(const Json::Value& reply) {
    switch (json::asInt(reply, "expelFail")) {
        case kNoTriesLeft: gui::showTipID(thePlayer().m_friendState ? "jiaohu2" : "jiaohu3"); break;
        case kRaidersGone:
            gui::showTipID("jiaohu1");
            m_expelKeltraBtn->setVisible(false);
            break;
        default: UIFactory::playSeaBattle(BATTLE_TYPE_KELTRA, reply);
    }

    const FriendDate* host = thePlayer().m_friendDate.get();
    if (!host) return;
    const auto slot = std::ranges::find(m_friendBtns, host->rid, &FrendBtn::rid);
    if (slot != m_friendBtns.end()) (*slot)->setIsHaveKeltra(host->fHaveKeltra);
}
