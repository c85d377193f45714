// Advancing a teammate's fighting or sailing skill with scrolls, and gold for the scrolls that are missing.
#include <algorithm>

#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

enum SkillKind { kFighting = 0, kSailing = 1 };

/// What the next level of a skill asks for: "level", "num" and the scroll of each occupation by its number.
const Json::Value& nextLevelNeeds(Command& command, SkillKind kind, int nextLevel) {
    return command.tables().record(kind == kFighting ? "skill_adv_config" : "sub_skill_adv_config",
                                   nextLevel);
}

void stuntUpgrade(Command& command) {
    const auto kind = static_cast<SkillKind>(command.params().integer("type", kFighting, kSailing));
    Teammate teammate = Crew(command).get(command.params().text("pID"));
    Field<int> skillLevel = kind == kFighting ? teammate.stuntLevel : teammate.sailingSkillLevel;

    const int most = command.tables().record("quality", teammate.quality())["sLMax"].asInt();
    require(skillLevel < most, "the skill is at its highest level");
    const Json::Value& needs = nextLevelNeeds(command, kind, skillLevel + 1);
    require(teammate.level >= needs["level"].asInt(), "the teammate's level is too low");

    const int job = kind == kFighting ? teammate.occupation() : teammate.subOccupation.get();
    const std::string scroll = needs[std::to_string(job)].asString();
    const int needed = needs["num"].asInt();
    Bag bag(command);
    const int spent = std::max(0, std::min(needed, bag.count(scroll)));
    const int missing = needed - spent;
    Wallet(command).charge(
        Currency::Gold,
        std::int64_t{missing} * command.tables().record("item_config", scroll)["money"].asInt());

    Json::Value spendItemList(Json::arrayValue);
    if (spent > 0) {
        const Item stack = bag.take(scroll, spent);
        spendItemList.append(object({{"pos", stack.pos}, {"count", stack.count}}));
    }
    skillLevel += 1;
    reportDeed(command, Deed::RaiseSkill);

    Json::Value& reply = command.reply();
    const Json::Value now = teammate.toJson();
    for (const char* key : {"stL", "aStL", "upsStr", "nUpsStr", "aStV", "aStNV", "sStr", "fValue"}) {
        reply[key] = now[key];
    }
    reply["spendItemList"] = spendItemList;
    reply["roleFightValue"] = Captain(command).fightValue();
    if (const auto ship = Fleet(command).findSailor(teammate.id())) reply["ship"] = ship->toJson();
}

/// The ready role's crew shows every state of the skills screen: a skill at its highest level, one whose next
/// level needs more than the teammate's, one that lacks a scroll, and a sailing skill that can rise at once.
void readySkills(Command& command) {
    struct Skills {
        const char* kind;
        int stunt;
        int sailing;
    };
    constexpr Skills kReadySkills[] = {{"hero_rogue_2", 7, 1}, {"hero_sword_3", 8, 3}, {"hero_gun_1", 4, 2}};
    for (const Skills& skills : kReadySkills) {
        if (auto teammate = Crew(command).findKind(skills.kind)) {
            teammate->stuntLevel = skills.stunt;
            teammate->sailingSkillLevel = skills.sailing;
        }
    }
}

const Commands kCommands{{"stuntUpgrade", stuntUpgrade}};
const Hook kReady{Moment::RoleMadeReady, readySkills};

}  // namespace
}  // namespace server
