/*
 * Runs one slot of the bounty board. setValue takes an entry of the offer, stores its number and
 * task id, and redraws the poster, the buttons and the description from them, so init must have
 * built the widgets first. A click is checked locally, then the slot subscribes to the matching
 * reply and sends its request. The reply handler unsubscribes, posts the slot to the notification
 * centre and redraws it for the new state.
 */
#include "Classes/gui/scene/task/RewardTaskItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/scene/task/TaskInfo.h"
#include "Classes/gui/scene/task/TaskNavigation.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr Size kSlotSize{224, 564};
constexpr float kMiddleX = kSlotSize.width / 2;
constexpr Vec2 kButtonSpot{kMiddleX, 20};
constexpr Vec2 kPictureSpot{117, 321};
constexpr float kNameWidth = 180;
constexpr float kSecondsPerRingSide = 0.5f;

constexpr const char* kQualityStyles[] = {"green_1", "cyan_1", "purple_1", "orange_1"};

/// "reward" in the VIP table.
enum QuickCompletion : int { QUICK_FORBIDDEN = 0, QUICK_FOR_GOLD = 1, QUICK_FREE = 2 };
constexpr int kQuickVipLevel = 3;
constexpr int kQuickPriceStep = 30;

int quickCompletion() {
    return json::asInt(thePlayer().vipPower(), "reward");
}

// The price grows by one step with the player's counter: 0 gives 30, 1 gives 60 and 4 gives 150.
int quickPrice() {
    return (thePlayer().queryInt("quickComplete") + 1) * kQuickPriceStep;
}

// A quality outside the table falls back to the first style, so -1 and 4 both give "green_1".
// std::ssize keeps the comparison signed.
const char* qualityStyle(int quality) {
    return kQualityStyles[quality >= 0 && quality < std::ssize(kQualityStyles) ? quality : 0];
}

float shownSide(float pictureWidth) {
    if (pictureWidth == 90) return 90;
    return pictureWidth == 108 ? 118 : 110;
}

FontText* addRewardLine(gui::Widget* parent, const char* picture, float y, float iconScale) {
    auto* icon = addImage(parent, picture, at(71, y).scaled(iconScale));
    return addText(parent, "", "white_2", beside(icon, 20, 0).anchor(kLeft));
}

}  // namespace

bool RewardTaskItem::init() {
    setContentSize(kSlotSize);
    addImage(this, "quest_xskuang.png", at(kMiddleX, 301));
    addText(this, tr("task02"), "brown_1", at(kMiddleX, 147));
    m_description = addText(this, "", {"brown_1", 22, 200}, at(kMiddleX, 118).anchor(kTop));
    buildButtons();
    buildPoster();
    return true;
}

void RewardTaskItem::buildButtons() {
    // Accept, Complete and Claim share this spot and start hidden; showState makes at most one of
    // them visible, because its three conditions exclude one another.
    const Placement spot = at(kButtonSpot).hidden();
    const bool isCostFree = quickCompletion() == QUICK_FREE;
    m_acceptBtn = addButton(this, "all_jieshou.png", spot, this, &RewardTaskItem::onAcceptClicked);
    m_quickBtn = addButton(this, isCostFree ? "quest_liji.png" : "quest_lijiwancheng.png", spot, this,
                           &RewardTaskItem::onCompleteClicked);
    m_priceLbl =
        addText(m_quickBtn, "", "yellow_2", at(m_quickBtn, 0.88f, 0.5f).offset(0, 3).visible(!isCostFree));
    m_rewardBtn = addButton(this, "quest_lingjiang.png", spot, this, &RewardTaskItem::onRewardClicked);
    onRewardBtnAction();
    m_completedMark = addImage(this, "quest_yiwancheng.png", at(kMiddleX, 40).hidden());
}

void RewardTaskItem::buildPoster() {
    m_poster = addGroup(this, kSlotSize, centreOf(this).anchor(kCentre).hidden());
    m_picture = add<Widget>(m_poster, at(kPictureSpot).anchor(kCentre));
    addImage(m_poster, "quest_ji.png", at(168, 270));
    m_nameLbl = addText(m_poster, "", "white_2", at(kMiddleX, 411));
    m_prestigeLbl = addRewardLine(m_poster, "all_gongxun.png", 197, 0.6f);
    m_expLbl = addRewardLine(m_poster, "all_EXP.png", 231, 0.8f);
    m_goBtn = addButton(m_poster, "all_jianzhudi.png", at(kPictureSpot).hidden());
    addText(m_goBtn, tr("item434"), {"white_1", 24}, centreOf(m_goBtn).offset(0, -2).z(1));
}

void RewardTaskItem::onRewardBtnAction() {
    auto* ring = engine::create<engine::ParticleSystem>("datas/particle/effect_8.plist");
    ring->setPositionType(engine::ParticleSystem::PositionType::Relative);
    attach(m_rewardBtn, ring, at(0, 0).z(-1));
    // The four sides add up to no movement, so the endless loop does not drift: up, right, down,
    // left, half a second each, two seconds a lap.
    const auto side = [](float dx, float dy) { return act::moveBy(kSecondsPerRingSide, Vec2{dx, dy}); };
    const auto [width, height] = m_rewardBtn->getContentSize();
    ring->runAction(act::repeatForever(
        act::sequence(side(0, height), side(width, 0), side(0, -height), side(-width, 0))));
}

void RewardTaskItem::setValue(const Json::Value& entry) {
    // Comes first, so that a late reply about the previous entry cannot change the state shown for
    // the new one.
    stopWaiting();
    m_offerNumber = json::asString(entry, "num");
    m_taskID = json::asString(entry, "resID");
    showPoster();
    const int state = json::asInt(entry, "state");
    showState(state);
    showDescription(state == ACCEPTED ? taskList().getTaskProcess(m_taskID) : 0);
}

void RewardTaskItem::showPoster() {
    const Json::Value& task = taskConfig(m_taskID);
    m_poster->setVisible(true);
    showPicture();
    m_nameLbl->setText(json::asString(task, "name"));
    m_nameLbl->setKey(qualityStyle(json::asInt(task, "level")));
    shrinkToFit(m_nameLbl, kNameWidth);

    const BountyReward reward = bountyReward(m_taskID);
    m_expLbl->setText(reward.exp);
    m_prestigeLbl->setText(reward.prestige);
}

void RewardTaskItem::showPicture() {
    m_picture->setPicture(json::asString(taskConfig(m_taskID), "path"));
    // Read after setPicture, as the side depends on the new picture's width. The axes are scaled
    // separately to make a square: 100 by 80 becomes 110 by 110, with factors 1.1 and 1.375.
    const float side = shownSide(m_picture->getWidth());
    m_picture->scale(side / m_picture->getWidth(), side / m_picture->getHeight());
}

void RewardTaskItem::showState(int state) {
    const bool accepted = state == ACCEPTED;
    // Splits the accepted state in two: with a needNum of 3, a progress of 2 shows the quick
    // button and 3 shows Claim.
    const bool reached = taskList().getTaskProcess(m_taskID) == json::asInt(taskConfig(m_taskID), "needNum");
    m_acceptBtn->setVisible(state == OFFERED);
    m_quickBtn->setVisible(accepted && !reached);
    m_priceLbl->setText(std::to_string(quickPrice()));
    m_rewardBtn->setVisible(accepted && reached);
    m_completedMark->setVisible(state == DONE);
    m_goBtn->setVisible(accepted && !taskList().getIsTaskCompelte(m_taskID) && hasGoButtonOnBoard(m_taskID));
}

void RewardTaskItem::showDescription(int progress) {
    const Json::Value& task = taskConfig(m_taskID);
    // One string serves both the text and the tag, so that the tag matches the end of the text
    // exactly.
    const std::string counter = progressText(m_taskID, progress);
    m_description->setText(json::asString(task, "target") + counter);
    m_description->addTagText(json::asString(task, "need"), "blue_1");
    m_description->addTagText(counter, "red_1");
}

void RewardTaskItem::onAcceptClicked() {
    if (!taskList().isHaveRewardTask().empty()) return gui::showTipID("quest08");
    if (!requireBountyLeft()) return;
    // Dropping earlier listeners keeps a second tap from registering the handler twice, and
    // listening before the request is sent means that the reply cannot arrive unheard.
    stopWaiting();
    listen(GBE_REWARD_TASK_ACCEPTED, &RewardTaskItem::onAccetpTask);
    taskList().acceptRewardTask(m_offerNumber);
}

void RewardTaskItem::onAccetpTask(const Json::Value& reply) {
    stopWaiting();
    // Stored before the post, since whoever receives the slot can ask it for taskID().
    m_taskID = json::asString(reply, "taskID");
    engine::NotificationCenter::instance().post(kAccepted, this);
    showState(ACCEPTED);
    showDescription(taskList().getTaskProcess(m_taskID));
}

void RewardTaskItem::onRewardClicked() {
    if (!taskList().getIsTaskCompelte(m_taskID) || !requireRoomForReward(m_taskID)) return;
    if (taskType(m_taskID) == TASK_TYPE_BOUNTY && !requireBountyLeft()) return;
    awaitCompletion();
    taskList().sendCompleteTask(m_taskID);
}

void RewardTaskItem::onCompleteClicked() {
    if (!requireBountyLeft() || m_taskID.empty()) return;
    if (quickCompletion() == QUICK_FORBIDDEN) return gui::showTipID("quest25", tag1(kQuickVipLevel));
    // Free completion skips the gold check through the short circuit; otherwise the current price
    // must be covered before a request goes out.
    if (quickCompletion() != QUICK_FREE && !requireGold(quickPrice(), "main07")) return;
    awaitCompletion();
    taskList().quickComplete();
}

// Shared by Claim and quick completion, which end in the same notification and therefore the same
// handler.
void RewardTaskItem::awaitCompletion() {
    stopWaiting();
    listen(GBE_REWARD_TASK_COMPLETED, &RewardTaskItem::onCompleteTask);
}

void RewardTaskItem::onCompleteTask() {
    stopWaiting();
    showState(DONE);
    engine::NotificationCenter::instance().post(kCompleted, this);
    announceCompletion();
}

void RewardTaskItem::announceCompletion() const {
    gui::showTipID("quest13", tag1(json::asString(taskConfig(m_taskID), "name")));
    // Tasks with the goal GOAL_BOUNTIES get a tip of their own, with progress such as "3/10".
    for (const auto& task : taskList().m_tasks) {
        const std::string id = task->queryStr("resID");
        if (taskGoal(id) != GOAL_BOUNTIES) continue;
        const std::string count =
            std::to_string(task->queryInt("process")) + "/" + json::asString(taskConfig(id), "needNum");
        gui::showTipID("quest21", tag1(count, "white_1"));
    }
    const BountyReward reward = bountyReward(m_taskID);
    gui::showTipID("quest23", tag1(tr("item115") + reward.prestige + "," + tr("item112") + reward.exp));
}

// Removes both handlers whichever is in use, and is called with none registered too, as by the
// first setValue.
void RewardTaskItem::stopWaiting() {
    unlisten(GBE_REWARD_TASK_ACCEPTED, &RewardTaskItem::onAccetpTask);
    unlisten(GBE_REWARD_TASK_COMPLETED, &RewardTaskItem::onCompleteTask);
}

engine::Rect RewardTaskItem::actionBox() const {
    return m_acceptBtn->boundingBoxToScene();
}
