/*
 * Runs the screen of one activity, either the demon lord or the bandits, as Activities says when
 * the screen is made. init() builds the widgets in the look of that kind, and setValue() then
 * fills them from a reply. The buy, inspire, fight and reward buttons send requests through
 * Activities, and the answers come back as game events whose handlers refresh the counts and
 * buttons. For the demon lord a timer also ticks once a second: it counts down while the activity
 * runs, and waits for the next opening when it is over.
 */
#include "Classes/gui/scene/activity/ActionInfoForm.h"

#include <cstdlib>
#include <ctime>

#include "Classes/entity/Activities.h"
#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "engine/scene/ParticleSystem.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace {

constexpr Size kBoardSize{746, 508};
constexpr int kChainLength = 83;
constexpr int kChainInset = 60;
constexpr Size kOuterSize{718, 432};
constexpr Size kInnerSize{710, 424};
constexpr Size kRightPanelSize{384, 382};
constexpr float kInfoGap = 20;
constexpr float kBannerScale = 0.9f;
constexpr float kDemonBannerShift = 30;
constexpr float kLabelGap = 10;
constexpr int kRowFontSize = 26;
constexpr int kInspireCaptionSize = 28;
/// Fighting with two free cells or fewer may lose the loot.
constexpr int kFewestFreeCells = 2;

// The glow that runs round the reward button while a reward waits.
constexpr int kGlowDepth = 8;
constexpr int kGlowTag = 520;
constexpr float kGlowRise = 0.10f;
constexpr float kGlowRun = 0.22f;
constexpr float kGlowRiseSeconds = 0.2f;
constexpr float kGlowRunSeconds = 0.5f;

struct Look {
    const char* title;
    const char* layout;
    const char* banner;
    float bannerShift;
    const char* countPicture;
};

constexpr Look kDemonLord{"activity_damowang.png", "activity_mowang", "activity_mowang.png",
                          kDemonBannerShift, "activity_cishu.png"};
constexpr Look kBandits{"activity_daozie.png", "activity_daozei", "activity_daozei.png", 0,
                        "activity_jina.png"};

Activities& activities() {
    return *thePlayer().m_activities;
}

/// The activity clock in the device's time zone.
std::tm localClock() {
    const std::time_t now = activities().m_sysTime;
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

// The kind is copied, so a later change of the flag in Activities cannot turn an open screen into
// the other kind halfway. The flag must be right before the form is made.
ActionInfoForm::ActionInfoForm(gui::Root* root)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), m_isThief(activities().m_isThief) {
    listen(GBE_ACTIVITY_PURCHASE, &ActionInfoForm::onPurchase);
    listen(GBE_ACTIVITY_INSPIRE, &ActionInfoForm::onInspire);
    listen(GBE_ACTIVITY_FIGHT, &ActionInfoForm::onFight);
    listen(GBE_ACTIVITY_FINISHED, &ActionInfoForm::onActionFinish);
    listen(GBE_ACTIVITY_REWARD, &ActionInfoForm::onActionDReward);
}

bool ActionInfoForm::init() {
    if (!ChainWoodForm::init()) return false;
    const Look& look = m_isThief ? kBandits : kDemonLord;
    setTitleImg(look.title);
    const float height = m_board->getHeight();

    auto* outer = addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kOuterSize, at(m_board, 0.5f, 0.45f));
    auto* info = addButton(m_board, "activity_fyhuodongxiangqing.png", unplaced(), this,
                           &ActionInfoForm::onActionInfo);
    // The button is made unplaced because its place depends on its own width: with the title
    // ending at 300 and a button 100 wide, its centre goes to 370, which leaves a gap of 20.
    place(info, at(m_titleImg->boundingBox().maxX() + info->getWidth() / 2 + kInfoGap,
                   height - 16 - m_titleImg->getHeight() / 2));
    auto* inner = addPanel(outer, "all_di6_", kAllPieces, kInnerSize,
                           at(kOuterSize.width / 2, kOuterSize.height / 2 - 2));
    m_uiElements = gui::loadLayout(inner, look.layout);
    auto* panel = addPanel(inner, "all_di17_", kCornerAndCentre, kRightPanelSize, at(inner, 0.71f, 0.5f));
    // The fraction is cut to whole points before the shift is added: 710 * 0.22 gives 156, so the
    // demon lord's banner stands at 186 and the bandits' at 156.
    auto* banner = addImage(inner, look.banner,
                            at(static_cast<int>(kInnerSize.width * 0.22f) + look.bannerShift,
                               static_cast<int>(kInnerSize.height * 0.64f)));
    banner->scale(kBannerScale);
    m_upText = m_uiElements.get<FontText>("uptext");
    m_titleText = m_uiElements.get<FontText>("title1");
    m_downText = m_uiElements.get<FontText>("downtext");
    buildPanel(panel);

    const Json::Value& entry = json::at(tables().activities(), "A_TZDMW");
    m_timeDes1 = json::asString(entry, "timeDes1");
    m_timeDes2 = json::asString(entry, "timeDes2");
    m_startTime1 = json::asInt(entry, "startTime1");
    m_startTime2 = json::asInt(entry, "startTime2");
    m_lastTime = json::asInt(entry, "lastTime");
    return true;
}

void ActionInfoForm::buildPanel(gui::Widget* panel) {
    const auto [width, height] = kRightPanelSize;
    const float left = static_cast<int>(width * 0.05f);
    for (float line : {0.65f, 0.3f}) {
        // The strip is as long as the panel is wide and is then turned by 90 degrees, so that it
        // lies across the panel as a divider.
        addTiled(panel, "all_fengexian.png", {gui::kAutoSize, width}, at(panel, 0.5f, line).rotated(90));
    }
    auto* countPicture = addImage(panel, (m_isThief ? kBandits : kDemonLord).countPicture,
                                  at(left, height * 0.9f).anchor(kLeft));
    m_countText = addText(panel, "", {"yellow_1", kRowFontSize},
                          at(left + countPicture->getWidth() + kLabelGap, height * 0.9f).anchor(kLeft));

    addText(panel, tr("action2"), {"brown_1", kRowFontSize}, at(left, height * 0.75f).anchor(kLeft));
    m_buyPriceText = addPriceRow(panel, 0.75f, kRowFontSize, m_buyBtn, "activity_goumai.png",
                                 &ActionInfoForm::onPurchaseClicked);

    auto* inspirePicture = addImage(panel, "activity_guwuzhanli.png", at(left, height * 0.55f).anchor(kLeft));
    addText(panel, tr("action6"), {"yellow_1", kRowFontSize},
            at(left + inspirePicture->getWidth() + kLabelGap, height * 0.55f).anchor(kLeft));
    addText(panel, tr("action2"), {"brown_1", kInspireCaptionSize}, at(left, height * 0.4f).anchor(kLeft));
    m_inspirePriceText = addPriceRow(panel, 0.4f, kRowFontSize, m_inspireBtn, "activity_guwu.png",
                                     &ActionInfoForm::onInspireClicked);

    // Fight and reward share one spot and start hidden, so that neither shows before setValue()
    // knows which is due.
    m_fightBtn = addButton(panel, "activity_zhandou.png", at(panel, 0.5f, 0.15f).hidden(), this,
                           &ActionInfoForm::onFightClicked);
    m_rewardBtn = addButton(panel, "activity_lingqujiagnli.png", at(panel, 0.5f, 0.15f).hidden(), this,
                            [] { activities().requestReward(); });
}

// Returns the price's text, left empty for setValue() to fill, and hands the button back through
// the reference, since the caller keeps both.
FontText* ActionInfoForm::addPriceRow(gui::Widget* panel, float line, int fontSize, gui::Button*& button,
                                      const char* picture, void (ActionInfoForm::*onClick)()) {
    const auto [width, height] = kRightPanelSize;
    auto* slot = addImage(panel, "all_smallcao.png",
                          at(static_cast<int>(width * 0.27f), height * line - 2).anchor(kLeft));
    FontText* price = addText(slot, "", {"white_1", fontSize}, at(slot, 0.6f, 0.5f));
    addImage(panel, "all_jinbi.png", at(static_cast<int>(width * 0.23f), height * line - 2).anchor(kLeft));
    button = addButton(panel, picture, at(width * 0.82f, height * line - 3), this, onClick);
    return price;
}

// Filling

void ActionInfoForm::setValue(const Json::Value& reply) {
    if (m_isThief) {
        m_titleText->setText(tr("action15"));
        m_upText->setText(tr("action16"));
    } else {
        // Stored first, because the fight button's state, the lower text and tick() all read it.
        m_finished = json::asBool(reply, "succ");
        setTimeText(m_finished);
    }
    m_buyPrice = json::asInt(reply, m_isThief ? "arrestSupplyMoney" : "addChNeedMoney");
    m_buyPriceText->setText(std::to_string(m_buyPrice));
    m_inspirePrice = json::asInt(reply, m_isThief ? "heartenMoney" : "addStrNeedMoney");
    m_inspirePriceText->setText(std::to_string(m_inspirePrice));
    const int count = json::asInt(reply, m_isThief ? "remainSupplyCount" : "chDLastCount");

    const int hpLeft = json::asInt(reply, "devLastHp");
    if (m_isThief) {
        m_fightBtn->setVisible(true);
        m_fightBtn->setEnable(activities().m_remainArrestCount != 0);
        m_downText->setText(std::to_string(activities().m_remainArrestCount));
    } else {
        // Exactly one of the two buttons shows: the reward while m_fail is false, the fight
        // otherwise. The bandits' branch leaves the reward hidden.
        m_rewardBtn->setVisible(!activities().m_fail);
        m_fightBtn->setVisible(activities().m_fail);
        m_fightBtn->setEnable(count != 0 && !m_finished && hpLeft != 0);
        m_downText->setText(hpLeft == 0 && m_finished ? "100%" : std::to_string(hpLeft));
    }
    if (!activities().m_fail) addGlow();
    showCount(count);
    m_buyBtn->setEnable(activities().m_supplyCount > 0);
    m_inspireBtn->setEnable(activities().m_inspireCount > 0);

    // The bandits keep no hours, so only the demon lord's screen follows the clock.
    if (m_isThief) return;
    // Dropping the old timer first keeps a single one however often this runs. The direct call to
    // tick() fills the clock without a second's wait, and it comes last because it may stop the
    // timer and close the screen.
    unschedule(&ActionInfoForm::tick);
    schedule(&ActionInfoForm::tick, 1.0f);
    tick(0);
}

void ActionInfoForm::showCount(int count) {
    m_countText->setText(std::to_string(count) + tr("login25"));
}

void ActionInfoForm::addGlow() {
    const Size body = m_board->getContentSize();
    auto* glow = engine::create<engine::ParticleSystem>("datas/particle/effect_8.plist");
    glow->setPositionType(engine::ParticleSystem::PositionType::Relative);
    attach(m_rewardBtn, glow, at(0, 0).z(kGlowDepth));
    glow->setTag(kGlowTag);
    const float rise = body.height * kGlowRise;
    const float run = body.width * kGlowRun;
    // The four moves add up to nothing, so the path closes and the glow does not drift however
    // often it repeats.
    glow->runAction(act::repeatForever(act::sequence(
        act::moveBy(kGlowRiseSeconds, Vec2{0, rise}), act::moveBy(kGlowRunSeconds, Vec2{run, 0}),
        act::moveBy(kGlowRiseSeconds, Vec2{0, -rise}), act::moveBy(kGlowRunSeconds, Vec2{-run, 0}))));
}

void ActionInfoForm::setTimeText(bool finished) {
    m_titleText->setText(tr(finished ? "action15" : "action4"));
    if (!finished) return;
    const std::tm local = localClock();
    // With starting hours 12 and 20 and a length of 15, the second description shows from 12:14
    // until 19:59, and the first at all other times.
    const bool firstIsOver =
        local.tm_hour > m_startTime1 || (local.tm_hour == m_startTime1 && local.tm_min >= m_lastTime - 1);
    m_upText->setText(firstIsOver && local.tm_hour < m_startTime2 ? m_timeDes2 : m_timeDes1);
}

void ActionInfoForm::tick(float) {
    if (!m_finished) return updateTime();
    const std::tm local = localClock();
    // With ticks a second apart, this asks for the new activity in the first second of either
    // starting hour, such as 12:00:00.
    const bool opening = (local.tm_hour == m_startTime1 || local.tm_hour == m_startTime2) &&
                         local.tm_min == 0 && local.tm_sec == 0;
    // Its reply opens a fresh screen, which closes this one.
    if (opening) activities().requestDevilsAction();
}

void ActionInfoForm::updateTime() {
    const std::tm local = localClock();
    // Only the minute of the hour is looked at, not the hour itself. With a length of 15, 12:04:20
    // gives minute 5 and shows 10:39, 12:14:59 shows 0:00, and at 12:15:00 minute 16 ends the
    // activity.
    const int minute = (local.tm_min + 1) % 60;
    if (minute > m_lastTime) {
        // The timer stops here so that another tick does not show the closing tip again.
        unschedule(&ActionInfoForm::tick);
        return onActionFinish();
    }
    const int seconds = std::abs(59 - local.tm_sec);
    m_upText->setText(std::to_string(std::abs(m_lastTime - minute)) + ":" + (seconds < 10 ? "0" : "") +
                      std::to_string(seconds));
}

// Buttons

void ActionInfoForm::onFightClicked() {
    // With 3 free cells the request goes out straight away; with 2 the player must confirm first.
    if (thePlayer().m_warehouse->getFreeCellCount() > kFewestFreeCells) return activities().requestFight();
    gui::showMessageBoxID("checkpoint02", AlertHandler::onYes(this, [] { activities().requestFight(); }),
                          MT_YESNO);
}

void ActionInfoForm::onPurchaseClicked() {
    if (!requireGold(m_buyPrice, "shop03")) return;
    gui::showTipID("demonlord3");
    activities().requestPurchase();
}

void ActionInfoForm::onInspireClicked() {
    if (requireGold(m_inspirePrice, "shop03")) activities().requestInspire();
}

void ActionInfoForm::onActionInfo(BaseObject*, const vek::EventArg& arg) {
    if (!ui().showDevInfoFrom()) return;  // while the game has no information page, the screen stays
    arg.handled = true;
    dispose();
}

// Replies

void ActionInfoForm::onPurchase(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    const int count = json::asInt(reply, m_isThief ? "remainSupplyCount" : "chDLastCount");
    showCount(count);
    if (m_isThief) {
        // The arrests left come from Activities, not from this reply, so that object must be up to
        // date before the event is sent.
        m_downText->setText(std::to_string(activities().m_remainArrestCount));
        m_fightBtn->setEnable(activities().m_remainArrestCount > 0);
    } else {
        m_fightBtn->setEnable(count > 0);
    }
    if (activities().m_supplyCount == 0) m_buyBtn->setEnable(false);
}

void ActionInfoForm::onInspire(const GBEventArg&) {
    if (activities().m_inspireCount == 0) m_inspireBtn->setEnable(false);
}

void ActionInfoForm::onFight(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    // The record is filled from the reply and then moved to the battle scene, so this handler must
    // not touch it after that call.
    auto record = std::make_unique<BattleInfo>();
    record->initValues(reply);
    const BATTLE_TYPE type = m_isThief ? BATTLE_TYPE_BANDIT : BATTLE_TYPE_DEMON_LORD;
    if (m_isThief) {
        const int arrests = json::asInt(reply, "remainArrestCount");
        m_downText->setText(std::to_string(arrests));
        m_fightBtn->setEnable(arrests > 0);
    } else {
        const int count = json::asInt(reply, "chDLastCount");
        showCount(count);
        if (count == 0) m_fightBtn->setEnable(false);
        m_downText->setText(std::to_string(json::asInt(reply, "devLastHp")));
        // With no life left there is nothing more to fight here, so the screen closes. The call
        // that opens the battle afterwards uses only local values.
        if (json::asInt(reply, "devLastHp") == 0) dispose();
    }
    UIFactory::showBattleScene(std::move(record), type);
}

void ActionInfoForm::onActionFinish() {
    gui::showTipID("demonlord7");
    dispose();
}

void ActionInfoForm::onActionDReward() {
    // The fight button steps into the reward's place; whether it can be pressed stays as it was
    // last set.
    m_fightBtn->setVisible(true);
    m_rewardBtn->setVisible(false);
}

// The reward button is placed at the same point, so the fight button's box serves whichever of the
// two is showing.
engine::Rect ActionInfoForm::tipsStandAbove() const {
    return m_fightBtn->boundingBoxToScene();
}
