#include "Classes/gui/scene/task/TaskListForm.h"

#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/task/TaskChildItem.h"
#include "Classes/gui/scene/task/TaskDetailsItem.h"
#include "Classes/gui/scene/task/TaskInfo.h"
#include "Classes/gui/scene/task/TaskNavigation.h"
#include "Classes/gui/scene/task/TaskParentItem.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

struct Group {
    const char* titlePicture;
    const char* nameKey;
};

constexpr Group kGroups[TASK_TYPE_COUNT] = {
    {"quest_juqing.png", "quest2"}, {"quest_zhixian.png", "quest3"}, {"quest_xs.png", "quest4"}};

constexpr char kBountyFeature[] = "reward";

// Each lesson of the tutorial ends here in three steps: the list opens, the reward is taken, the list is
// left. After each reward the bubble points at the exit.
constexpr int kStepsOfEntry[] = {20,  44,  69,  93,  118, 142, 166, 195, 220,
                                 268, 292, 316, 342, 366, 391, 415, 430};
constexpr int kStepsOfReward[] = {21,  45,  70,  94,  119, 143, 167, 196, 221,
                                  269, 293, 317, 343, 367, 392, 416, 431};
constexpr int kStepsOfExit[] = {22,  46,  71,  95,  120, 144, 168, 197, 222,
                                270, 294, 318, 344, 368, 393, 417, 432};
constexpr char kLastGuideTask[] = "quest_yd_14";
constexpr int kStepOfLastGuideTask = 316;
/// How often the next pointer looks again whether a pop-up still covers the list.
constexpr float kRecheckSeconds = 0.2f;

bool isLastGuideTaskComplete() {
    return thePlayer().getIsNewbie() && taskList().getIsTaskCompelte(kLastGuideTask);
}

}  // namespace

bool TaskListForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("quest_biaoti.png");
    buildWidgets();
    buildGroups();
    onUpdateList();
    m_selectedID = firstChoice();
    listen(GBE_TASK_REWARD_RECEIVED, &TaskListForm::onGetRewardCB);
    listen(GBE_TASK_GIVEN_UP, &TaskListForm::onGiveUpCB);
    refresh();
    return true;
}

void TaskListForm::buildWidgets() {
    m_parts = {frameParts()};
    m_parts.bottomPanel = addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, {933, 556});
    m_parts.leftPanel = addPanel(m_board, "all_di10_", kCornerEdgeAndCentre, {246, 552});
    m_parts.tree = add<gui::ScrollTreeView>(m_parts.leftPanel, unplaced(), Size{234, 538});
    m_parts.details = add<TaskDetailsItem>(m_board, unplaced());
    m_parts.caption = addText(m_board, tr("quest1"), "white_2");
    m_parts.counterPlate = addImage(m_board, "all_smallcao.png");
    m_parts.counter = addText(m_parts.counterPlate, "", "white_3");
    m_parts.bountyBtn =
        addButton(m_board, "quest_xuanshang.png", unplaced(), this, &TaskListForm::onRewardBtnClicked);

    m_parts.details->goBtn()->bindEvtClick(this, &TaskListForm::onComeBtnClicked);
    m_parts.details->getRewardBtn()->bindEvtClick(this, &TaskListForm::onGetRewardBtnClicked);
    m_parts.details->giveUpBtn()->bindEvtClick(this, [] { taskList().sendGiveUpTask(); });
}

void TaskListForm::buildGroups() {
    for (int group = 0; group < TASK_TYPE_COUNT; ++group) {
        auto* header = createInst<TaskParentItem>(getRoot(), kGroups[group].titlePicture);
        header->bindEvtClick(this, [this, group] { onParentBtnClicked(group); });
        m_parts.tree->addItem(header);
        m_headers.push_back(header);
    }
}

std::vector<TaskChildItem*> TaskListForm::entriesOf(int group) const {
    std::vector<TaskChildItem*> entries;
    for (const auto& row : m_parts.tree->findChilds(group)) {
        entries.push_back(static_cast<TaskChildItem*>(row.get()));
    }
    return entries;
}

std::string TaskListForm::firstTask(int group) const {
    const auto entries = entriesOf(group);
    return entries.empty() ? "" : entries.front()->taskID();
}

std::string TaskListForm::firstTaskOfAll() const {
    for (int group = 0; group < TASK_TYPE_COUNT; ++group) {
        if (std::string id = firstTask(group); !id.empty()) return id;
    }
    return "";
}

std::string TaskListForm::checkCompleteTask(int group) const {
    for (const TaskChildItem* entry : entriesOf(group)) {
        if (taskList().getIsTaskCompelte(entry->taskID())) return entry->taskID();
    }
    return "";
}

std::string TaskListForm::firstFinishedTask() const {
    for (int group = 0; group < TASK_TYPE_COUNT; ++group) {
        if (std::string id = checkCompleteTask(group); !id.empty()) return id;
    }
    return "";
}

std::string TaskListForm::firstChoice() const {
    const std::string finished = firstFinishedTask();
    return finished.empty() ? firstTaskOfAll() : finished;
}

void TaskListForm::onUpdateList() {
    for (int group = 0; group < TASK_TYPE_COUNT; ++group) m_parts.tree->removeItems(group);
    for (const auto& task : taskList().m_tasks) {
        auto* entry = createInst<TaskChildItem>(getRoot());
        entry->setItem(task->queryStr("resID"));
        entry->bindEvtClick(this, [this, entry] { onChildBtnClicked(entry); });
        m_parts.tree->addItem(taskType(entry->taskID()), entry);
    }
}

void TaskListForm::refillList() {
    onUpdateList();
    const auto open = std::ranges::find_if(m_headers, &TaskParentItem::isExpanded);
    m_selectedID = firstTask(static_cast<int>(open - m_headers.begin()));
    if (m_selectedID.empty()) m_selectedID = firstTaskOfAll();
}

void TaskListForm::refresh() {
    for (int group = 0; group < TASK_TYPE_COUNT; ++group) refreshGroup(group);
    showChoice();
    m_parts.counter->setText(std::to_string(taskList().getTaskCompelteCount()) + "/" +
                             std::to_string(taskList().m_tasks.size()));
}

void TaskListForm::refreshGroup(int group) {
    const auto entries = entriesOf(group);
    const bool holdsChoice = std::ranges::count(entries, m_selectedID, &TaskChildItem::taskID) > 0;
    m_parts.tree->setChildsVisit(group, holdsChoice);

    TaskParentItem* header = m_headers[group];
    header->setExpanded(holdsChoice);
    header->showFinishMark(!entries.empty());
    header->setFinishFlag(!checkCompleteTask(group).empty());
}

void TaskListForm::showChoice() {
    for (int group = 0; group < TASK_TYPE_COUNT; ++group) {
        for (TaskChildItem* entry : entriesOf(group)) entry->setClick(entry->taskID() == m_selectedID);
    }
    m_parts.details->setItem(m_selectedID);
}

void TaskListForm::onParentBtnClicked(int group) {
    if (isHeldByLesson()) return;
    if (const std::string first = firstTask(group); !first.empty()) {
        m_selectedID = first;
        refresh();
        m_parts.tree->updateView();
    } else if (group == TASK_TYPE_BOUNTY && isFeatureClosed(kBountyFeature)) {
        showFeatureLevelTip(kBountyFeature);
    } else {
        gui::showTipID("quest11", tag1(tr(kGroups[group].nameKey)));
    }
}

void TaskListForm::onChildBtnClicked(TaskChildItem* entry) {
    if (isHeldByLesson()) return;
    m_selectedID = entry->taskID();
    showChoice();
}

void TaskListForm::onComeBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // A bubble that came up while the button was held would stay behind on the harbour, holding up a close
    // button of a list that is gone.
    m_guide.close();
    goToTask(m_selectedID, WorldMap::KeepIfShown);
    arg.handled = true;
    dispose();
}

engine::Rect TaskListForm::tipsStandIn() const {
    return m_parts.tree->boundingBoxToScene();
}

std::vector<engine::Rect> TaskListForm::namesShown() const {
    return m_parts.details->partsShown();
}

void TaskListForm::onGetRewardBtnClicked() {
    if (!taskList().getIsTaskCompelte(m_selectedID)) return;
    if (!requireRoomForReward(m_selectedID)) return m_guide.close();
    if (taskType(m_selectedID) == TASK_TYPE_BOUNTY && !requireBountyLeft()) return;
    taskList().sendCompleteTask(m_selectedID);
}

void TaskListForm::onGetRewardCB() {
    // The last lesson's reward takes the player on to the harbour's next lesson, but not past another reward
    // that waits here: that one is claimed first, and the harbour takes the lesson up when the list is left.
    if (thePlayer().getIsNewbie() && m_selectedID == kLastGuideTask && firstFinishedTask().empty()) {
        desktop().popToRoot();
        m_guide.close();
        dispose();
        return;
    }

    refillList();
    refresh();
    gui::showTipID("quest01");
    // The reward's bubble would go on pointing at a button that has nothing more to give while a box that
    // the reward opened, such as the level-up, covers the list.
    if (!m_parts.details->getRewardBtn()->isEnabled()) m_guide.close();
    guideOnceUncovered();
}

void TaskListForm::guideOnceUncovered() {
    if (m_isLeaving) return;
    // A new pointer would cover what the reward opened above the list, such as a feature's announcement, and
    // leave no way on.
    if (isCovered()) return schedule(&TaskListForm::guideOnceUncovered, kRecheckSeconds);
    unschedule(&TaskListForm::guideOnceUncovered);
    if (tutorial::isAt(kStepsOfReward)) guideAfterReward();
    refresh();
    if (isLastGuideTaskComplete()) entry();
}

bool TaskListForm::isHeldByLesson() const {
    // The overlay lets only what it lifts be tapped, but a touch that began on the list before it came up
    // ends beneath it, and would leave its bubble on the reward of another task, one with nothing to claim.
    return m_guide.isOpen();
}

bool TaskListForm::isCovered() const {
    // A list left on a screen below the one shown waits as well: the list on the screen shown is the one
    // that the player is taking the reward from, and it moves the guidance on. A list that its screen's
    // return sets sliding in again waits until it is in place.
    if (!m_hasArrived || gui::Desktop::currentRoot() != getRoot()) return true;
    const gui::Form* top = getRoot()->getActiveForm();
    return top != this && !dynamic_cast<const NewbieForm*>(top);
}

// A reward that still waits, of the story or of a branch, comes before the way out: "All done!" beside a
// ready reward would send the player away from it, and nothing else tells of it until the list is opened
// again.
void TaskListForm::guideAfterReward() {
    if (const std::string waiting = firstFinishedTask(); !waiting.empty()) {
        m_selectedID = waiting;
        refresh();
        if (!m_guide.isOpen()) m_guide.explain(m_parts.details->getRewardBtn(), "newbie2");
        return;
    }
    // Every lesson's list says how to leave it once its reward is taken: a list left open with no word would
    // keep a newcomer waiting for a pointer that does not come.
    m_guide.explain(m_exitBtn, "newbie1");
    tutorial::advance();
}

void TaskListForm::onGiveUpCB() {
    gui::showTipID("quest22");
    refillList();
    refresh();
}

void TaskListForm::onRewardBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (m_parts.bountyBtn->disabled) return showFeatureLevelTip(kBountyFeature);
    m_guide.close();
    ui().createRewardTaskForm();
    arg.handled = true;
    dispose();
}

void TaskListForm::onActive(void*) {
    m_parts.bountyBtn->disabled = isFeatureClosed(kBountyFeature);
}

void TaskListForm::entry() {
    m_hasArrived = true;
    WoodForm::entry();
    guideAtEntry();
}

void TaskListForm::guideAtEntry() {
    if (m_isLeaving) return;
    // A box that came up while the list slid in, such as the question whether to leave the game, is answered
    // first: the bubble would cover it.
    if (isCovered()) return schedule(&TaskListForm::guideAtEntry, kRecheckSeconds);
    unschedule(&TaskListForm::guideAtEntry);
    if (isLastGuideTaskComplete()) tutorial::setStep(kStepOfLastGuideTask);
    if (!tutorial::isAt(kStepsOfEntry)) return;
    // The list may have been refilled while it waited: the bubble goes on the reward of a finished task.
    if (!taskList().getIsTaskCompelte(m_selectedID)) {
        m_selectedID = firstChoice();
        refresh();
    }
    if (!taskList().getIsTaskCompelte(m_selectedID)) return;
    m_guide.explain(m_parts.details->getRewardBtn(), "newbie2");
    tutorial::advance();
}

void TaskListForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    if (tutorial::isAt(kStepsOfExit)) {
        m_guide.close();
        tutorial::advance();
    }
    // A reward's reply or a pop-up's end that comes while the board slides away guides no more: the harbour
    // takes the tutorial on when the list has gone.
    m_isLeaving = true;
    m_guide.close();
    WoodForm::onExitBtnClicked(sender, arg);
}
