// Makes the widgets of the home screen.
#include "Classes/gui/form/NewbieForm.h"
#include "Classes/gui/scene/Home/HomeParts.h"
#include "Classes/gui/widget/TaskCount.h"
#include "Classes/login/Server.h"
#include "engine/io/KeyValueStore.h"

namespace {

constexpr const char* kBadgePicture = "main_renwushuliang.png";
constexpr const char* kSlideHintPicture = "all_huadongshiyi.png";
// The friend bar starts with this many slots that hold no friend.
constexpr int kEmptyFriendSlots = 5;
// The room beside the buttons of a chain's column, which reaches the window's edge.
constexpr int kColumnRim = 12;
constexpr const char* kColumnBoardPieces = "main_lanban_";

// Starts hidden in the middle of the button and at z -1, under the button's other children. A
// caller that wants it elsewhere places it again, as the heroes' glow is.
gui::Widget* addGlow(gui::Widget* button) {
    return addImage(button, "other_rw01.png", centreOf(button).z(-1).hidden());
}

// `corner` is where the mark's lower left corner goes, not its middle, so a mark set near a
// button's top right corner can stick out beyond it.
gui::Widget* addHint(gui::Widget* button, const Placement& corner) {
    return addImage(button, kHintPicture, corner.anchor(kBottomLeft).hidden());
}

// The badge must already have its parent and its picture, since both sizes are read here. A 40 by
// 30 badge on a 100 by 100 button gets its middle at (80, 85), so the two top right corners meet.
void placeInCorner(gui::Widget* badge) {
    place(badge, at(badge->getParent(), 1, 1).offset(-badge->getWidth() / 2, -badge->getHeight() / 2));
}

/// `colour` begins the names of the bar's pieces.
gui::ProgressBar* addGauge(gui::Widget* parent, const std::string& colour, float width, float y) {
    // Half the width is added to 136 so that the left end stays at 136 for any width: the gauge of
    // 122 is centred at 197, the one of 90 at 181.
    auto* gauge =
        add<gui::ProgressBar>(parent, at(width / 2 + 136, y).z(2),
                              gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", {width, 30}),
                              colour + "lashen.png", colour + "yuanjiao.png");
    gauge->setTopInterval(3);
    return gauge;
}

}  // namespace

// The order matters. The back image comes first because buildings and effects hang on it, the pool
// needs the button that buildBuildings() makes, and the ambient life animates widgets of both.
// Layout follows once everything stands, because many widgets are made unplaced and get their
// position there.
bool HomeForm::init() {
    Form::init();
    m_backImg = add<HomeBackImg>(this, unplaced().z(1));
    buildPlayerBar();
    buildSoundSwitches();
    buildCounters();
    buildBuildings();
    buildPrayerPool();
    buildAdventureBar();
    buildFriendChain();
    buildInteractionBar();
    buildEventChain();
    buildAmbientLife();

    // Listening begins only after the widgets are built, so that no handler is called while a
    // counter or bar it refreshes is still unmade.
    listen(GBE_HOME_COIN_CHANGED, &HomeForm::updateCoin);
    listen(GBE_HOME_GOLD_CHANGED, &HomeForm::updateGold);
    listen(GBE_HOME_LEVEL_CHANGED, &HomeForm::refreshLevelNum);
    listen(GBE_HOME_PRESTIGE_CHANGED, &HomeForm::refreshPrestige);
    listen(GBE_HOME_POWER_CHANGED, &HomeForm::refreshPowerTime);
    listen(GBE_SYNCH_DATA_DONE, &HomeForm::synchron);
    listen(GBE_FORTUNE_CAT, &HomeForm::onFortuneCat);
    schedule(&HomeForm::keepBagFingerAside);

    // Runs after all the building steps, since the buttons of the features to be closed must exist
    // by then.
    if (thePlayer().getIsLimit()) closeFeatures();
    layOut<HomeFormLayer>(this);
    // Needs the finished layout: whether the chat line may show depends on where it lies against
    // the name plates. Calling it here settles that before the first scheduled check.
    keepChatLineClear();
    for (Widget* hint :
         {m_riskSlideLeftImg, m_riskSlideRightImg, m_interactSlideRightImg, m_interactSlideLeftImg}) {
        // A full cycle takes three seconds. It changes only the opacity and is started once, so
        // showing or hiding a hint later is a separate matter and needs no new action.
        hint->runAction(act::repeatForever(act::sequence(act::fadeOut(1.5f), act::fadeIn(1.5f))));
    }
    return true;
}

/// For a list or a chain to adopt.
gui::Button* HomeForm::makeButton(const char* picture, Handler handler) {
    auto* button = createInst<gui::Button>(getRoot(), picture);
    button->bindEvtClick(this, handler);
    return button;
}

void HomeForm::buildPlayerBar() {
    const Player& player = thePlayer();
    // The bar and m_playerBtn are the same widget, so whatever is done to one, such as hiding it,
    // also affects the portrait, level, gauges and texts that hang on it.
    Widget* bar = m_playerBtn = addImage(this, "main_xinxilan.png", unplaced().z(1));
    bar->clickTarget = true;

    m_roleHeadBtn =
        addButton(bar, Server::getRoleImg(player.queryInt("imgID")),
                  at(bar, 1, 1).offset(-225, -50).scaled(0.63f).z(1), this, &HomeForm::onPlayerBtnClicked);
    m_vipImage = add<VIPImage>(m_roleHeadBtn, at(m_roleHeadBtn, 1, 0).anchor(kBottomRight));
    m_levelText =
        addText(bar, std::to_string(player.level()), {"yellow_2", 21}, at(bar, 1, 1).offset(-210, -105).z(3));

    m_expBar = addGauge(bar, "all_zitiao", 122, 98);
    m_expBar->setMaxValue(player.queryInt("maxExp"));
    m_expBar->setValue(player.queryInt("exp"), 1.0f);

    m_powerBar = addGauge(bar, "all_lantiao", 90, 60);
    m_powerBar->m_bShowPercent = false;
    // A tap on the power bar opens the notice box; the player bar under it takes the touches around it.
    m_powerBar->bindEvtClick(this, &HomeForm::onBarBtnClicked);
    m_powerBar->clickTarget = true;
    refreshPowerTime();

    m_depotBtn = addButton(bar, "all_jiahaoanniu.png", unplaced().z(3), this, &HomeForm::onDepotBtnClicked);
    // Placed in a second step because the position depends on the button's own width. On a bar 400
    // wide, a button of 50 is centred at 360, which leaves a gap of 15 to the bar's right edge.
    place(m_depotBtn, at(bar->getWidth() - 0.8f * m_depotBtn->getWidth(), 60));
    m_powerRecoverText = addText(bar, tr("item430"), {"white_1", 22}, at(150, 25).z(3));
    // step() rewrites this text only while it is visible, so its visibility also switches the
    // running countdown on and off.
    m_powerTimeText = addText(bar, player.getNextRecoverTime(), {"white_1", 22}, at(232, 25).z(3));
    m_powerFullText = addText(bar, tr("item431"), "white_1", at(m_powerBar->getPositionX(), 23).z(3));
}

void HomeForm::buildSoundSwitches() {
    const engine::KeyValueStore& settings = engine::KeyValueStore::instance();
    m_backSoundCheckBox = add<gui::CheckBox>(this, unplaced().z(1), "main_guanyinyue.png", "main_yinyue.png");
    m_backSoundCheckBox->bindEvtClick(this, &HomeForm::onBackSoundClicked);
    m_backSoundCheckBox->setSelect(settings.getBool("sound"));

    // Hangs on the back image and so moves with it, while the music switch hangs on the form and
    // stays put. It begins hidden.
    m_effectSoundCheckBox =
        add<gui::CheckBox>(m_backImg, at(m_backImg, 0, 0.5f).offset(10, 0).anchor(kBottomLeft).z(1).hidden(),
                           "main_guanyinxiao.png", "main_yinxiao.png");
    m_effectSoundCheckBox->bindEvtClick(this, &HomeForm::onEffectSoundClicked);
    m_effectSoundCheckBox->setSelect(settings.getBool("effect"));
}

void HomeForm::buildCounters() {
    // `currency` is the key under which the player's amount is read, so it must match the player's
    // data exactly. The counters are placed later by the layout.
    const auto addCounter = [this](const char* icon, const char* currency) {
        auto* counter = add<CoinHome>(this, unplaced().z(1), "main_qianbikuang.png", icon);
        counter->setNum(thePlayer().queryInt(currency), false);
        return counter;
    };
    m_coinCounter = addCounter("all_yinbi.png", "coin");
    m_prestigeCounter = addCounter("all_gongxun.png", "prestige");
    m_moneyCounter = addCounter("all_jinbi.png", "money");
    // The money counter and the recharge button share one handler, so a change to it affects both.
    // The coin and prestige counters get no handler here.
    m_moneyCounter->bindEvtClick(this, &HomeForm::onRechargeBtnClicked);
    m_rechargeBtn =
        addButton(this, "pay_chongzhi.png", unplaced().z(12), this, &HomeForm::onRechargeBtnClicked);
}

void HomeForm::buildBuildings() {
    // One row for each building. `site` is measured on the back image and `plate` on the
    // building's own button, so moving a building takes its plate along. `building` refers to the
    // form's own member, which the loop below fills.
    const struct {
        Building& building;
        const char* picture;
        const char* nameKey;
        Placement site;
        Placement plate;
        Handler onClick;
    } plan[] = {
        {m_pub, "main_jiuguan.png", "item370", at(617, 416).z(2), at(78, -2).z(1),
         &HomeForm::onPubBtnClicked},
        {m_explore, "main_guanqia.png", "item369", at(787, 377).z(11), at(48, 0).z(11),
         &HomeForm::onExploreBtnClicked},
        {m_training, "main_xunlian.png", "item371", at(988, 386).z(2), at(111, 2).z(1),
         &HomeForm::onTrainingBtnClicked},
        {m_shop, "main_shop.png", "item372", at(353, 407).z(2), at(109, 0).z(1), &HomeForm::onShopBtnClicked},
        {m_dock, "main_chuanwu.png", "item373", at(373, 212).z(2), at(92, 38).z(1),
         &HomeForm::onDockBtnClicked},
        {m_showRoom, "main_chenlie.png", "item374", at(172, 378).z(2), at(111, 0).z(1),
         &HomeForm::onShowRoomBtnClicked},
        {m_heroes, "main_yingxiongbei.png", "item439", at(483, 338).z(4), at(58, 2).z(1).hidden(),
         &HomeForm::onHeroesBtnClicked},
        {m_arena, "main_jjc.png", "item426", at(1250, 406).z(1), at(68, 3).z(1), &HomeForm::onArenaBtnClick},
        {m_action, "main_txhd.png", "item449", at(1218, 274).z(2), unplaced().z(1).hidden(),
         &HomeForm::onActionBtnClicked},
        {m_shipEquipShop, "other_m1.png", "item375", at(655, 265).z(2), unplaced().z(2),
         &HomeForm::onShipEquipShopClicked},
    };
    // The rows are const, yet building.btn and building.plateImg can be set, because a const row
    // does not make the object behind its reference const.
    for (const auto& [building, picture, nameKey, site, plate, onClick] : plan) {
        building.btn = addButton(m_backImg, picture, site, this, onClick);
        building.plateImg = addImage(building.btn, kPlatePicture, plate);
        addPlateName(building.plateImg, nameKey);
    }
    // This plate is placed from its button's size, which is known only once the loop has made the
    // button; hence unplaced() in its row. The pool's plate is handled the same way in
    // buildPrayerPool().
    place(m_shipEquipShop.plateImg, at(m_shipEquipShop.btn, 1, 1).offset(-25, -90));

    m_trainingLightImg = addGlow(m_training.btn);
    m_trainingMarkImg = addHint(m_training.btn, at(100, 120));
    m_heroesLightImg = place(addGlow(m_heroes.btn), at(59, 111));
    m_arenaLightImg = addGlow(m_arena.btn);
    m_arenaMarkImg = addHint(m_arena.btn, at(88, 83).z(1));

    m_expelKeltraBtn = addButton(m_backImg, "friend_haidaoruqin.png", at(540, 176).z(1), this,
                                 &HomeForm::onExpelKeltraClicked);
    Widget* alarm = addHint(m_expelKeltraBtn, unplaced());
    // Half the mark's size is taken off because addHint() anchors it at its lower left corner: a
    // 40 by 40 mark goes to (60, 80), which brings its middle to (80, 100).
    setPulsing(place(alarm, at(80 - alarm->getWidth() / 2, 100 - alarm->getHeight() / 2)), true);
}

void HomeForm::buildPrayerPool() {
    // Takes the button and plate that buildBuildings() stored in m_action, so it must not run
    // before that.
    const auto [pool, plate] = m_action;
    pool->clickTarget = false;
    // The plate hangs mostly below the pool. At a height of 40 its middle is at -14, so it reaches
    // from -34 up to 6 and overlaps the pool's lower edge a little.
    place(plate, at(pool->getWidth() / 2, -0.35f * plate->getHeight()));
    // Stands on the plate's top edge as its child, so it is hidden as long as the plate is, which
    // is how the plate begins.
    m_prayerBar =
        add<gui::PrayerBar>(plate, at(plate, 0.5f, 1).anchor(kBottom).z(3), thePlayer().queryInt("prayer"));
    m_prayerBar->scale(0.66f, 0.72f);
    m_wishImg = addImage(pool, "other_xuyuan0.png", at(pool, 0.5f, 1).hidden());
    // The tip's arrow rests on the pool as the pool is drawn, and swings into it: a tap at the arrow makes
    // the wish.
    m_prayerTipImg = addImage(pool, "quest_yindao.png", unplaced().scaled(0.7f).hidden());
    m_prayerTipSwing = NewbieForm::poseBubble(*m_prayerTipImg, *pool, POINT_LEFT);
    m_prayerTipText = addText(m_prayerTipImg, "", {"white_1", 28}, at(m_prayerTipImg, 0.45f, 0.5f));
    // Checked again and again, not just once, because the back image moves and carries the pool
    // and its tip to places where something may cut the tip.
    schedule(&HomeForm::keepPrayerTipClear);
}

void HomeForm::buildAdventureBar() {
    Widget* bar = m_riskBarImg = addImage(this, "main_maoxiandilan.png", unplaced().z(10));
    // Being const, this stays the same for all its uses: every offset() below starts from the
    // bar's right end, not from the place before it.
    const Placement rightEnd = at(bar, 1, 0.5f);
    m_riskSlideRightImg =
        addImage(bar, kSlideHintPicture, rightEnd.offset(-180, -44).z(3).rotated(180).hidden());
    // The two hints stand 566 apart, 20 more than the list between them is wide. Their z of 3 puts
    // them over the list, which has 2.
    m_riskSlideLeftImg = addImage(bar, kSlideHintPicture, rightEnd.offset(-746, -44).z(3).hidden());
    m_riskBtn = addButton(bar, "main_hudong.png", centreOf(bar).offset(-390, -2).z(1), this,
                          &HomeForm::onRiskBtnClicked);
    m_outSeaBtn =
        addButton(bar, "all_chuhai.png", rightEnd.offset(-72, -24).z(1), this, &HomeForm::onOutSeaBtnClicked);

    m_riskScrollView = add<gui::ScrollView>(bar, centreOf(bar).offset(18, -48).z(2), 546.0f, 110.0f, 1);
    m_riskScrollView->m_iDirection = gui::SCROLL_HORIZONTAL;
    // Cuts at the left and right ends only, so a mark or badge that rises above the list's height
    // of 110 still shows whole.
    m_riskScrollView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_riskScrollView->m_fGapX = 10;
    m_riskScrollView->m_fGapY = 8;
    m_riskScrollView->bindEvtOnHidePart(this, &HomeForm::onRiskPageMoved);
    buildFeatureButtons();
}

void HomeForm::buildFeatureButtons() {
    // Each entry sets its member and puts the same button into the list. Entries are evaluated
    // from first to last, and their order is the one handed to the bar, so a new feature's line
    // decides its place.
    const Widgets buttons{
        m_upWeaponBtn = makeButton("main_qianghua.png", &HomeForm::onUpWeaponBtnClicked),
        m_skillUpBtn = makeButton("main_jineng.png", &HomeForm::onSkillUpBtnClicked),
        m_formationBtn = makeButton("main_zhenxing.png", &HomeForm::onFormationBtnClicked),
        m_rewardBtn = makeButton("main_xuanshang.png", &HomeForm::onRewardBtnClicked),
        m_taskListBtn = makeButton("main_renwu.png", &HomeForm::onTaskListBtnClicked),
        m_wareBtn = makeButton("main_cangku.png", &HomeForm::onWareBtnClicked),
        m_teamBtn = makeButton("main_team.png", &HomeForm::onTeamBtnClicked),
        m_systemBtn = makeButton("main_xitong.png", &HomeForm::onSystemBtnClicked),
    };
    m_upWeaponMarkImg = addHint(m_upWeaponBtn, at(m_upWeaponBtn, 1, 1).offset(-40, -30));
    m_formationMarkImg = addHint(m_formationBtn, at(m_formationBtn, 1, 1).offset(-40, -30));

    Widget* bounties = addImage(m_rewardBtn, kBadgePicture);
    placeInCorner(bounties);
    // Starts empty; the number is filled in by a later refresh.
    m_rewardCountText = addText(bounties, "", "white_3", centreOf(bounties));
    auto* taskCountBadge = add<gui::TaskCount>(m_taskListBtn, unplaced(), kBadgePicture);
    placeInCorner(taskCountBadge);
    // Lets a tap on the badge through to the task button, which would otherwise not answer in that
    // corner.
    taskCountBadge->clickTarget = false;

    m_rewardLightImg = addGlow(m_rewardBtn);
    m_taskListLightImg = addGlow(m_taskListBtn);
    m_wareLightImg = addGlow(m_wareBtn);
    // Until this call the buttons belong to no parent, so one left out of the list above would
    // never appear on the screen.
    m_riskScrollView->setItems(buttons);
}

// The two chains hang from the same corner; only one of them shows at a time.
gui::ChainItem* HomeForm::addChain() {
    // Gives a chain without arms. The caller fills the arms first and then passes it to
    // openChain(), which places it and opens it.
    auto* chain = add<gui::ChainItem>(this, unplaced().z(11));
    chain->getCenterButton()->setPicture("main_shousuo.png");
    return chain;
}

// The column hangs at the window's edge over the harbour's buildings: a board behind it hides what it covers,
// and its rim is as wide as the gap from the buttons to the window's edge, so that no sliver shows beside it.
void HomeForm::openChain(gui::ChainItem* chain) {
    Widget* centre = chain->getCenterButton();
    // Measured from the window's top right corner: a centre button 80 wide has its middle 60 from
    // the right edge, which leaves a gap of 20.
    place(centre, onScreen(-centre->getWidth() / 2 - 20, -100, ALIGN_TOP_RIGHT));
    chain->m_marginX[gui::CHAIN_DOWN] = kColumnRim;
    chain->m_marginY[gui::CHAIN_DOWN] = chain->m_gapY[gui::CHAIN_DOWN] = 10;
    chain->m_marginX[gui::CHAIN_LEFT] = chain->m_marginY[gui::CHAIN_LEFT] = chain->m_gapX[gui::CHAIN_LEFT] =
        10;
    chain->setBoard(gui::CHAIN_DOWN, kColumnBoardPieces);
    // Comes after the margins, gaps and board so that the view is brought up to date with all of
    // them; one set later would need another call.
    chain->updateView();
    // Open as the harbour first shows: a slide out at login would show its buttons cut by the arms' edges.
    chain->showAtRest();
}

void HomeForm::buildFriendChain() {
    m_friendChain = addChain();
    m_friendsForBtn = makeButton("main_haoyoushenqing.png", &HomeForm::onFriendsForBtnClicked);
    m_friendNewsBtn = makeButton("main_haoyoudongtai.png", &HomeForm::onFriendNewsBtnClicked);
    m_friendRecommendBtn = makeButton("main_haoyoutuijian.png", &HomeForm::onFriendRecommendBtnClicked);
    m_giftReportBtn = makeButton("main_liwuxiaoxi.png", &HomeForm::onGiftReportBtnClicked);
    // These three begin hidden although they are in the chain. The gift report button in the left
    // arm is not among them.
    setAllVisible({m_friendsForBtn, m_friendNewsBtn, m_friendRecommendBtn}, false);
    m_friendChain->addChains(gui::CHAIN_DOWN, {m_friendsForBtn, m_friendNewsBtn, m_friendRecommendBtn});
    m_friendChain->addChain(gui::CHAIN_LEFT, m_giftReportBtn);
    openChain(m_friendChain);
}

void HomeForm::buildInteractionBar() {
    m_friendInfoItem = add<FriendInfoItem>(this, unplaced().z(1).hidden());
    // The friend's portrait takes the same handler as the player's own, so onPlayerBtnClicked()
    // has to work for both.
    m_friendInfoItem->m_headBtn->bindEvtClick(this, &HomeForm::onPlayerBtnClicked);
    // At z 110 the chat line is drawn over the bars at 10, the chains at 11 and the visiting
    // buttons at 100.
    m_friendChatItem = add<FriendChatItem>(this, unplaced().z(110));
    // Repeated because the name plates move with the back image, so a chat line that was clear a
    // moment ago may come to lie on one.
    schedule(&HomeForm::keepChatLineClear);

    // The whole bar starts hidden, and with it all its children. The slide hints therefore need no
    // hidden() of their own, unlike those of the adventure bar, while the friend list has one and
    // must be shown separately.
    Widget* bar = m_interactBarImg = addImage(this, "main_hudongdilan.png", unplaced().z(10).hidden());
    const Placement middle = centreOf(bar).z(1);
    m_talkBtn =
        addButton(bar, "main_maoxian.png", middle.offset(-390, -2), this, &HomeForm::onTalkBtnClicked);
    m_talkImgBtn =
        addButton(bar, "main_liaotian.png", middle.offset(-238, -18), this, &HomeForm::onTalkImgBtnClicked);
    m_chatNewsMark = addHint(m_talkImgBtn, at(50, 50));
    m_interactSlideRightImg =
        addImage(bar, kSlideHintPicture, at(bar, 1, 0.5f).offset(-15, -32).z(1).rotated(180));
    m_interactSlideLeftImg = addImage(bar, kSlideHintPicture, middle.offset(-196, -32));

    m_friendScrollView = add<gui::ScrollView>(bar, middle.offset(135, -32).hidden(), 634.0f, 136.0f, 1);
    m_friendScrollView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_friendScrollView->m_fGapX = 0.5f;
    m_friendScrollView->m_fGapY = 6;
    // nullptr stands for no friend, so addFriendSlot() must go on accepting it.
    for (int slot = 0; slot < kEmptyFriendSlots; ++slot) addFriendSlot(nullptr);

    m_buffBoardImg = addImage(this, "quest_buffdi.png", unplaced().z(10).hidden());
    m_buffBoardText = addText(m_buffBoardImg, tr("item438"), {"white_1", 24}, centreOf(m_buffBoardImg).z(1));
    // Shared by the two buttons below, which start hidden at z 100, over the bars and chains.
    const Placement onVisitsOnly = unplaced().z(100).hidden();
    m_exitBtn = addButton(this, "quest_huicheng.png", onVisitsOnly, this, &HomeForm::onExitBtnClicked);
    m_presentGiftBtn =
        addButton(this, "main_zsliwu.png", onVisitsOnly, this, &HomeForm::onPresentGiftBtnClicked);
}

void HomeForm::buildEventChain() {
    m_eventChain = addChain();
    // Assigns the members while listing the buttons, as the adventure bar does. The order within
    // each arm is the order in which the chain receives them.
    m_eventChain->addChains(
        gui::CHAIN_LEFT,
        {
            m_moneyCatBtn = makeButton("main_mao.png", &HomeForm::onMoneyCatBtnClicked),
            m_dayRewardBtn = makeButton("main_qiandao.png", &HomeForm::onDayRewardBtnClick),
            m_dayActivityBtn = makeButton("main_huoyue.png", &HomeForm::onDayActivityBtnClicked),
            m_vipFristBtn = makeButton("main_shouchong.png", &HomeForm::onVIPFristBtn),
            m_midAutBtn = makeButton("main_zqhd.png", &HomeForm::onMidAutBtnClicked),
            m_tournamentRankBtn = makeButton("pk_jianglianniu.png", &HomeForm::onTournamentRankBtn),
            m_loginBtn = makeButton("main_denglujiangli.png", &HomeForm::onLoginClicked),
        });
    m_eventChain->addChains(
        gui::CHAIN_DOWN, {
                             m_reportBtn = makeButton("main_haojiao.png", &HomeForm::onReportBtnClicked),
                             m_dayActionBtn = makeButton("main_mowang.png", &HomeForm::onDayActionBtnClick),
                             m_thiefBtn = makeButton("main_daozei.png", &HomeForm::onThiefBtnClicked),
                         });
    m_reportLightImg = addGlow(m_reportBtn);
    m_dayRewardLightImg = addGlow(m_dayRewardBtn);
    // Hangs on the form itself, not in the chain, so folding the chain does not take it away. At z
    // 1 it lies under the chain.
    m_announcementBtn = addButton(this, "main_gonggao.png", unplaced().z(1), this, &HomeForm::onAnnouncement);
    openChain(m_eventChain);

    Widget* badge = m_catCountBadgeImg = addImage(m_moneyCatBtn, kBadgePicture, unplaced().z(1));
    // Unlike placeInCorner(), the middle is always 10 from the button's right edge. On a 90 by 90
    // button a 40 by 40 badge is centred at (80, 70) and sticks out 10 to the right.
    place(badge, at(m_moneyCatBtn, 1, 1).offset(-10, -badge->getHeight() / 2));
    // Shows the count as it is when the screen is built; GBE_FORTUNE_CAT later calls
    // onFortuneCat().
    m_catCountText =
        addText(badge, thePlayer().queryStr("fortuneCatTimes"), {"white_3", 24}, centreOf(badge).z(1));
}
