// Everything that is bought in the game's shops: the item shop's goods, the VIP and festival gift bags, the
// first-recharge reward, the ship equipment merchant's offers, ship looks, and sold items bought back.
#include <algorithm>

#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kMostGoods = 999;

constexpr char kFirstRechargeBag[] = "LB_first";
constexpr std::string_view kVipBagPrefix = "LB_vip";
/// "isFirst": a first recharge has been credited and its reward waits.
constexpr int kFirstRewardWaiting = 1;
constexpr int kFirstRewardCollected = 2;
/// "giftBagStatus" of a festival bag.
constexpr int kFestivalBagReady = 1;
constexpr int kFestivalBagTaken = 2;

/// How many sold items the shop takes back, newest first; the client keeps as many.
constexpr Json::ArrayIndex kRepurchaseLength = 24;

// The ship equipment merchant
constexpr int kMerchantRefreshSeconds = 2 * 60 * 60;
constexpr int kTopTradeLevel = 5;
/// Prestige spent at the merchant that raises the trade level by one, per level.
constexpr int kTradeVolumePerLevel = 400;
/// What a new role is offered first: the tutorial mounts it on the ship.
constexpr char kFirstOffer[] = "shipeq_cannon_02";
/// The guide task that has the player buy and mount it.
constexpr char kFirstGunTask[] = "quest_yd_10";

void declineUnless(bool condition) {
    if (!condition) decline("fail", 1);
}

/// Puts what was bought into its bag and tells the client the stacks.
void deliver(Command& command, const std::string& resId, int count) {
    command.reply()["goodsList"] = toJsonArray(Bag::holding(command, resId).add(resId, count));
}

/// Goods of shop_config, for silver or gold as item_config prices them.
void buyGoods(Command& command, const std::string& resId, int count) {
    const bool onSale =
        std::ranges::any_of(command.tables().table("shop_config"),
                            [&](const Json::Value& row) { return row["resID"].asString() == resId; });
    require(onSale, "the shop does not sell " + resId);
    const Json::Value& config = command.tables().record("item_config", resId);
    require(config["level"].asInt() <= Captain(command).level(), "the goods are above the role's level");
    Wallet wallet(command);
    if (const int silver = config["coin"].asInt(); silver > 0) {
        wallet.charge(Currency::Silver, std::int64_t{silver} * count);
    } else {
        wallet.charge(Currency::Gold, std::int64_t{config["money"].asInt()} * count);
    }
    deliver(command, resId, count);
}

/// Sold once to a role of the bag's VIP level, for its "money".
void buyVipBag(Command& command, const std::string& bagId) {
    const Json::Value& config = command.tables().record("item_config", bagId);
    Ledger lasting = Ledger::lasting(command);
    Json::Value& bought = lasting["boughtVipBags"];
    require(!contains(bought, bagId), "the bag has been bought already");
    declineUnless(Captain(command).vipLevel() >= config["needVip"].asInt());
    Wallet(command).charge(Currency::Gold, config["money"].asInt());
    bought.append(bagId);
    deliver(command, bagId, 1);
}

/// The first recharge's reward costs nothing, once. The gold of that recharge comes with it.
void collectFirstReward(Command& command) {
    Field<int> isFirst = Ledger::lasting(command).number("isFirst");
    declineUnless(isFirst == kFirstRewardWaiting);
    isFirst = kFirstRewardCollected;
    Json::Value& bonus = command.state()["firstRechargeGold"];
    Wallet(command).grant(Currency::Gold, bonus.asInt());
    command.state().removeMember("firstRechargeGold");
    deliver(command, kFirstRechargeBag, 1);
    Ledger::lasting(command).send({"isFirst"});
}

/// The festival's key for a bag of midAut, or empty.
std::string festivalKeyOf(Command& command, const std::string& bagId) {
    const Json::Value& festival = command.tables().table("midAut");
    for (const std::string& key : festival.getMemberNames()) {
        if (festival[key]["id"].asString() == bagId) return key;
    }
    return {};
}

/// A festival bag is free once its recharge has been reached.
void collectFestivalBag(Command& command, const std::string& key, const std::string& bagId) {
    Json::Value& status = Ledger::lasting(command)["giftBagStatus"];
    declineUnless(status.isObject() && status[key].asInt() == kFestivalBagReady);
    status[key] = kFestivalBagTaken;
    deliver(command, bagId, 1);
}

// The ship equipment merchant keeps its offers in the role's state:
// {"offers": [{shopItemID, resID, sold}], "refreshAt": seconds since the epoch, "volume", "serial"}.

Json::Value& merchant(Command& command) {
    Json::Value& shop = command.state()["shipShop"];
    if (shop.isNull())
        shop = object({{"offers", Json::arrayValue}, {"refreshAt", 0}, {"volume", 0}, {"serial", 0}});
    return shop;
}

int tradeVolumeMax(int tradeLevel) {
    return saturated(std::int64_t{kTradeVolumePerLevel} * tradeLevel);
}

/// The trade level and the open windows grow with the prestige spent.
void addTrade(Command& command, int prestige) {
    Ledger lasting = Ledger::lasting(command);
    Field<int> level = lasting.number("shopTradeLevel");
    Field<int> volume(merchant(command)["volume"]);
    volume += prestige;
    while (level < kTopTradeLevel && volume >= tradeVolumeMax(level)) {
        volume -= tradeVolumeMax(level);
        level += 1;
        Field<int> windows = lasting.number("shopWindowCount");
        windows =
            saturated(std::min<std::int64_t>(windows + std::int64_t{1}, lasting.number("shopWindowLimit")));
    }
}

/// Ship equipment up to the role's level, finer as the trade level rises.
std::vector<std::string> wares(Command& command) {
    const int level = Captain(command).level();
    const int finest = saturated(Ledger::lasting(command).number("shopTradeLevel") + std::int64_t{1});
    std::vector<std::string> wares;
    const Json::Value& items = command.tables().table("item_config");
    for (const std::string& resId : items.getMemberNames()) {
        const Item item = Item::create(command, resId);
        if (item.isShipEquipment() && items[resId]["level"].asInt() <= level && item.quality() <= finest &&
            items[resId]["prestige"].asInt() > 0) {
            wares.push_back(resId);
        }
    }
    return wares;
}

/// The tutorial's gun stays in the first window until the player has it: a new stock of the merchant, fetched
/// or paid for before the lesson, must not take it away.
bool lessonWaitsForFirstGun(Command& command) {
    if (!Tasks(command).holds(kFirstGunTask)) return false;
    const std::vector<Item> held = Bag::holding(command, kFirstOffer).items();
    return std::ranges::none_of(held, [](const Item& item) { return item.resId() == kFirstOffer; });
}

bool offersFirstGun(Command& command, const Json::Value& shop) {
    return shop["serial"].asInt() == 0 || lessonWaitsForFirstGun(command);
}

Json::Value newOffer(Json::Value& shop, const std::string& resId) {
    Field<int> serial(shop["serial"]);
    serial += 1;
    return object({{"shopItemID", "se" + std::to_string(serial.get())}, {"resID", resId}, {"sold", false}});
}

/// A stock fetched before the lesson began can lack the gun: the lesson finds it in the first window all the
/// same.
void putFirstGunFirst(Command& command, Json::Value& shop) {
    Json::Value& offers = shop["offers"];
    if (offers.empty() || offers[0]["resID"] == kFirstOffer || !lessonWaitsForFirstGun(command)) return;
    offers[0] = newOffer(shop, kFirstOffer);
}

void stockMerchant(Command& command) {
    Json::Value& shop = merchant(command);
    const bool gunFirst = offersFirstGun(command, shop);
    const int windows = Ledger::lasting(command).number("shopWindowCount");
    const std::vector<std::string> choice = wares(command);
    Json::Value& offers = shop["offers"] = Json::arrayValue;
    for (int window = 0; window < windows && !choice.empty(); ++window) {
        const std::string resId = gunFirst && window == 0 ? kFirstOffer : command.random().pick(choice);
        offers.append(newOffer(shop, resId));
    }
    shop["refreshAt"] = Json::Int64{command.nowSeconds() + kMerchantRefreshSeconds};
}

void sendMerchant(Command& command) {
    Json::Value& shop = merchant(command);
    Json::Value offers(Json::arrayValue);
    for (const Json::Value& offer : shop["offers"]) {
        Json::Value shown = Item::create(command, offer["resID"].asString()).toJson();
        shown["shopItemID"] = offer["shopItemID"];
        shown["sold"] = offer["sold"];
        offers.append(shown);
    }
    Ledger lasting = Ledger::lasting(command);
    const int level = lasting.number("shopTradeLevel");
    merge(command.reply(), object({{"seInfo", offers},
                                   {"shopWindowCount", lasting.number("shopWindowCount").get()},
                                   {"tradeVolume", shop["volume"]},
                                   {"tradeVolumeMax", tradeVolumeMax(level)},
                                   {"tradeLevel", level},
                                   {"refreshTime", secondsUntil(command, shop["refreshAt"].asInt64())},
                                   {"freeRreshTime", Ledger::today(command).number("ssfreeRefresh").get()}}));
}

/// An offer is bought once, for the prestige of its item.
void buyOffer(Command& command, const std::string& goodsId) {
    const std::string& shopItemId = command.params().text("shopItemID");
    require(command.params().integer("count", 1, 1) == 1, "an offer is one piece");
    Json::Value* found = nullptr;
    for (Json::Value& offer : merchant(command)["offers"]) {
        if (offer["shopItemID"].asString() == shopItemId) found = &offer;
    }
    require(found != nullptr, "the merchant has no offer " + shopItemId);
    Json::Value& offer = *found;
    declineUnless(!offer["sold"].asBool());
    const Item item = Item::create(command, offer["resID"].asString());
    require(item.id() == goodsId, "the offer is not " + goodsId);
    const int price = item.config()["prestige"].asInt();
    Wallet(command).charge(Currency::Prestige, price);
    offer["sold"] = true;
    addTrade(command, price);
    deliver(command, item.resId(), 1);
    command.reply()["shopItemID"] = shopItemId;
}

void shopping(Command& command) {
    const std::string& goodsId = command.params().text("goodsID");
    if (command.params().has("shopItemID")) return buyOffer(command, goodsId);

    const int count = command.params().count("count", kMostGoods);
    if (goodsId == kFirstRechargeBag) return collectFirstReward(command);
    if (goodsId.starts_with(kVipBagPrefix)) return buyVipBag(command, goodsId);
    if (const std::string key = festivalKeyOf(command, goodsId); !key.empty()) {
        return collectFestivalBag(command, key, goodsId);
    }
    buyGoods(command, goodsId, count);
}

/// "type" 0 shows the offers, restocked when the countdown is over; 1 restocks them at once, for a free
/// refresh of the day or for gold.
void shipShopInfo(Command& command) {
    Json::Value& shop = merchant(command);
    if (command.params().integer("type", 0, 1) == 1) {
        Ledger today = Ledger::today(command);
        if (today.number("ssfreeRefresh") > 0) {
            today.spend("ssfreeRefresh");
        } else {
            Wallet(command).charge(Currency::Gold, Ledger::lasting(command).number("shopRefreshMoney"));
        }
        stockMerchant(command);
    } else if (shop["offers"].empty() || secondsUntil(command, shop["refreshAt"].asInt64()) == 0) {
        stockMerchant(command);
    }
    putFirstGunFirst(command, shop);
    sendMerchant(command);
}

/// A look for the VIP levels that allow them, for its gold; a look already worn runs on for longer.
void buyFashion(Command& command) {
    const std::string& lookId = command.params().text("sfID");
    const Json::Value& look = command.tables().record("ship_avatar", lookId);
    const int price = look["price"].asInt();
    require(price > 0, "a ship type's own look is not sold");
    declineUnless(Captain(command).vipPower("ship") != 0);

    Field<std::int64_t> ends = Fleet(command).lookEnds(lookId);
    const std::int64_t from = std::max<std::int64_t>(ends, command.nowSeconds());
    const std::int64_t until = from + std::int64_t{look["days"].asInt()} * kSecondsPerDay;
    // Before it is paid for: a look runs on no later than a record keeps a time.
    require(until <= kLatestTime, "the look runs on as long as it can");
    Wallet(command).charge(Currency::Gold, price);
    ends = until;
    merge(command.reply(), object({{"sfID", lookId}, {"restSec", secondsUntil(command, ends)}}));
}

// Sold items are remembered as they were, newest first, until the next login; "pos" counts from the newest.

Json::Value& soldItems(Command& command) {
    Json::Value& sold = command.state()["soldItems"];
    if (!sold.isArray()) sold = Json::arrayValue;
    return sold;
}

/// Before "sell" empties the cell, keep what was in it.
void rememberSold(Command& command) {
    if (command.params().textOr("id", "") != "sell") return;
    const auto kind = static_cast<BagKind>(command.params().integer("type", ITEM_BAG, SHIP_BAG));
    const Bag bag(command, kind);
    const Item item = bag.at(command.params().index("pos", bag.largestCapacity()));
    Json::Value kept(Json::arrayValue);
    kept.append(item.store());
    for (const Json::Value& older : soldItems(command)) {
        if (kept.size() < kRepurchaseLength) kept.append(older);
    }
    soldItems(command) = kept;
}

void forgetSold(Command& command) {
    command.state().removeMember("soldItems");
}

/// For the silver that selling it earned.
void repurchase(Command& command) {
    Json::Value& sold = soldItems(command);
    const int pos = command.params().integer("pos", 0, static_cast<int>(kRepurchaseLength) - 1);
    require(pos < static_cast<int>(sold.size()), "nothing was sold at that place");
    Item item = Item::load(command.tables(), sold[pos]);
    require(item.id() == command.params().text("itemID"), "the sold item is another");

    Wallet(command).charge(Currency::Silver, std::int64_t{item.config()["sellPrice"].asInt()} * item.count);
    Bag bag = Bag::holding(command, item.resId());
    if (!bag.hasRoomFor(item.resId(), item.count)) decline("kitbagFull", 1);
    Json::Value& stacks = command.reply()["itemList"] = Json::arrayValue;
    stacks.append(bag.put(item).toJson());
    Json::Value rest(Json::arrayValue);
    for (Json::ArrayIndex index = 0; index < sold.size(); ++index) {
        if (static_cast<int>(index) != pos) rest.append(sold[index]);
    }
    sold = rest;
    command.reply()["pos"] = pos;
}

/// The ready role trades at the third level, and has the prestige for some of its offers and not others.
constexpr int kReadyTradeLevel = 3;
constexpr int kReadyPrestige = 700;
constexpr const char* kReadyOffers[] = {"shipeq_head_03", "shipeq_cannon_04", "shipeq_armor_02",
                                        "shipeq_sail_03"};

void readyMerchant(Command& command) {
    Ledger::lasting(command)["shopTradeLevel"] = kReadyTradeLevel;
    Json::Value& shop = merchant(command);
    shop["volume"] = tradeVolumeMax(kReadyTradeLevel) / 2;
    Json::Value& offers = shop["offers"] = Json::arrayValue;
    for (const char* resId : kReadyOffers) {
        Field<int> serial(shop["serial"]);
        serial += 1;
        offers.append(
            object({{"shopItemID", "se" + std::to_string(serial.get())}, {"resID", resId}, {"sold", false}}));
    }
    shop["refreshAt"] = Json::Int64{command.nowSeconds() + kMerchantRefreshSeconds};
    Wallet(command).set(Currency::Prestige, kReadyPrestige);
}

const Commands kCommands{{"shopping", shopping},
                         {"shipShopInfo", shipShopInfo},
                         {"buyFashion", buyFashion},
                         {"repurchase", repurchase}};
const Hook kRememberSold{Moment::BeforeCommand, rememberSold};
const Hook kReadyMerchant{Moment::RoleMadeReady, readyMerchant};
// The client's list of sold items starts empty at every login.
const Hook kForgetSold{Moment::Login, forgetSold};

}  // namespace
}  // namespace server
