// The pub: three candidates on offer, fresh offers for coupons or gold, and recruiting for silver or
// prestige. A hero who is aboard already sends a soul instead.
#include <algorithm>

#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

enum PubInfoType { kFetch = 0, kRefresh = 1, kSeniorRefresh = 2 };

/// What a coupon that the player lacks costs instead, in gold.
constexpr int kGoldPerMissingCoupon = 5;
constexpr int kFastRefreshGold = 7200;
/// The chance, in a hundred, that a place on the offer goes to a hero.
constexpr int kHeroChance = 5;
constexpr int kSeniorHeroChance = 30;
/// Of those heroes, the share of the finer letter.
constexpr int kLegendChance = 20;

constexpr char kCoupon[] = "JJ";
constexpr char kSeniorCoupon[] = "GJJJ";
/// The tutorial's lesson of the senior refresh, which must bring a hero.
constexpr char kHeroLesson[] = "quest_yd_06";
/// The quality of the heroes whom that lesson offers.
constexpr int kLessonHeroQuality = 3;

/// The bands of player levels by which wine_refresh is keyed; beyond the last the key is empty.
constexpr int kBandTops[] = {25, 45, 60, 80};

std::string priceBand(int level) {
    for (int band = 0; band < std::ssize(kBandTops); ++band) {
        if (level < kBandTops[band]) return std::to_string(band + 1);
    }
    return "";
}

Json::Value& offers(Command& command) {
    Json::Value& pub = command.state()["pub"];
    if (!pub.isMember("offers")) pub["offers"] = Json::Value(Json::arrayValue);
    return pub["offers"];
}

std::vector<std::string> kinds(Command& command, bool heroes, const std::string& letter = "") {
    const Json::Value& adventurers = command.tables().table("player");
    std::vector<std::string> found;
    for (const std::string& kind : adventurers.getMemberNames()) {
        const Json::Value& quality = adventurers[kind]["quality"];
        if (heroes != quality.isString()) continue;
        if (heroes && !letter.empty() && quality.asString() != letter) continue;
        found.push_back(kind);
    }
    return found;
}

/// The heroes of a letter that the crew lacks.
std::vector<std::string> heroesWanted(Command& command) {
    std::vector<std::string> wanted = kinds(command, true);
    const Crew crew(command);
    std::erase_if(wanted, [&](const std::string& kind) { return crew.findKind(kind).has_value(); });
    return wanted;
}

/// A candidate as the pub keeps it: the document that it joins the crew with, and its price.
Json::Value offerOf(Command& command, int idx, const std::string& kind) {
    Json::Value adventurer = Teammate::roll(command, kind);
    const Json::Value& price = command.tables().record("pub_price", Teammate(command, adventurer).quality());
    return object({{"idx", idx},
                   {"needCoin", price["needCoin"]},
                   {"needPrestige", price["needPrestige"]},
                   {"adventurer", adventurer}});
}

/// Takes the heroes out of `kinds` who sit at another place of the offer than `idx`: a hero is one person,
/// and sits at one table at most.
void dropHeroesOnOffer(Command& command, std::vector<std::string>& kinds, int idx) {
    for (const Json::Value& offer : offers(command)) {
        if (offer["idx"].asInt() != idx) std::erase(kinds, offer["adventurer"]["resID"].asString());
    }
}

/// A place of a hero that is on offer already goes to a common adventurer.
std::string rollKind(Command& command, int idx, int heroChance) {
    if (command.random().percent(heroChance)) {
        const bool legend = command.random().percent(kLegendChance);
        std::vector<std::string> heroes = kinds(command, true, legend ? "A" : "B");
        dropHeroesOnOffer(command, heroes, idx);
        if (!heroes.empty()) return command.random().pick(heroes);
    }
    return command.random().pick(kinds(command, false));
}

void rollOffers(Command& command, int heroChance) {
    Json::Value& list = offers(command) = Json::Value(Json::arrayValue);
    for (int idx = 0; idx < kPubPlaces; ++idx)
        list.append(offerOf(command, idx, rollKind(command, idx, heroChance)));
}

/// An element of "pInfo".
Json::Value describe(Command& command, const Json::Value& offer) {
    Json::Value adventurer = offer["adventurer"];
    Json::Value json = Teammate(command, adventurer).toJson();
    json.removeMember("pID");
    for (const char* key : {"idx", "needCoin", "needPrestige"}) json[key] = offer[key];
    return json;
}

void sendOffers(Command& command) {
    Json::Value& list = command.reply()["pInfo"] = Json::Value(Json::arrayValue);
    for (const Json::Value& offer : offers(command)) list.append(describe(command, offer));
}

/// Takes what the screen asked for: the coupons that a refresh takes, gold for any that are missing, or the
/// band's gold price when there are none.
void payForRefresh(Command& command, bool senior) {
    const Json::Value& band = command.tables().record("wine_refresh", priceBand(Captain(command).level()));
    const int need = band["wineReel"].asInt();
    const char* coupon = senior ? kSeniorCoupon : kCoupon;
    const int held = std::min(Bag(command).count(coupon), need);
    Json::Value& used = command.reply()["useItem"] = Json::Value(Json::arrayValue);
    if (held > 0) used.append(Bag(command).take(coupon, held).toJson());
    const int gold =
        held > 0 ? kGoldPerMissingCoupon * (need - held) : band[senior ? "SeniorCount" : "goleCount"].asInt();
    Wallet(command).charge(Currency::Gold, gold);
}

/// Puts one of these heroes on the offer unless one of them is there already.
void offerOneOf(Command& command, const std::vector<std::string>& wanted) {
    Json::Value& list = offers(command);
    const auto hasWanted = std::ranges::any_of(list, [&](const Json::Value& offer) {
        return std::ranges::find(wanted, offer["adventurer"]["resID"].asString()) != wanted.end();
    });
    if (!hasWanted) {
        const int idx = static_cast<int>(command.random().index(kPubPlaces));
        list[idx] = offerOf(command, idx, command.random().pick(wanted));
    }
}

/// The tutorial points at the first card: it offers a hero of the commonest letter there, whom the prestige
/// of the lessons before pays for.
void offerLessonHero(Command& command) {
    std::vector<std::string> wanted = heroesWanted(command);
    const std::string commonest =
        command.tables().record("quality", std::to_string(kLessonHeroQuality))["name1"].asString();
    std::erase_if(wanted, [&](const std::string& kind) {
        return command.tables().record("player", kind)["quality"] != commonest;
    });
    dropHeroesOnOffer(command, wanted, 0);
    if (wanted.empty()) return;
    offers(command)[0] = offerOf(command, 0, command.random().pick(wanted));
}

/// The first fetch offers common adventurers only, so that a newcomer's first senior refresh finds no hero
/// to lose. The senior refresh of the tutorial's lesson always finds one.
void pubInfo(Command& command) {
    const int type = command.params().integer("type", kFetch, kSeniorRefresh);
    if (type == kFetch) {
        if (offers(command).empty()) rollOffers(command, 0);
    } else {
        payForRefresh(command, type == kSeniorRefresh);
        rollOffers(command, type == kSeniorRefresh ? kSeniorHeroChance : kHeroChance);
        const Tasks tasks(command);
        if (type == kSeniorRefresh && tasks.holds(kHeroLesson) && !tasks.isComplete(kHeroLesson))
            offerLessonHero(command);
        reportDeed(command, Deed::RefreshPub);
    }
    sendOffers(command);
}

/// Rolls senior offers and makes sure that one of them is a hero whom the crew lacks.
void pubRefresh(Command& command) {
    if (!Captain(command).vipPower("faskA")) decline("fail", 1);
    const std::vector<std::string> wanted = heroesWanted(command);
    if (wanted.empty()) decline("noSuperAvail", 1);

    Wallet(command).charge(Currency::Gold, kFastRefreshGold);
    rollOffers(command, kSeniorHeroChance);
    offerOneOf(command, wanted);
    reportDeed(command, Deed::RefreshPub);
    command.reply()["spendMoney"] = kFastRefreshGold;
    command.reply()["useItem"] = Json::Value(Json::arrayValue);
    sendOffers(command);
}

void recruit(Command& command) {
    const int idx = command.params().integer("pIdx", 0, kPubPlaces - 1);
    Json::Value& list = offers(command);
    const auto found =
        std::ranges::find_if(list, [&](const Json::Value& offer) { return offer["idx"] == idx; });
    require(found != list.end(), "nobody sits at that table");
    const Json::Value offer = *found;

    Wallet wallet(command);
    if (offer["needCoin"].asInt() > 0) {
        wallet.charge(Currency::Silver, offer["needCoin"].asInt());
    } else {
        wallet.charge(Currency::Prestige, offer["needPrestige"].asInt());
    }

    Json::Value adventurer = offer["adventurer"];
    Teammate candidate(command, adventurer);
    Crew crew(command);
    command.reply()["pIdx"] = idx;
    if (candidate.isHero() && crew.findKind(candidate.kind())) {
        command.reply()["soul"] = Bag(command).add(candidate.config()["soul"].asString()).front().toJson();
    } else {
        require(!crew.isTeamFull(), "the team is full");
        command.reply()["partner"] = crew.recruit(adventurer).toJson();
        if (candidate.isHero()) command.reply()["pList"] = toJsonArray(crew.all());
        reportDeed(command, Deed::Recruit);
    }

    Json::Value kept(Json::arrayValue);
    for (const Json::Value& each : list) {
        if (each["idx"] != idx) kept.append(each);
    }
    list = kept;
}

/// A hero as the heroes list shows one that the crew lacks: as it would join.
void heroInfo(Command& command) {
    const std::string& kind = command.params().text("resID");
    require(command.tables().record("player", kind).isMember("quality"), "that is no hero");
    Json::Value hero = Teammate::roll(command, kind);
    Json::Value json = Teammate(command, hero).toJson();
    json.removeMember("pID");
    command.reply()["superParter"] = json;
}

/// The ready role's pub and crew show every case at once: a common adventurer for silver, a hero whom the
/// crew lacks for prestige that it has, one whom it has already; and two heroes on the bench of a team with
/// one place left.
constexpr const char* kReadyOffers[] = {"adv_gun_3", "hero_sword_2", "hero_sword_3"};
constexpr const char* kReadyBench[] = {"hero_gun_2", "hero_rogue_1"};

void makeReady(Command& command) {
    Crew crew(command);
    for (const char* kind : kReadyBench) {
        Teammate hero = crew.recruit(Teammate::roll(command, kind));
        hero.level = Captain(command).level();
        crew.bench(hero.id());
    }
    Json::Value& list = offers(command) = Json::Value(Json::arrayValue);
    for (int idx = 0; idx < kPubPlaces; ++idx) list.append(offerOf(command, idx, kReadyOffers[idx]));
}

const Commands kCommands{
    {"pubInfo", pubInfo}, {"pubRefresh", pubRefresh}, {"recruit", recruit}, {"spInfo", heroInfo}};
const Hook kReady{Moment::RoleMadeReady, makeReady};

}  // namespace
}  // namespace server
