// Washing a teammate's cultivated hit points, strength and defence. A wash only offers new values; the role
// keeps the last offer until the player accepts it, and a new wash replaces it.
#include <algorithm>

#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

enum WashKind { kWithGold = 0, kWithStones = 1 };

constexpr char kCultureStone[] = "PYS";
constexpr int kStonesPerWash = 5;

/// A wash moves each value by up to a twentieth of its limit, at least by one. Gold makes a fall less
/// likely: a stone wash may lose half as much as it can gain, a gold wash a quarter.
constexpr int kSwingDivisor = 20;
constexpr int kStoneFallDivisor = 2;
constexpr int kGoldFallDivisor = 4;

struct Offer {
    int hp;
    int str;
    int def;
};

/// A cultivated value changed by `change`, from none to `limit`; worked out in 64 bits, as the stored value
/// and the change can each be as large as an int.
int changedWithin(int value, int change, int limit) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + change, 0, limit));
}

int rollChange(Command& command, int value, int limit, int fallDivisor) {
    const int swing = std::max(1, limit / kSwingDivisor);
    return changedWithin(value, command.random().between(-swing / fallDivisor, swing), limit) - value;
}

Json::Value& pendingOffer(Command& command) {
    return command.state()["washOffer"];
}

void payForWash(Command& command, WashKind kind, const Teammate& teammate) {
    if (kind == kWithGold) {
        Wallet(command).charge(Currency::Gold, teammate.toJson()["washMoney"].asInt());
        return;
    }
    const Item stones = Bag(command).take(kCultureStone, kStonesPerWash);
    command.reply()["stoneLst"].append(object({{"pos", stones.pos}, {"count", stones.count}}));
}

void washQuality(Command& command) {
    const auto kind = static_cast<WashKind>(command.params().integer("type", kWithGold, kWithStones));
    const Teammate teammate = Crew(command).get(command.params().text("pID"));
    const Attributes limit = teammate.cultivationLimit();
    require(teammate.cultivatedHp != limit.hp || teammate.cultivatedStr != limit.str ||
                teammate.cultivatedDef != limit.def,
            "every value is at its limit");

    payForWash(command, kind, teammate);
    const int fallDivisor = kind == kWithGold ? kGoldFallDivisor : kStoneFallDivisor;
    const Offer offer{rollChange(command, teammate.cultivatedHp, limit.hp, fallDivisor),
                      rollChange(command, teammate.cultivatedStr, limit.str, fallDivisor),
                      rollChange(command, teammate.cultivatedDef, limit.def, fallDivisor)};
    pendingOffer(command) =
        object({{"pID", teammate.id()}, {"hpAdd", offer.hp}, {"strAdd", offer.str}, {"defAdd", offer.def}});
    merge(command.reply(), object({{"hpAdd", offer.hp}, {"strAdd", offer.str}, {"defAdd", offer.def}}));
    reportDeed(command, Deed::Cultivate);
}

/// Accepts the last offer for the teammate that it was made for.
void washConfir(Command& command) {
    Json::Value& offer = pendingOffer(command);
    require(offer.isObject(), "no wash is waiting to be accepted");
    Teammate teammate = Crew(command).get(offer["pID"].asString());
    const Attributes limit = teammate.cultivationLimit();
    teammate.cultivatedHp = changedWithin(teammate.cultivatedHp, offer["hpAdd"].asInt(), limit.hp);
    teammate.cultivatedStr = changedWithin(teammate.cultivatedStr, offer["strAdd"].asInt(), limit.str);
    teammate.cultivatedDef = changedWithin(teammate.cultivatedDef, offer["defAdd"].asInt(), limit.def);
    command.state().removeMember("washOffer");

    merge(command.reply(), teammate.toJson());
    command.reply()["roleFightValue"] = Captain(command).fightValue();
}

/// One of the ready role's heroes has cultivated everything there is at its level.
void readyCultivation(Command& command) {
    if (auto teammate = Crew(command).findKind("hero_rogue_2")) {
        const Attributes limit = teammate->cultivationLimit();
        teammate->cultivatedHp = limit.hp;
        teammate->cultivatedStr = limit.str;
        teammate->cultivatedDef = limit.def;
    }
}

const Commands kCommands{{"washQuality", washQuality}, {"washConfir", washConfir}};
const Hook kReady{Moment::RoleMadeReady, readyCultivation};

}  // namespace
}  // namespace server
