// Friends and their harbours: visits, wishes at the pool, the flying box, the raiders and the world's news.
#include <algorithm>

#include "server/Names.h"
#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/Utf8.h"
#include "server/battle/Boarding.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Training.h"
#include "server/model/Wallet.h"
#include "server/model/WorldChannel.h"

namespace server {
namespace {

constexpr int kNotAFriend = 9;
constexpr int kFullPool = 5;
constexpr int kReadyRoleFriends = 6;

// Silver for each level of the role.
constexpr int kBoxSilver = 20;
constexpr int kRaiderSilver = 40;
constexpr int kHarvestSilver = 150;

enum PrayerFail { kPrayedAlready = 1, kPoolIsFull = 2 };
enum ExpelFail { kNoTriesLeft = 1, kRaidersGone = 2 };

bool isOwn(Command& command, const Role& host) {
    return &host == &command.role();
}

/// The role whose harbour a request is about: the sender or a friend. One who has gone, or whose record
/// cannot be read and who has left the lists, is refused alike, as no friend's harbour.
Role& hostOf(Command& command) {
    const std::string& rid = command.params().text("friendRid");
    if (rid == command.role().id) return command.role();
    Role* host = Friends(command).has(rid) ? shownRole(command, rid) : nullptr;
    require(host != nullptr, "the harbour is not a friend's");
    return *host;
}

bool doneToday(Command& command, const char* list, const Role& host) {
    return contains(Ledger::today(command)[list], host.id);
}

/// False when it has been done in that harbour already.
bool doOnceToday(Command& command, const char* list, const Role& host) {
    if (doneToday(command, list, host)) return false;
    Ledger::today(command)[list].append(host.id);
    return true;
}

void growCloser(Command& command, Role& host, int amount) {
    Friends friends(command);
    friends.addIntimacy(host, amount);
    const int intimacy = friends.intimacy(host.id);
    merge(command.reply(), object({{"addIntimacy", amount},
                                   {"intimacy", intimacy},
                                   {"relation", relationAt(command.tables(), intimacy)}}));
}

void earnSilver(Command& command, int perLevel) {
    const int silver = saturated(std::int64_t{perLevel} * command.role().level());
    Wallet(command).grant(Currency::Silver, silver);
    command.reply()["earnCoin"] = silver;
}

// The world channel

/// Lines of a name and a sentence, texts that the channel can send as they stand, no longer than a name and
/// a line can be: every login sends the last of them.
void checkWorldLines(const Json::Value& lines, Realm&, const Tables&) {
    require(lines.isArray(), "the lines are no list");
    for (const Json::Value& line : lines) {
        require(line.isObject(), "a line is no object");
        for (const auto& [key, most] :
             {std::pair{"name", names::kLongestName}, {"sentence", names::kLongestLine}}) {
            const Json::Value& text = line[key];
            require(text.isString() && decodeUtf8(text.asString()),
                    std::string("a line's ") + key + " is no text");
            require(names::columns(text.asString()) <= most, std::string("a line's ") + key + " is too long");
        }
    }
}

void openWorldChannel(Command& command) {
    command.realm().shared("worldChat") = command.tables().table("world_chat");
}

void communicate(Command& command) {
    sendWorldLines(command, command.state()["worldLinesRead"].asInt64());
}

// Friends

void sendCompany(Command& command) {
    Friends(command).send();
    sendWorldLines(command, 0);
}

void openInteractModel(Command& command) {
    sendCompany(command);
    Ledger::today(command).send({"prayer", "canPrayer", "isHarvest"});
    command.reply()["haveBox"] = !doneToday(command, "boxHomes", command.role());
}

void befriendReadyRole(Command& command) {
    constexpr int kIntimacyStep = 35;
    std::vector<Role*> seeded = command.realm().seededRoles();
    std::erase_if(seeded, [&](const Role* role) { return isDamaged(command, role->id); });
    for (int i = 0; i < std::min<int>(kReadyRoleFriends, std::ssize(seeded)); ++i) {
        Friends(command).addIntimacy(*seeded[i], i * kIntimacyStep);
    }
}

void partFromAll(Command& command) {
    Friends(command).partFromAll();
}

// Visits

void visitFriend(Command& command) {
    // A friend whose record cannot be read has left the list, which the client then shows again.
    const std::string& friendRid = command.params().text("friendRid");
    if (!Friends(command).has(friendRid) || !shownRole(command, friendRid)) decline("findFail", kNotAFriend);
    Role& host = hostOf(command);
    describeHost(command, host);
    growCloser(command, host, doOnceToday(command, "visitedHomes", host) ? 1 : 0);
    merge(command.reply(), object({{"canPrayer", !doneToday(command, "prayedHomes", host)},
                                   {"haveBox", !doneToday(command, "boxHomes", host)},
                                   {"fKeltraLCount", Ledger::today(command)["keltraLCount"]}}));
}

/// The first normal mission that the role has not passed yet, or the last one when it has passed them all.
std::string currentMission(Command& command) {
    const Json::Value& passed = Ledger::lasting(command)["mission"];
    std::string last;
    for (const Json::Value& stage : command.tables().table("mission")) {
        for (const Json::Value& mission : stage["missions"]) {
            last = mission["resID"].asString();
            if (!passed.isMember(last)) return last;
        }
    }
    return last;
}

/// The arena asks this about strangers too. Beside the visit's view it has what the player card shows.
void getFriendInfo(Command& command) {
    Role& host = roleShownToOthers(command, command.params().text("friendID"));
    describeHost(command, host);
    Command theirs = command.as(host);
    Json::Value team(Json::arrayValue);
    for (const Teammate& each : Crew(theirs).all()) {
        if (each.inTeam.get()) team.append(each.toJson());
    }
    Ledger lasting = Ledger::lasting(theirs);
    const Json::Value& sets = lasting["treasureSet"];
    const auto complete =
        std::ranges::count_if(sets, [](const Json::Value& set) { return set["complete"] != 0; });
    merge(command.reply(), object({{"pList", team},
                                   {"mission", currentMission(theirs)},
                                   {"shipCount", static_cast<int>(Fleet(theirs).all().size())},
                                   {"trCount", static_cast<int>(complete)},
                                   {"winTimes", lasting["winTimes"]},
                                   {"loseTimes", lasting["loseTimes"]},
                                   {"friendCount", static_cast<int>(theirs.state()["friends"].size())},
                                   {"friendMaxCount", lasting["friendMaxCount"]}}));
}

/// A seeded character returns the favour, so that a pool can be filled without other players.
void prayer(Command& command) {
    Role& host = hostOf(command);
    Command theirs = command.as(host);
    Field<int> marks = Ledger::today(theirs).number("prayer");
    if (!doOnceToday(command, "prayedHomes", host)) decline("fail", kPrayedAlready);
    if (marks >= kFullPool) decline("fail", kPoolIsFull);
    marks += 1;

    Ledger today = Ledger::today(command);
    if (isOwn(command, host)) {
        today["canPrayer"] = 0;
    } else {
        growCloser(command, host, 2);
        if (host.isSeeded())
            today["prayer"] =
                saturated(std::min<std::int64_t>(kFullPool, today.number("prayer") + std::int64_t{1}));
    }
    merge(command.reply(), object({{"rid", host.id}, {"prayer", marks}, {"canPrayer", 0}}));
}

void prayerHarvest(Command& command) {
    Ledger today = Ledger::today(command);
    require(today.number("prayer") >= kFullPool && today.number("isHarvest") == 0,
            "there is nothing to harvest");
    today["isHarvest"] = 1;
    command.reply()["rewardList"] = grant(command, {.items = {{"BJ_power"}}}).byKind;
    earnSilver(command, kHarvestSilver);
}

void visitBox(Command& command) {
    if (!doOnceToday(command, "boxHomes", hostOf(command))) decline("fail", 1);
    earnSilver(command, kBoxSilver);
}

/// They come in a larger ship for every ten levels.
bool fightOffRaiders(Command& command) {
    constexpr int kLargestShip = 5;
    const int level = command.role().level();
    const std::string ship = "sea_raider" + std::to_string(std::min(kLargestShip, 1 + level / 10));
    if (!fightRaiders(command, ship, level)) return false;
    earnSilver(command, kRaiderSilver);
    command.reply()["fightCoin"] = command.reply()["earnCoin"];
    return true;
}

void expelKeltra(Command& command) {
    Role& host = hostOf(command);
    Command theirs = command.as(host);
    Ledger today = Ledger::today(command);
    bool won = false;
    if (!hasRaiders(theirs)) {
        command.reply()["expelFail"] = kRaidersGone;
    } else if (today.number("keltraLCount") == 0) {
        command.reply()["expelFail"] = kNoTriesLeft;
    } else {
        today.spend("keltraLCount");
        won = fightOffRaiders(command);
        if (won) Ledger::today(theirs)["haveKeltra"] = 0;
    }
    today.send({"haveKeltra", "keltraLCount"});
    if (isOwn(command, host)) return;
    growCloser(command, host, won ? 3 : 0);
    merge(command.reply(),
          object({{"fHaveKeltra", hasRaiders(theirs)}, {"fKeltraLCount", today["keltraLCount"]}}));
}

const Commands kCommands{{"openInteractModel", openInteractModel},
                         {"visitFriend", visitFriend},
                         {"getFriendInfo", getFriendInfo},
                         {"communicate", communicate},
                         {"prayer", prayer},
                         {"prayerHarvest", prayerHarvest},
                         {"visitBox", visitBox},
                         {"expelKeltra", expelKeltra}};
const Hook kWorldChannel{Moment::RealmOpened, openWorldChannel};
const SharedDocument kWorldLines{"worldChat", checkWorldLines};
const Hook kReadyFriends{Moment::RoleMadeReady, befriendReadyRole};
const Hook kLogin{Moment::Login, sendCompany};
const Hook kFarewell{Moment::RoleDeleted, partFromAll};

}  // namespace
}  // namespace server
