// Puts a role where the tutorial would have left it at a step, so that a test can take the story up there.
// Journeys chain these points: each leaves the role as the segment before it would.
#pragma once

#include <initializer_list>
#include <string>

#include "server/Command.h"
#include "server/model/Captain.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"

namespace server {

struct StoryPoint {
    int savedStep;
    /// The guide tasks held there, the one whose lesson runs first.
    std::initializer_list<const char*> held;
    /// Of the last of `held`.
    int process = 0;
    int level = 1;
};

/// Finishes the guide tasks before the held ones, as their rewards would: with the client settings that they
/// raise, the missions that they had won, and the tasks that a defeat on the way brought.
inline void putAt(Command& command, const StoryPoint& point) {
    Json::Value& state = command.state();
    state["tasks"] = Json::Value(Json::objectValue);
    state["finishedTasks"] = Json::Value(Json::objectValue);
    Json::Value& settings = Ledger::lasting(command)["clientSet"];
    settings = command.tables().record("role_start", "tutorial")["lasting"]["clientSet"];
    state["level"] = point.level;

    Tasks tasks(command);
    const auto isHeld = [&point](const std::string& id) {
        for (const char* held : point.held) {
            if (id == held) return true;
        }
        return false;
    };
    const Json::Value& table = command.tables().table("task");
    for (Json::Value earlier = table[*point.held.begin()]["after"]; earlier.isString();
         earlier = table[earlier.asString()]["after"]) {
        tasks.finish(earlier.asString());
    }
    for (const std::string& id : table.getMemberNames()) {
        const Json::Value& task = table[id];
        if (!task["lostTo"].asString().empty() && !isHeld(id) &&
            state["finishedTasks"].isMember(task["after"].asString()))
            tasks.finish(id);
    }
    Json::Value& passed = Ledger::lasting(command)["mission"];
    for (const std::string& id : state["finishedTasks"].getMemberNames()) {
        const Json::Value& task = table[id];
        if (task["targetType"] == "quest_type_01") {
            passed[task["targetId"].asString()] = object({{"mID", task["targetId"]}, {"star", 3}});
        }
    }
    for (const char* id : point.held) tasks.give(id);
    state["tasks"][*std::prev(point.held.end())] = point.process;
    settings["newbieStep"] = std::to_string(point.savedStep);
}

}  // namespace server
