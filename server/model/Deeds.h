// What a player has just done. A rule reports its deed once; tasks, and whatever else counts deeds, listen.
#pragma once

#include <string>

#include "server/Command.h"

namespace server {

/// The numbers below 100 are those of the tasks' "targetType" ("quest_type_01"). The comments name the
/// target.
enum class Deed {
    WinMission = 1,     ///< The mission.
    DefeatMonster = 2,  ///< The land monster.
    CollectItem = 3,    ///< The item; reported by `Bag::add`.
    RobTreasure = 4,
    ChangeFormation = 5,
    Strengthen = 6,
    Recruit = 8,
    SailStep = 9,       ///< The ocean.
    FinishVoyage = 10,  ///< The ocean.
    FitShip = 11,
    BindAccount = 12,
    UseFortuneCat = 13,
    SinkSeaMonster = 14,  ///< The sea monster.
    WinArenaFight = 15,
    RaiseSkill = 16,
    Cultivate = 17,
    TrainTeammate = 18,
    TrainShip = 19,
    CompleteBounty = 20,
    AskFriend = 21,

    ReachLevel = 100,  ///< The level; reported by `Captain::gainExp`.
    FightInArena,
    RefreshPub,
    SignIn,
};

struct DeedReport {
    Deed deed;
    std::string target;
    int count;
};

void reportDeed(Command& command, Deed deed, const std::string& target = "", int count = 1);

/// Registers a function that hears of every deed: `const DeedListener kCounter{countDeed};`
struct DeedListener {
    using Function = void (*)(Command&, const DeedReport&);
    explicit DeedListener(Function listener);
};

}  // namespace server
