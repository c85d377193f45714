/*
 * Shows one task in detail, or a message when there is none. init builds the widgets once, nearly
 * all on m_sheet, and setItem refills them: it stores the id, toggles sheet and message, then
 * calls the show methods, which read the task through m_taskID. paymentsOf turns a task into a
 * list of icons and amounts for the currency slots. The buttons get no handlers here; their owner
 * reaches them through the accessors.
 */
#include "Classes/gui/scene/task/TaskDetailsItem.h"

#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/task/TasdkRewardItem.h"
#include "Classes/gui/scene/task/TaskInfo.h"
#include "Classes/gui/scene/task/TaskNavigation.h"

namespace {

constexpr Size kPanelSize{694, 556};
constexpr float kMarginLeft = 46;
constexpr float kSeparatorYs[] = {430, 330, 86};
constexpr Rect kSeparatorArea{10, 0, 600, gui::kAutoSize};
constexpr float kCurrencySpacing = 180;
constexpr float kCellInset = 180;

constexpr char kExpIcon[] = "all_EXP.png";
constexpr char kPrestigeIcon[] = "all_gongxun.png";

struct Payment {
    const char* icon;
    std::string amount;
};

Placement line(float y) {
    return at(kMarginLeft, y).anchor(kLeft);
}

// Zero amounts from the config are left out, and the order decides the slots, as showCurrencies
// fills them from the front. An exp of 0, a shipExp of 50 and a coin of 200 give two payments: 50
// with kExpIcon, then 200 for coin.
std::vector<Payment> paymentsOf(const std::string& taskID) {
    std::vector<Payment> payments;
    const auto pay = [&](const char* icon, const char* key) {
        const int amount = json::asInt(taskConfig(taskID), key);
        if (amount != 0) payments.push_back({icon, std::to_string(amount)});
    };

    if (taskType(taskID) == TASK_TYPE_BOUNTY) {
        const BountyReward reward = bountyReward(taskID);
        // A bounty's amounts depend on the player's level, so they come from bountyReward and are
        // listed without the zero check.
        payments = {{kExpIcon, reward.exp}, {kPrestigeIcon, reward.prestige}};
    } else {
        pay(kExpIcon, "exp");
        // Empty here means that "exp" was 0, as nothing else has been added yet; the check must
        // stay ahead of the other payments.
        if (payments.empty()) pay(kExpIcon, "shipExp");
    }
    pay("all_xiaoyinbi.png", "coin");
    pay(kPrestigeIcon, "renown");
    pay("all_xiaojinbi.png", "money");
    return payments;
}

}  // namespace

bool TaskDetailsItem::init() {
    setContentSize(kPanelSize);
    addPanel(this, "all_di6_", kAllPieces, kPanelSize, centreOf(this));
    m_sheet = addGroup(this, kPanelSize, centreOf(this).anchor(kCentre));
    buildTexts();
    buildRewards();
    buildButtons();
    m_noTaskText = addText(this, gui::getMessageStringID("quest10"), {"brown_1", 32}, centreOf(this));
    return true;
}

void TaskDetailsItem::buildTexts() {
    for (float y : kSeparatorYs) {
        add<gui::SpliceImageWith1>(m_sheet, at(kPanelSize.width / 2, y), "all_shengluexian.png",
                                   kSeparatorArea);
    }
    addImage(m_sheet, "quest_mubiao.png", line(500));
    m_goalText = addText(m_sheet, "", "brown_1", line(460));
    m_progressText = addText(m_sheet, "", "red_2");
    addImage(m_sheet, "quest_miaoshu.png", line(400));
    m_detailText = addText(m_sheet, "", "brown_1", line(360));
}

void TaskDetailsItem::buildRewards() {
    addImage(m_sheet, "quest_jiangli.png", line(300));
    Placement next = line(250);
    for (CurrencySlot& slot : m_currencySlots) {
        slot.icon = addImage(m_sheet, kPrestigeIcon, next);
        slot.amount = addText(m_sheet, "", "brown_1", rightOf(slot.icon, 16));
        // Puts the three slots at x 46, 226 and 406.
        next = next.offset(kCurrencySpacing, 0);
    }
    m_rewardCells = {add<TasdkRewardItem>(m_sheet, at(kCellInset, 160)),
                     add<TasdkRewardItem>(m_sheet, at(kPanelSize.width - kCellInset, 160))};
}

void TaskDetailsItem::buildButtons() {
    m_goBtn = addButton(m_sheet, "quest_qianwang.png", at(565, 460));
    m_completeImg = addImage(m_sheet, "quest_yiwancheng.png", at(565, 475));
    m_getRewardBtn = addButton(m_sheet, "quest_lingjiang.png", at(520, 50));
    m_giveUpBtn = addButton(m_sheet, "quest_fangqi.png", at(150, 50));
}

void TaskDetailsItem::setItem(const std::string& taskID) {
    m_taskID = taskID;
    m_sheet->setVisible(!taskID.empty());
    m_noTaskText->setVisible(taskID.empty());
    // The sheet is hidden by now, so its old contents need no clearing.
    if (taskID.empty()) return;

    const bool complete = taskList().getIsTaskCompelte(taskID);
    showGoal(complete);
    showButtons(complete);
    m_detailText->setText(json::asString(taskConfig(taskID), "detail"));
    showCurrencies();
    showItems();
}

void TaskDetailsItem::showGoal(bool complete) {
    const Json::Value& task = taskConfig(m_taskID);
    const char* stateStyle = complete ? "green_2" : "red_2";
    m_goalText->setText(json::asString(task, "target"));
    // The label is reused, so the tags of the previous task must go before new ones are added.
    m_goalText->removeAllTagText();
    m_goalText->addTagText(json::asString(task, "area"), "blue_2");
    if (const int type = taskType(m_taskID); type == TASK_TYPE_BRANCH || type == TASK_TYPE_BOUNTY) {
        m_goalText->addTagText(json::asString(task, "need"), stateStyle);
    }

    m_progressText->setText(progressText(m_taskID, taskList().getTaskProcess(m_taskID)));
    m_progressText->setKey(stateStyle);
    // Waits until the goal's text is set, because its width decides where the counter starts.
    place(m_progressText, rightOf(m_goalText, 0));
}

void TaskDetailsItem::showButtons(bool complete) {
    m_giveUpBtn->setVisible(taskType(m_taskID) == TASK_TYPE_BOUNTY);
    m_completeImg->setVisible(complete);
    // Claim stays in view but disabled until the task is complete, whereas Go and the completed
    // mark never show together.
    m_getRewardBtn->setEnable(complete);
    m_goBtn->setVisible(!complete && hasGoButtonInList(m_taskID));
    if (isFeatureClosed("come")) m_goBtn->setEnable(false);
}

void TaskDetailsItem::showCurrencies() {
    const std::vector<Payment> payments = paymentsOf(m_taskID);
    for (std::size_t i = 0; i < m_currencySlots.size(); ++i) {
        const auto [icon, amount] = m_currencySlots[i];
        // With two payments the third slot is hidden, and skipped before payments is indexed
        // beyond its end.
        const bool used = i < payments.size();
        icon->setVisible(used);
        amount->setVisible(used);
        if (!used) continue;
        icon->setPicture(payments[i].icon);
        amount->setText(payments[i].amount);
    }
}

std::vector<engine::Rect> TaskDetailsItem::partsShown() const {
    std::vector<engine::Rect> parts;
    // setItem hides just the sheet for an empty id and leaves its children's own flags alone, so
    // the sheet is tested first.
    if (!m_sheet->isVisible()) return parts;
    std::vector<const Widget*> shown{m_goalText,    m_progressText, m_detailText, m_goBtn,
                                     m_completeImg, m_getRewardBtn, m_giveUpBtn};
    for (const CurrencySlot& slot : m_currencySlots) shown.insert(shown.end(), {slot.icon, slot.amount});
    shown.insert(shown.end(), m_rewardCells.begin(), m_rewardCells.end());
    for (const Widget* part : shown) {
        if (part->isVisible()) parts.push_back(part->boundingBoxToScene());
    }
    return parts;
}

void TaskDetailsItem::showItems() {
    for (TasdkRewardItem* cell : m_rewardCells) cell->setVisible(false);

    const Json::Value& task = taskConfig(m_taskID);
    std::size_t used = 0;
    for (const std::string number : {"1", "2"}) {
        const int count = json::asInt(task, "itemNum" + number);
        if (count == 0) continue;
        // Advances for used items alone, so an itemNum1 of 0 and an itemNum2 of 3 put the second
        // item in the first cell.
        TasdkRewardItem* cell = m_rewardCells[used++];
        cell->setItem(json::asString(task, "itemId" + number),
                      static_cast<ITEM_TYPE>(json::asInt(task, "itemType" + number)));
        cell->setItemNum(count);
        cell->setVisible(true);
    }
}
