/*
 * Holds the player's tasks, applies the task events that the server pushes and sends the task
 * requests. State and progress come from the server, while type and display order are looked up in
 * the task table by "resID". A push adds or updates tasks, sorts them again and then announces the
 * change; a completion reply is checked for refusals, pays out, removes its task and moves the
 * tutorial on. Replies about the bounty list, an accepted bounty or added bounty times are passed
 * on as events and leave the list as it is.
 */
#include "Classes/entity/TaskList.h"

#include <string_view>
#include <utility>

#include "Classes/GBEvent.h"
#include "Classes/MessageString.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "protocol/Codes.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

constexpr char kNewbieStepKey[] = "newbieStep";

/// Finishing the first task trades the starting boat in.
constexpr char kFirstTask[] = "quest_yd_01";
/// The arrival of this task, not its completion, is noted in the client settings.
constexpr char kSecondTask[] = "quest_yd_02";
constexpr char kTaskOpeningSignIn[] = "quest_yd_11";
/// The tutorial hands out this task's ocean by itself.
constexpr char kLastGuideTask[] = "quest_yd_14";

constexpr char kQuickCompleteVipLevel[] = "3";

// Values of "type" in the "acceptRewardTask" command, which serves both for accepting a bounty and
// for giving it up.
constexpr int kAcceptBounty = 0;
constexpr int kGiveUpBounty = 1;

/// The client setting that records a task's completion for the screens' feature locks and hints.
constexpr std::pair<std::string_view, const char*> kCompletionFlags[] = {
    {"quest_yd_05", "guidTask5"},  {"quest_yd_07", "guidTask7"},  {"quest_yd_09", "guidTask9"},
    {"quest_yd_10", "guidTask11"}, {"quest_yd_12", "guidTask12"}, {"quest_lv_01", "levelTask1"},
    {"quest_lv_03", "levelTask3"},
};

// Callers recognise an id that the table lacks by a null value.
const Json::Value& configOf(const std::string& taskID) {
    return json::at(ConfigDataCenter::instance()->task(), taskID);
}

bool isBounty(const std::string& taskID) {
    return json::asInt(configOf(taskID), "type") == TaskList::kBountyType;
}

// Picks out the two members that change, so that an update does not carry the event's own "eType"
// and "taskID" into the task's record.
Json::Value progressOf(const Json::Value& event) {
    Json::Value progress;
    progress["state"] = json::at(event, "state");
    progress["process"] = json::at(event, "process");
    return progress;
}

// Counts "rtComplete" down by one here, from 5 to 4 for example, whereas "quickComplete" is taken
// from the reply as it stands and keeps its old value if the reply has none.
void countBounty(const Json::Value& reply) {
    Player& player = thePlayer();
    player.setRewardTime(player.queryInt("rtComplete") - 1);
    if (json::has(reply, "quickComplete")) player.setQuickCompleteTime(json::asInt(reply, "quickComplete"));
    GBEvent::instance()->fire(GBE_REWARD_TASK_COMPLETED);
}

// An empty id means that there is no ocean to open, and the form stays away.
void openOcean(const std::string& oceanID) {
    if (oceanID.empty()) return;
    thePlayer().m_sail->addOcean(oceanID);
    const std::string name = json::asString(ConfigDataCenter::instance()->oceanPos(), oceanID, "name");
    UIFactory::instance()->showNewOceanForm(
        gui::getMessageStringID("ocean52", {{"*tag1*", {name, "green_1"}}}));
}

void grantRewards(const Json::Value& reply) {
    Player& player = thePlayer();
    player.currentTeam().onMISSION_Win_RequestCB(json::at(reply, "pList"));
    player.currentDock().updateShipValues(json::at(reply, "sList"));
    player.m_kitbag->addItems(json::at(reply, "kitbagList"));
    player.m_kitbag->consumeGoodsList(json::at(reply, "collectItemList"));
}

void advanceTutorial(const std::string& taskID) {
    Player& player = thePlayer();
    // The numbers in task and flag need not agree: "quest_yd_10" sets "guidTask11".
    for (const auto& [task, flag] : kCompletionFlags) {
        if (task == taskID) player.setClientSet(flag, "1");
    }
    if (taskID == kTaskOpeningSignIn) player.setIsSignShow(true);

    Dock& dock = player.currentDock();
    // Takes the ship at the front of the dock for the boat to trade in. The test for an empty dock
    // must come first, since `front()` needs an element.
    if (taskID == kFirstTask && !dock.m_ships.empty()) dock.eraseShip(dock.m_ships.front().get());
}

}  // namespace

// The higher state comes first, so tasks whose reward is waiting lead the list: state 1 with order
// 9 stands before state 0 with order 2. The table's order decides between equal states.
bool TaskListSorter::operator()(const Task& a, const Task& b) const {
    const int stateA = a.queryInt("state");
    const int stateB = b.queryInt("state");
    return stateA != stateB ? stateA > stateB : a.m_order < b.m_order;
}

TaskList::TaskList(const Json::Value& taskList) : m_tasks(records::build<Task>(taskList)) {
    sortTasks();
    listen(GBE_TASKS_PUSHED, &TaskList::onTasksCB);
}

Task* TaskList::getTask(const std::string& id) const {
    return records::find(m_tasks, records::having("resID", id));
}

// Gives 0 for a task that is not in the list or not in the table, the same as for one without
// progress.
int TaskList::getTaskProcess(const std::string& id) const {
    const Task* task = getTask(id);
    return task && !configOf(id).isNull() ? task->queryInt("process") : 0;
}

bool TaskList::getIsTaskCompelte(const std::string& id) const {
    const Task* task = getTask(id);
    return task && !configOf(id).isNull() && task->queryBool("state");
}

// Goes by the state alone; unlike `getIsTaskCompelte`, it does not ask whether the table knows the
// task.
int TaskList::getTaskCompelteCount() const {
    return records::count(m_tasks, [](const auto& task) { return task->queryBool("state"); });
}

// The first bounty in display order, or an empty text if there is none.
std::string TaskList::isHaveRewardTask() const {
    const Task* bounty =
        records::find(m_tasks, [](const auto& task) { return isBounty(task->queryStr("resID")); });
    return bounty ? bounty->queryStr("resID") : "";
}

// Copies the order into the tasks so that the sorter needs no table lookup for each comparison. It
// runs before each sort because a pushed task starts with order 0.
void TaskList::initTaskOrder() {
    for (const auto& task : m_tasks) task->m_order = json::asInt(configOf(task->queryStr("resID")), "order");
}

void TaskList::sortTasks() {
    initTaskOrder();
    records::sort(m_tasks, TaskListSorter());
}

// An unknown id changes nothing, as `getTask` then gives null, which equals no task in the list.
// Pointers to a removed task dangle afterwards.
void TaskList::removeTask(const std::string& id) {
    records::erase(m_tasks, getTask(id));
}

int TaskList::getClientSetNewbieStep() const {
    return vek::VekCString::string2Int(thePlayer().getClientSet(kNewbieStepKey).c_str());
}

// Stores the step as text under the key that `getClientSetNewbieStep` reads back as a number.
void TaskList::setClientSetNewbieStep(int step) {
    const std::string text = std::to_string(step);
    UIFactory::instance()->m_lockType = LOCKSCREEN_NONE;
    thePlayer().sendClientSet(kNewbieStepKey, text);
    thePlayer().setClientSet(kNewbieStepKey, text);
}

void TaskList::onTasksCB(const Json::Value& pushed) {
    m_lastTaskEvents = pushed;
    m_noTaskEventYet = false;
    for (const Json::Value& event : m_lastTaskEvents) {
        const int type = json::asInt(event, "eType");
        if (type == SVREVT_TASK_ADDED) {
            addPushedTask(event);
        } else if (type == SVREVT_TASK_PROGRESS) {
            // Progress for a task that is not in the list is dropped, as are events of other
            // types.
            if (Task* task = getTask(json::asString(event, "taskID"))) task->updateValue(progressOf(event));
        }
    }
    // New tasks and changed states both move entries, so one sort after the whole batch is enough,
    // and listeners find the final order.
    sortTasks();
    GBEvent::instance()->fire(GBE_TASKS_UPDATED);
}

void TaskList::addPushedTask(const Json::Value& event) {
    const std::string id = json::asString(event, "taskID");
    Json::Value task = progressOf(event);
    // The event calls the id "taskID", but `getTask` searches for "resID"; without this member the
    // new task could not be found again.
    task["resID"] = id;
    m_tasks.push_back(std::make_unique<Task>(task));
    thePlayer().checkIsNewbie();
    if (id == kSecondTask) thePlayer().setClientSet("guidTask2", "1");
}

void TaskList::sendCompleteTask(const std::string& taskID) {
    sendCommand(this, &TaskList::sendCompleteTaskCB, "completeTask", {{"taskID", taskID}});
}

// Sends no task id: the shared callback learns from the reply's "taskID" which task was completed.
void TaskList::quickComplete() {
    sendCommand(this, &TaskList::sendCompleteTaskCB, "quickComplete");
}

void TaskList::sendCompleteTaskCB(const Json::Value& reply) {
    // Both refusals return before anything is changed, so the task stays in the list and can be
    // completed later.
    if (refused(reply, "kitbagFull", "quest02")) return;
    if (refused(reply, "fail", "quest25", kQuickCompleteVipLevel)) return;

    const std::string taskID = json::asString(reply, "taskID");
    if (isBounty(taskID)) countBounty(reply);
    if (taskID != kLastGuideTask) openOcean(json::asString(reply, "bestOcean"));
    grantRewards(reply);
    // Must come before GBE_TASKS_UPDATED, or listeners would still find the finished task. The id
    // was copied from the reply, so it remains usable for the tutorial step after the task is
    // destroyed.
    removeTask(taskID);
    advanceTutorial(taskID);
    GBEvent::instance()->fire(GBE_TASKS_UPDATED);
    // Comes after the list and the rewards are settled, so that whatever a level-up sets off finds
    // the task already gone.
    takeLevel(reply);
    GBEvent::instance()->fire(GBE_TASK_REWARD_RECEIVED);
}

void TaskList::acceptRewardTask(const std::string& taskNum) {
    sendCommand(this, &TaskList::onAcceptRewardTask, "acceptRewardTask",
                {{"taskNum", taskNum}, {"type", kAcceptBounty}});
}

void TaskList::onAcceptRewardTask(const Json::Value& reply) {
    GBEvent::instance()->fire(GBE_REWARD_TASK_ACCEPTED, reply);
}

// Names no task in the request; the reply's "taskID" says which one to remove.
void TaskList::sendGiveUpTask() {
    sendCommand(this, &TaskList::sendGiveUpTaskCB, "acceptRewardTask", {{"type", kGiveUpBounty}});
}

void TaskList::sendGiveUpTaskCB(const Json::Value& reply) {
    removeTask(json::asString(reply, "taskID"));
    GBEvent::instance()->fire(GBE_TASK_GIVEN_UP);
}

void TaskList::requestRewardList(int type) {
    sendCommand(this, &TaskList::onRequestRewardList, "rewardTaskInfo", {{"type", type}});
}

void TaskList::onRequestRewardList(const Json::Value& reply) {
    GBEvent::instance()->fire(GBE_REWARD_TASK_LIST, reply);
}

void TaskList::addRewardTaskTime(int count) {
    sendCommand(this, &TaskList::onAddRewardTaskTime, "rewardTaskAcceptSupply", {{"count", count}});
}

void TaskList::onAddRewardTaskTime(const Json::Value& reply) {
    // A refusal ends here without the event, so its listeners hear of granted times and not of
    // failures.
    if (refused(reply, "fail", "quest24")) return;
    GBEvent::instance()->fire(GBE_REWARD_TASK_TIME_ADDED, reply);
}
