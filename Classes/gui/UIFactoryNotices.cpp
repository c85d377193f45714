// What the UI factory tells the player unasked: task progress, a ship's new level, and the offer of power.
#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "protocol/Codes.h"

namespace {

/// The tip for progress in a task, and the placeholders for what is needed and for "3/10".
struct ProgressTip {
    std::string_view key;  // a task id or a target type
    const char* messageID;
    const char* needTag;
    const char* progressTag;
};

// Task ids come first, so that they win over their target types.
constexpr ProgressTip kProgressTips[] = {
    {"quest_lv_13", "quest28", nullptr, "tag1"},      {"quest_lv_14", "quest29", "*tag1*", "tag2"},
    {"quest_type_01", "quest14", "*tag1*", nullptr},  {"quest_type_02", "quest15", "*tag1*", "tag2"},
    {"quest_type_14", "quest15", "*tag1*", "tag2"},   {"quest_type_03", "quest16", "*tag1*", "tag2"},
    {"quest_type_06", "quest17", nullptr, "tag2"},    {"quest_type_08", "quest18", nullptr, "tag2"},
    {"quest_type_09", "quest19", "*tag1*", "*tag2*"}, {"quest_type_10", "quest20", "*tag1*", nullptr},
    {"quest_type_20", "quest21", nullptr, "*tag1*"},  {"quest_type_21", "quest32", nullptr, "*tag1*"},
    {"quest_type_22", "quest33", "*tag1*", nullptr},
};

// These advance in battles, and their tips would give the outcome away while the battle still plays.
constexpr std::string_view kBattleTargets[] = {"quest_type_01", "quest_type_02", "quest_type_03",
                                               "quest_type_04", "quest_type_14", "quest_type_15"};

bool isProgress(const Json::Value& event) {
    return json::asInt(event, "eType") == SVREVT_TASK_PROGRESS;
}

std::string taskField(const Json::Value& event, const char* field) {
    return json::asString(tables().task(), json::asString(event, "taskID"), field);
}

bool waitsForBattle(const Json::Value& event) {
    return isProgress(event) && std::ranges::count(kBattleTargets, taskField(event, "targetType")) > 0;
}

void showProgressTip(const Json::Value& event) {
    const std::string id = json::asString(event, "taskID");
    const std::string target = taskField(event, "targetType");
    const auto tip = std::ranges::find_if(
        kProgressTips, [&](const ProgressTip& row) { return row.key == id || row.key == target; });
    if (tip == std::end(kProgressTips)) return;

    const std::string progress = std::to_string(json::asInt(event, "process")) + "/" +
                                 std::to_string(json::asInt(tables().task(), id, "needNum"));
    FontStyleMap tags;
    if (tip->needTag) tags[tip->needTag] = {taskField(event, "need"), "white_1"};
    if (tip->progressTag) tags[tip->progressTag] = {progress, "white_1"};
    gui::showNewsID(tip->messageID, tags);
}

void showProgressTips(const Json::Value& events) {
    for (const Json::Value& event : events) {
        if (!isProgress(event) || json::asInt(event, "process") <= 0) continue;
        // This step of the tutorial has a line of its own, which is to stand alone.
        if (json::asString(event, "taskID") == "quest_yd_10" &&
            taskField(event, "targetType") == "quest_type_10") {
            gui::showNews(tr("item385"));
            return;
        }
        showProgressTip(event);
    }
}

void showTipIfComplete(const Json::Value& event) {
    if (json::asBool(event, "state")) gui::showNewsID("quest13", tag1(taskField(event, "name")));
}

/// The task list while it holds pushed events whose tips are still to be shown.
TaskList* listWithNews() {
    TaskList* list = currentPlayer() ? currentPlayer()->m_taskList.get() : nullptr;
    return list && !list->m_noTaskEventYet ? list : nullptr;
}

}  // namespace

void UIFactory::onTaskUpdate() {
    const TaskList* list = listWithNews();
    if (list && std::none_of(list->m_lastTaskEvents.begin(), list->m_lastTaskEvents.end(), waitsForBattle)) {
        onTaskListUpdate();
    }
}

void UIFactory::onTaskListUpdate() {
    TaskList* list = listWithNews();
    if (!list) return;
    const Json::Value& events = list->m_lastTaskEvents;

    showProgressTips(events);
    for (const Json::Value& event : events) {
        if (isProgress(event)) showTipIfComplete(event);
    }
    for (const Json::Value& event : events) {
        if (json::asInt(event, "eType") != SVREVT_TASK_ADDED) continue;
        gui::showNewsID("quest12", tag1(taskField(event, "name")));
        showTipIfComplete(event);
    }
    list->m_noTaskEventYet = true;
}

void UIFactory::showShipUpLevelForm(Ship* ship) {
    gui::showNews(tr("ship13"), tag1(ship->queryStr("level")));
}

void UIFactory::showDepotForm() {
    const Player& player = thePlayer();
    if (player.queryInt("powerA") >= player.queryInt("powerMaxA")) {
        gui::showTipID("main03");
    } else if (player.queryInt("powerSupTimes") >= json::asInt(player.vipPower(), "power")) {
        gui::showTipID("main08");
    } else {
        gui::showMessageBoxID("main01", tag1(player.queryInt("supCostP"), "green_2"),
                              {this, &UIFactory::supplyPower}, MT_YESNO);
    }
}

void UIFactory::supplyPower(MBCLICK_TYPE button) {
    if (button != MBCLICK_YES) return;
    if (requireGold(thePlayer().queryInt("supCostP"), "main07")) thePlayer().addSupply(SUPPLY_POWER);
}

void UIFactory::offerRecharge(const std::string& messageID) {
    gui::showChargeMessageBox(messageID, {this, &UIFactory::rechargeMoney});
}

void UIFactory::rechargeMoney(MBCLICK_TYPE button) {
    if (button == MBCLICK_YES) showChargeForm();
}
