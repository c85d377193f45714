// Puts a role where the tutorial would have left it at a step, so that a test can take the story up there.
// Journeys chain these points: each leaves the role as the segment before it would.
#pragma once

#include <initializer_list>
#include <string>

#include "server/Command.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Document.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Tasks.h"
#include "server/model/Treasures.h"
#include "server/model/Wallet.h"

namespace server {

/// The step saved once the bag's lesson has put the kit's equipment on.
constexpr int kStepDressed = 105;
constexpr std::size_t kCrewOfTheFormationLesson = 3;
constexpr char kBenchedHero[] = "hero_sword_1";
constexpr char kSecondSeaLesson[] = "quest_lv_01";
constexpr char kSecondSea[] = "haiyu02";
constexpr char kCannonLesson[] = "quest_yd_10";
constexpr char kLessonCannon[] = "shipeq_cannon_02";
/// Where the cannon's lesson mounts it, and the fitting-out upgrades it.
constexpr int kLessonGunMount = 7;

struct StoryPoint {
    int savedStep;
    /// The guide tasks held there, the one whose lesson runs first.
    std::initializer_list<const char*> held;
    /// Of the last of `held`.
    int process = 0;
    /// At least; the finished tasks' experience may have lifted the captain higher.
    int level = 1;
};

/// Finishes the guide tasks before the held ones, as their rewards would: with the client settings that they
/// raise, the missions that they had won, the oceans that they opened, the tasks that a defeat on the way
/// brought, and the tutorial's purse with their rewards in it.
inline void putAt(Command& command, const StoryPoint& point) {
    Json::Value& state = command.state();
    state["tasks"] = Json::Value(Json::objectValue);
    state["finishedTasks"] = Json::Value(Json::objectValue);
    Json::Value& settings = Ledger::lasting(command)["clientSet"];
    settings = command.tables().record("role_start", "tutorial")["lasting"]["clientSet"];
    state["level"] = 1;
    state["exp"] = 0;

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
    Json::Value& oceans = Ledger::lasting(command)["bestOcean"];
    for (const std::string& id : state["finishedTasks"].getMemberNames()) {
        const Json::Value& task = table[id];
        if (task["targetType"] == "quest_type_01") {
            passed[task["targetId"].asString()] = object({{"mID", task["targetId"]}, {"star", 3}});
        }
        if (const std::string ocean = task["ocean"].asString(); !ocean.empty() && !contains(oceans, ocean))
            oceans.append(ocean);
    }
    for (const char* id : point.held) tasks.give(id);
    state["tasks"][*std::prev(point.held.end())] = point.process;

    const Json::Value& kit = command.tables().record("role_start", "tutorial");
    Reward earned{
        .silver = kit["coin"].asInt(), .gold = kit["money"].asInt(), .prestige = kit["prestige"].asInt()};
    for (const std::string& id : state["finishedTasks"].getMemberNames()) {
        earned.silver += table[id]["coin"].asInt();
        earned.gold += table[id]["money"].asInt();
        earned.prestige += table[id]["renown"].asInt();
        earned.exp += table[id]["exp"].asInt();
    }
    Wallet wallet(command);
    wallet.set(Currency::Silver, earned.silver);
    wallet.set(Currency::Gold, earned.gold);
    wallet.set(Currency::Prestige, earned.prestige);
    Captain(command).gainExp(earned.exp);
    Formation(command).gainExp(earned.exp);
    if (Captain(command).level() < point.level) state["level"] = point.level;

    // The wrecks of the second sea gave up a piece of its treasure.
    if (state["finishedTasks"].isMember(kSecondSeaLesson)) {
        const std::string set = command.tables().record("ocean_picture", kSecondSea)["treasure"].asString();
        Treasures(command).addPiece(
            set, command.tables().record("treasure", set)["extra"].getMemberNames().front());
    }

    // The cannon that its lesson bought stands on the ship in use.
    if (state["finishedTasks"].isMember(kCannonLesson)) {
        Ship ship = *Fleet(command).inUse();
        if (!ship.equipment(kLessonGunMount))
            ship.mount(kLessonGunMount, Item::create(command, kLessonCannon));
    }

    // The hero of the pub's senior lesson waits on the bench for the formation's lesson.
    if (state["finishedTasks"].isMember("quest_yd_06") &&
        Crew(command).all().size() < kCrewOfTheFormationLesson)
        Crew(command).recruit(Teammate::roll(command, kBenchedHero));

    if (point.savedStep < kStepDressed && !state["finishedTasks"].isMember("quest_yd_04")) return;
    Bag bag(command);
    Formation::Place first = Formation(command).members().front();
    for (const Item& item : bag.items()) {
        const int occupation = item.config()["occ"].asInt();
        if (!item.isEquipment() || first.teammate.equipment(item.type()) ||
            (occupation != 0 && occupation != first.teammate.occupation()) ||
            item.config()["level"].asInt() > first.teammate.level)
            continue;
        first.teammate.wear(bag.remove(item.toJson()["pos"].asInt()));
    }
    settings["newbieStep"] = std::to_string(point.savedStep);
}

}  // namespace server
