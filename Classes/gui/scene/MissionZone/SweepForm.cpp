/*
 * Shows one of three faces on a fixed board: choosing the number of sweeps, a timed progress
 * display, and the earnings. Each face begins with clearFace, which takes down the one before.
 * Starting a sweep sends the request and runs a timer beside it; the earnings appear once both the
 * last tick and the reply have come, in whichever order. m_reply and m_shownTimes carry that state
 * between the timer and the event handler. From the earnings the player goes back to the first
 * face.
 */
#include "Classes/gui/scene/MissionZone/SweepForm.h"

#include "Classes/GlobalData.h"
#include "Classes/entity/RewardText.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/form/ScreenLoadingForm.h"
#include "Classes/gui/form/ScreenLockForm.h"
#include "Classes/gui/scene/MissionZone/MonsterItem.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/widget/PowerBar.h"
#include "Classes/gui/widget/SpinBox.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

constexpr Size kBoardSize{766, 500};
constexpr int kChainLength = 80;
constexpr int kChainInset = 30;

constexpr int kMostMonsters = 3;
// Spacing for fewer monsters than kMostMonsters: two stand at -100 and 100 from the middle, three
// at -180, 0 and 180.
constexpr float kPairSpacing = 200;
constexpr float kTrioSpacing = 180;

constexpr float kSecondsPerSweep = 0.5f;
constexpr int kFullBar = 100;

constexpr int kLootColumns = 3;
constexpr Vec2 kFirstLoot{50, 80};
constexpr Size kLootCell{217, 40};
/// Left clear at the end of a cell: wider than a space, so that two names side by side do not read as one.
constexpr float kLootGap = 20;

int powerCost() {
    return GlobalData::instance()->missionPowerCost;
}

/// Never 0, so that the spin box cannot be brought below one sweep.
int mostSweeps() {
    // The division drops the remainder: 25 power at a cost of 10 allows 2 sweeps. With too little
    // power for one, the result is still 1, and the button's handler does the refusing.
    return std::max(1, thePlayer().getPower() / powerCost());
}

// Either kind of form counts, since a request's lock may have been turned into a loading one by
// onLoadingEnd.
bool isLocked(const gui::Root& screen) {
    return std::ranges::any_of(screen.forms(), [](gui::Form* form) {
        return dynamic_cast<ScreenLockForm*>(form) || dynamic_cast<ScreenLoadingForm*>(form);
    });
}

FontText* getItemLbl(gui::Root* root, const Json::Value& reward) {
    const auto type = static_cast<ITEM_TYPE>(json::asInt(reward, "type"));
    // The type picks the table, and only then can the resID be looked up in it.
    const Json::Value& item = json::at(tables().item(type), json::asString(reward, "resID"));
    const std::string style =
        json::has(item, "quality") ? qualityColour(json::asString(item, "quality")) : "brown_1";
    return createInst<FontText>(root, countedText(json::asString(item, "name"), json::asInt(reward, "count")),
                                style);
}

}  // namespace

SweepForm::SweepForm(gui::Root* root, std::string missionID)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), m_missionID(std::move(missionID)) {}

bool SweepForm::init() {
    if (!ChainWoodForm::init()) return false;
    listen(GBE_SWEEP_SUCCESS, &SweepForm::onSweepSuccess);
    listen(GBE_SWEEP_CANCELLED, &SweepForm::showStartSweepUI);
    listen(GBE_NETWORK_FAILED, [this] { dispose(); });
    listen(GBE_SUPPLY_ADDED, &SweepForm::onSupplySucc);
    listen(GBE_POWER_CHANGED, &SweepForm::onSupplySucc);

    setTitleImg("quest_saodangbiaoti.png");
    m_powerBar = add<gui::PowerBar>(m_board, beside(m_titleImg, 250, 0));
    buildMonsters();
    const Placement middle = at(m_board, 0.5f, 0).offset(0, 174);
    m_content = addPanel(m_board, "all_di6_", kAllPieces, {708, 210}, middle);
    // A child of the board and not of m_content, so it stays when clearFace empties the content.
    addPanel(m_board, "all_di7_", kHollowPieces, {690, 190}, middle);
    // Comes last because clearFace uses m_powerBar and m_content.
    showStartSweepUI();
    return true;
}

void SweepForm::buildMonsters() {
    auto* panel = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, {702, 154},
                           at(m_board, 0.5f, 1).offset(0, -62).anchor(kTop));
    const Json::Value& enemies = json::at(missionZone().getMissionConfig(m_missionID), "enemys");
    // Monsters after the third are not shown.
    const int count = std::min(json::size(enemies), kMostMonsters);
    const float spacing = count == kMostMonsters ? kTrioSpacing : kPairSpacing;
    for (int i = 0; i < count; ++i) {
        add<MonsterItem>(panel, centreOf(panel).offset((i - (count - 1) / 2.0f) * spacing, 15),
                         json::asString(enemies, i, "resID"), json::asInt(enemies, i, "num"));
    }
}

void SweepForm::clearFace(bool busy) {
    // The timer repeats, so it must stop here or it would go on ticking under the next face.
    unschedule(&SweepForm::onLoadingEnd);
    // The foot hangs on the board, so emptying m_content does not reach it.
    if (m_foot) m_foot->removeFromParent();
    m_content->removeAllChildren();
    // Null tells onSupplySucc that the start face is not showing.
    m_timesBox = nullptr;
    m_exitBtn->setVisible(!busy);
    m_powerBar->touchable = !busy;
}

Placement SweepForm::footPlace() const {
    return at(m_board, 0.5f, 0).offset(0, 40);
}

void SweepForm::showStartSweepUI() {
    clearFace(false);
    m_foot = addButton(m_board, "quest_kaishisaodang.png", footPlace(), this, &SweepForm::onSweepBtnClicked);
    m_timesBox = add<gui::SpinBox>(m_content, centreOf(m_content).offset(0, -20), mostSweeps(), 1, 1);
    m_timesBox->bindEvtonChange(this, &SweepForm::showCost);
    auto* costImg = addImage(m_content, "quest_xiaohao.png", centreOf(m_content).offset(-40, 60));
    m_costLbl = addText(m_content, "", "brown_1", beside(costImg, 90, 0).anchor(kLeft));
    // Fills the empty label, and so needs both the spin box and the label in place.
    showCost();
}

void SweepForm::showCost() {
    m_costLbl->setText(std::to_string(m_timesBox->m_value * powerCost()));
}

void SweepForm::onSupplySucc() {
    if (!m_timesBox) return;
    // More power only raises the limit and leaves the chosen number alone. With less, a choice of
    // 5 falls to 3 if 3 is now the most.
    m_timesBox->m_maxValue = mostSweeps();
    // A sweep repeated after the form had given up on it spends power under the start face.
    if (m_timesBox->m_value > m_timesBox->m_maxValue) {
        m_timesBox->m_value = m_timesBox->m_maxValue;
        m_timesBox->resetNum();
    }
}

void SweepForm::onSweepBtnClicked() {
    // Asked here because the spin box offers one sweep even to a player without the power for it.
    if (!hasPowerForMission()) {
        gui::showTipID("checkpoint03");
    } else if (isBagNearlyFull()) {
        gui::showMessageBoxID("checkpoint02", AlertHandler::onYes(this, &SweepForm::startSweep), MT_YESNO);
    } else {
        startSweep();
    }
}

void SweepForm::startSweep() {
    // Read before showSweepingUI, whose clearFace drops the spin box.
    m_totalTimes = m_timesBox->m_value;
    m_shownTimes = 0;
    // A reply left from the last sweep would make onLoadingEnd show its earnings again.
    m_reply.reset();
    showSweepingUI();
    missionZone().sweep(m_missionID, m_totalTimes);
}

void SweepForm::showSweepingUI() {
    clearFace(true);
    const Placement centre = centreOf(m_content);
    auto* bar = add<gui::ProgressBar>(
        m_content, centre, gui::stripFrame("all_saodang_zuo.png", "all_saodang_zhong.png", {630, 58}),
        "all_loadingtiao.png");
    bar->setLeftInterval(39);
    bar->setTopInterval(12);
    bar->setMaxValue(kFullBar);
    bar->setValue(0);
    bar->m_tagOffset = {4, 0};
    bar->setTagImage(createInst<gui::Image>(getRoot(), utils::getPicture("quest_hongqi.png")));
    // Runs as long as the ticks do: 10 sweeps fill the bar in 5 seconds, when the tenth tick is
    // due.
    bar->setValue(kFullBar, m_totalTimes * kSecondsPerSweep);

    auto* timesImg = addImage(m_content, "quest_cishu.png", centre.offset(0, 60));
    auto* timesLbl = addText(timesImg, std::to_string(m_totalTimes), "brown_1");
    place(timesLbl, at(190, timesLbl->getHeight() / 2));
    m_countLbl = addText(m_content, "", "brown_1", centre.offset(0, -60));
    showCount();
    m_foot = addText(m_board, tr("sweep02"), "white_1", footPlace());
    schedule(&SweepForm::onLoadingEnd, kSecondsPerSweep);
}

void SweepForm::showCount() {
    // Names the sweep under way, so it reads 1 while none has been finished.
    m_countLbl->setText(gui::getMessageString(tr("sweep01"), tag1(m_shownTimes + 1)));
}

void SweepForm::onLoadingEnd() {
    // An unreadable reply ends the request, and with it the lock, without telling its sender.
    if (!m_reply && !isLocked(*getRoot())) return showStartSweepUI();
    // The count is done but the reply is not here. The timer keeps running so that the check above
    // can still notice a request that has ended without one.
    if (m_shownTimes == m_totalTimes) return;
    // With 3 sweeps, the first two ticks show 2 and 3, and the third ends the count.
    if (++m_shownTimes < m_totalTimes) return showCount();
    if (m_reply) return showSweepEndUI();

    // The request's invisible lock becomes a loading one, which the reply then releases.
    ui().relockScreen();
}

void SweepForm::onSweepSuccess(const Json::Value& reply) {
    // Keeps a copy, since an early reply is read only when the count has ended.
    m_reply = reply;
    // A reply that comes during the count waits for onLoadingEnd; one that comes after it opens
    // the earnings at once.
    if (m_shownTimes >= m_totalTimes) showSweepEndUI();
}

void SweepForm::showSweepEndUI() {
    // Also stops the timer and gives the exit and the power bar back to the player.
    clearFace(false);
    fireEvent(GBE_SWEEP_END_SHOWN);
    m_foot = addButton(m_board, "quest_jixusaodang.png", footPlace(), this, &SweepForm::onReSweepBtnClicked);
    addImage(m_content, "quest_diaoluo.png", centreOf(m_content).offset(0, 60));
    showEarning("all_EXP.png", 70, "item112", json::asInt(*m_reply, "earnExp"));
    showEarning("all_xiaoyinbi.png", 287, "item379", json::asInt(*m_reply, "earnCoin"));
    // Gold gets a line only when some was earned; experience and coins are shown even at 0.
    if (const int gold = json::asInt(*m_reply, "earnMoney"); gold > 0) {
        showEarning("all_xiaojinbi.png", 504, "item377", gold);
    }
    showLoot(json::at(*m_reply, "itemRewardList"));
}

void SweepForm::showEarning(const char* icon, float x, const char* nameKey, int amount) {
    auto* image = addImage(m_content, icon, at(x, 120));
    addText(m_content, tr(nameKey) + "+" + std::to_string(amount), "brown_1",
            beside(image, 30, 0).anchor(kLeft));
}

void SweepForm::showLoot(const Json::Value& rewards) {
    for (int i = 0; i < json::size(rewards); ++i) {
        const int column = i % kLootColumns;
        // Cells fill from left to right and then downwards: reward 4 is in column 1 of row 1, at x
        // 50 + 217 = 267 and y 80 - 40 = 40.
        const int row = i / kLootColumns;
        FontText* line = getItemLbl(getRoot(), json::at(rewards, i));
        attach(m_content, line,
               at(kFirstLoot).offset(column * kLootCell.width, -row * kLootCell.height).anchor(kLeft));
        // Leaves 197 for the text, so a long name shrinks before it reaches the next column.
        shrinkToFit(line, kLootCell.width - kLootGap);
    }
}

void SweepForm::onReSweepBtnClicked() {
    // Without power for another sweep the earnings stay on view.
    if (!hasPowerForMission()) return gui::showTipID("checkpoint03");
    showStartSweepUI();
}
