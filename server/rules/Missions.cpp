// Missions: fighting them, sweeping the passed ones, and opening the elite ones again.
#include "server/Rules.h"
#include "server/battle/LandBattle.h"
#include "server/model/Captain.h"
#include "server/model/Formation.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

// Charged for each battle, won or lost, and for each sweep.
constexpr int kPowerCost = 5;
constexpr int kMostSweeps = 999;
constexpr int kEliteRefreshPriceStep = 50;
// Drops whose id starts with this are capped at what the tasks still need.
constexpr std::string_view kTaskItemPrefix = "RW_";
/// The closest friend fights beside the crew once a day, from this grade of friendship up, and raises its
/// attack by so much a grade.
constexpr int kLeastSupportingRelation = 2;
// A friend of grade 2 adds 10 percent, one of grade 3 adds 15.
constexpr int kSupportPercentPerRelation = 5;

// The two letters count anywhere in the id, so a normal mission's id must not contain them.
bool isElite(const std::string& id) {
    return id.find("jy") != std::string::npos;
}

/// The passed missions of the kind of `id`.
Json::Value& passedLike(Command& command, const std::string& id) {
    // The two kinds are kept in separate objects keyed by mission id, so progress in one does not
    // open missions in the other.
    return Ledger::lasting(command)[isElite(id) ? "jyMission" : "mission"];
}

/// The requested mission's entry. Refuses one that comes after a mission of its kind that is not yet passed.
const Json::Value& openMission(Command& command) {
    // The table's own order is the order of play: the walk meets the missions before the wanted
    // one first and stops at the first that bars the way.
    const std::string& wanted = command.params().text("mID");
    for (const Json::Value& stage : command.tables().table("mission")) {
        for (const Json::Value& mission : stage["missions"]) {
            const std::string id = mission["resID"].asString();
            if (id == wanted) return mission;
            // A mission of the other kind is skipped here. An unknown id is also stopped at the
            // first unpassed mission of its kind, and gets past the loop only when there is none.
            require(isElite(id) != isElite(wanted) || passedLike(command, id).isMember(id),
                    id + " comes first");
        }
    }
    refuse(protocol::ACK_BAD_PARAMETER, "there is no mission " + wanted);
}

Reward rollReward(Command& command, const Json::Value& mission, int times) {
    Reward reward{.silver = mission["coin"].asInt() * times, .exp = mission["exp"].asInt() * times};
    for (const Json::Value& drop : mission["drops"]) {
        const std::string resId = drop["resID"].asString();
        int count = 0;
        // Each victory rolls for itself, so ten sweeps yield between 0 and 10 of a drop.
        for (int i = 0; i < times; ++i) count += command.random().percent(drop["chance"].asInt());
        if (resId.starts_with(kTaskItemPrefix)) {
            // With three hits and one item still needed, one is handed out; with none needed, the
            // drop is left out of the reward.
            count = std::min(count, Tasks(command).stillNeeded(Deed::CollectItem, resId));
        }
        if (count > 0) reward.addItem(resId, count);
    }
    return reward;
}

void payVictories(Command& command, const Json::Value& mission, int times) {
    // Rolled before the deeds are reported, so the cap on task items reflects the tasks as they
    // stood before these victories.
    const Reward reward = rollReward(command, mission, times);
    reportDeed(command, Deed::WinMission, mission["resID"].asString(), times);
    for (const Json::Value& kind : mission["enemys"]) {
        reportDeed(command, Deed::DefeatMonster, kind["resID"].asString(), kind["num"].asInt() * times);
    }

    Json::Value& reply = command.reply();
    reply["itemRewardList"] = grant(command, reward, WhenBagIsFull::LeaveItems).byKind;
    reply["earnCoin"] = reward.silver;
    reply["partnerRewardList"] = Formation(command).gainExp(reward.exp);
    // Read after the crew has gained its experience, so that the value includes it.
    reply["roleFightValue"] = Captain(command).fightValue();
}

/// The foes of the mission, or, where the tutorial plans a defeat, the same foes grown beyond the crew.
LineUp foesOf(Command& command, const Json::Value& mission) {
    if (!Tasks(command).awaitsDefeat(mission["resID"].asString()))
        return missionLineUp(command.tables(), mission);
    std::vector<std::string> kinds;
    for (const Json::Value& kind : mission["enemys"]) {
        // The line-up takes one entry for each foe, so a kind with a "num" of 3 is listed three
        // times.
        for (int i = 0; i < kind["num"].asInt(); ++i) kinds.push_back(kind["resID"].asString());
    }
    return monsterLineUp(command.tables(), kinds, Captain(command).level() + kOutclassingLevels);
}

/// Raises the crew's attack if the closest friend supports it in this battle, and tells the battle who.
void callFriendSupport(Command& command, const std::string& missionId, LineUp& crew) {
    // A planned defeat leaves before the mark is set, so it does not use up the day's support.
    if (Tasks(command).awaitsDefeat(missionId)) return;
    const Friends friends(command);
    const std::string rid = friends.closest();
    // Without a closest friend the grade is 0, which falls below the least supporting one.
    const int relation = rid.empty() ? 0 : friends.relation(rid);
    Json::Value& supported = Ledger::today(command)["friendSupport"];
    if (relation < kLeastSupportingRelation || supported.asBool()) return;
    // Marked before the battle is fought, so a defeat uses up the support too.
    supported = true;
    const int percent = relation * kSupportPercentPerRelation;
    raiseAttack(crew, percent);
    Role& supporter = command.realm().role(rid);
    // Captain reads the role of its command, so the friend's picture needs a command in the
    // friend's name.
    Command theirs = command.as(supporter);
    merge(command.reply(), object({{"friendName", supporter.name()},
                                   {"friendImg", Captain(theirs).pictureFor(command.role())},
                                   {"relation", relation},
                                   {"supportValue", std::to_string(percent) + "%"}}));
}

void recordVictory(Command& command, const std::string& id, int stars) {
    Json::Value& record = passedLike(command, id)[id];
    // The best result stays: 2 stars after an earlier 3 keep the 3. On a first victory the old
    // count reads as 0.
    record = object({{"mID", id}, {"star", std::max(stars, record["star"].asInt())}});
    // This list bars the mission for the rest of the day, until reJyMission empties it.
    if (isElite(id)) Ledger::today(command)["doneJyList"].append(id);
}

void doMission(Command& command) {
    const Json::Value& mission = openMission(command);
    const std::string id = mission["resID"].asString();
    require(Captain(command).level() >= mission["needLevel"].asInt(), "the level is too low for " + id);
    require(!contains(Ledger::today(command)["doneJyList"], id), id + " has to be refreshed first");
    // Paid once the checks have passed but before the battle, so a defeat costs power as well.
    Wallet(command).charge(Currency::Power, kPowerCost);

    LineUp crew = crewLineUp(command);
    // Has to come before the battle, since it changes the crew that goes into it.
    callFriendSupport(command, id, crew);
    const LandOutcome outcome = fightOnLand(command, crew, foesOf(command, mission));
    // A defeat leaves no record and pays nothing; only the tasks hear of it.
    if (!outcome.won) return Tasks(command).noteDefeat(id);
    recordVictory(command, id, outcome.stars);
    payVictories(command, mission, 1);

    Json::Value& reply = command.reply();
    // Repeats the ids from the list that payVictories has just put in the reply, so it must run
    // after it.
    for (const Json::Value& loot : reply["itemRewardList"]) reply["dropList"].append(loot["resID"]);
}

void sweep(Command& command) {
    if (!Captain(command).vipPower("sweep")) decline("fail", 1);
    const Json::Value& mission = openMission(command);
    // Looks among the normal missions only, which also turns away a passed elite one.
    require(Ledger::lasting(command)["mission"].isMember(mission["resID"].asString()),
            "only a passed, normal mission can be swept");
    const int times = command.params().count("totalTimes", kMostSweeps);
    // Ten sweeps cost 50 power at once. No battle is fought, so the stars stay as they are.
    Wallet(command).charge(Currency::Power, kPowerCost * times);
    payVictories(command, mission, times);
}

void reJyMission(Command& command) {
    Ledger today = Ledger::today(command);
    Field<int> refreshes = today.number("jyReTimes");
    // Compared before counting: an allowance of 2 lets counts of 0 and 1 through and declines at
    // 2.
    if (refreshes >= Captain(command).vipPower("mission")) decline("fail", 1);
    refreshes += 1;
    // The count already includes this refresh, so the day's first costs 50 gold, the second 100
    // and the third 150.
    Wallet(command).charge(Currency::Gold, refreshes * kEliteRefreshPriceStep);
    // One payment reopens all the elite missions won today.
    today["doneJyList"].clear();
    today.send({"jyReTimes"});
}

const Commands kCommands{{"doMission", doMission}, {"sweep", sweep}, {"reJyMission", reJyMission}};

}  // namespace
}  // namespace server
