/*
 * Shows the day's tasks in a scrolling list beside a column of reward boxes and a points bar. init
 * loads the layout, adds the list, boxes and bar to it, and subscribes to GBE_LIVE_REWARD. update
 * rebuilds everything that depends on the player, and runs once at the start and again after each
 * reward. Collecting goes the same way round: the button sends a request, and the event leads back
 * to update.
 */
#include "Classes/gui/scene/daily/DayActivityForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/daily/ProBar.h"
#include "Classes/gui/scene/daily/RewardInfo.h"
#include "Classes/gui/scene/daily/TaskInfo.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

enum BoxState { kReady = 0, kCollected = 1 };

constexpr float kRowGap = 3;
// The list shows whole rows only, each a task's plate and the gap above it; the others scroll into sight.
constexpr int kRowsInView = 7;
constexpr float kRowHeight = 66;
// Seven rows of 66 + 3 make the list 483 high. A change of the row's height must be made in
// kRowHeight too, or the last row in view is cut.
constexpr Size kListSize{536, kRowsInView*(kRowHeight + kRowGap)};
constexpr Vec2 kListPlace{300, 294};
constexpr Vec2 kLowestBox{217, 111};
constexpr float kBoxPitch = 107;
constexpr float kBarX = 35;
constexpr float kBarHeight = 0.48f;
constexpr float kBlinkSeconds = 1.5f;

}  // namespace

bool DayActivityForm::init() {
    if (!Form::init()) return false;
    m_elements = gui::loadLayout(this, "dayActivity");
    m_scrollView = add<gui::ScrollView>(m_elements.get("SpliceImage"), at(kListPlace), kListSize.width,
                                        kListSize.height, 1);
    m_scrollView->m_fGapX = 0;
    m_scrollView->m_fGapY = kRowGap;
    m_elements.get<gui::Button>("getBtn")->bindEvtClick(this, &DayActivityForm::onGetBtnClicked);
    m_elements.get<gui::Button>("exitBtn")->bindEvtClick(this, &DayActivityForm::onExitBtnClicked);

    gui::Widget* right = m_elements.get("rightBack");
    for (int i = 0; i < std::ssize(m_rewards); ++i) {
        // Boxes rise from y = 111 in steps of 107: 111, 218, 325. The z order falls as they rise,
        // so where two overlap the lower one is in front.
        m_rewards[i] =
            add<RewardInfo>(right, at(kLowestBox).offset(0, kBoxPitch * i).z(std::ssize(m_rewards) - i));
    }
    // The cast drops the fraction, so the bar stands on a whole coordinate: 0.48 of 455 is 218.4
    // and becomes 218.
    m_pointsBar =
        add<ProBar>(right, at(kBarX, static_cast<int>(kBarHeight * right->getContentSize().height)));
    m_elements.get("point")->runAction(
        act::repeatForever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds))));
    listen(GBE_LIVE_REWARD, &DayActivityForm::onGetRewardCB);
    update();
    return true;
}

// The list is cleared first, since the rows are made anew on each call and would otherwise pile
// up.
void DayActivityForm::update() {
    m_scrollView->clear();
    const Player& player = thePlayer();
    const int level = player.queryInt("level");
    std::vector<TaskInfo*> rows;
    const Json::Value& table = tables().dayActivity();
    for (const std::string& key : table.getMemberNames()) {
        const Json::Value& entry = table[key];
        // Only entries of type 0 are listed, and of those the ones whose maximum for this player
        // is not "0".
        if (json::asInt(entry, "type") != 0 || player.getLiveMax(key) == "0") continue;
        // A task appears once the player reaches its level: one for level 20 is left out at 19 and
        // listed at 20.
        if (json::asInt(entry, "level") > level) continue;
        auto* row = rows.emplace_back(createInst<TaskInfo>(getRoot()));
        // A row's event closes this form through the same handler as the exit button.
        row->bindEvtcome(this, &DayActivityForm::onExitBtnClicked);
        row->setItem(key);
    }
    if (!rows.empty()) m_scrollView->setItems(rows);

    const int score = player.queryInt("score", 0);
    m_pointsBar->setCurNum(score);
    m_elements.get<FontText>("actNum")->setText(std::to_string(score));
    bool allCollected = true;
    for (int i = 0; i < std::ssize(m_rewards); ++i) {
        // Box i belongs to kBoxKeys[i], so there must be a key for each box.
        m_rewards[i]->setItem(kBoxKeys[i]);
        allCollected = allCollected && player.getLiveRewardState(kBoxKeys[i]) == kCollected;
    }
    auto* get = m_elements.get<gui::Button>("getBtn");
    get->setVisible(!allCollected);
    m_elements.get("complete")->setVisible(allCollected);
    // The button stays visible until every box is collected, but can be pressed only while the
    // player has a reward waiting.
    get->setEnable(player.getIsLiveNeedReward());
}

void DayActivityForm::onGetBtnClicked() {
    for (const RewardInfo* box : m_rewards) {
        // One press asks for one box, the first ready one from the bottom; further ready boxes
        // take further presses.
        if (thePlayer().getLiveRewardState(box->rewardKey()) != kReady) continue;
        thePlayer().sendGetLiveReward(box->rewardKey());
        return;
    }
}

void DayActivityForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    getRoot()->deleteForm(this);
}

void DayActivityForm::onGetRewardCB() {
    gui::showTipID("quest01");
    // Runs after the reward has arrived, so the boxes and the button are set again from the
    // player's state.
    update();
}
