/*
 * Holds the item type groups as constant sets and answers questions about kinds by looking a type
 * up in them. The groups overlap, so one type can pass several of the tests. The instance members
 * are separate from this: they stay zero or empty until initialize runs with a login reply, while
 * the static functions work without it.
 */
#include "Classes/GlobalData.h"

#include <map>

#include "Classes/res_mgr/Text.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kMissionPowerCost = 5;
constexpr int kAbandonAmount = 100;
constexpr int kRepurchaseLength = 24;
constexpr int kPrayerMaxCount = 5;

const GlobalData::TypeSet kEquipTypes = {ITEM_TYPE_WEAPON, ITEM_TYPE_HEAD_ARMOR, ITEM_TYPE_BODY_ARMOR,
                                         ITEM_TYPE_FOOT_ARMOR};
// The skill scrolls here are also in kStuntReelTypes, and the scrolls, props and gift bags are
// also in kBuyCostMoneyTypes. ITEM_TYPE_STUNT_REEL, for one, is in all three sets, so code that
// branches on kinds must test the narrower one first.
const GlobalData::TypeSet kGoodsTypes = {ITEM_TYPE_GOODS_5,  ITEM_TYPE_GOODS_6,      ITEM_TYPE_STUNT_REEL,
                                         ITEM_TYPE_GOODS_13, ITEM_TYPE_STUNT_REEL_2, ITEM_TYPE_GOODS_15,
                                         ITEM_TYPE_PROP,     ITEM_TYPE_GIFT_BAG};
const GlobalData::TypeSet kForgeReelTypes = {ITEM_TYPE_FORGE_REEL};
const GlobalData::TypeSet kSoulTypes = {ITEM_TYPE_SOUL};
const GlobalData::TypeSet kShipEquipTypes = {ITEM_TYPE_SAIL, ITEM_TYPE_ARMOR_PLATE, ITEM_TYPE_CANNON,
                                             ITEM_TYPE_FIGUREHEAD, ITEM_TYPE_SHIP_EQUIP_5};
const GlobalData::TypeSet kShipHeadTypes = {ITEM_TYPE_FIGUREHEAD};
const GlobalData::TypeSet kComposeReelTypes = {ITEM_TYPE_COMPOSE_REEL};
const GlobalData::TypeSet kStuntReelTypes = {ITEM_TYPE_STUNT_REEL, ITEM_TYPE_STUNT_REEL_2};
const GlobalData::TypeSet kBuyCostMoneyTypes = {ITEM_TYPE_STUNT_REEL, ITEM_TYPE_STUNT_REEL_2, ITEM_TYPE_PROP,
                                                ITEM_TYPE_GIFT_BAG};

using TextKeys = std::map<int, const char*>;
// The text keys do not follow the numbers: 3 maps to item136 and 4 to item135.
const TextKeys kOccupationKeys = {
    {0, "item53"}, {1, "item133"}, {2, "item134"}, {3, "item136"}, {4, "item135"}};
const TextKeys kSubOccupationKeys = {{1, "item272"}, {2, "item266"}, {3, "item265"}, {4, "item269"}};

// Occupation 5 has no key and gives one blank, and so does sub-occupation 0, as that table starts
// at 1.
std::string textOf(const TextKeys& keys, int number) {
    const auto key = keys.find(number);
    return key == keys.end() ? " " : Text::getText(key->second);
}

}  // namespace

// Every member is assigned anew, so a second login leaves nothing of the first. Only the shop
// refresh price comes from the reply.
void GlobalData::initialize(const Json::Value& reply) {
    missionPowerCost = kMissionPowerCost;
    abandonAmount = kAbandonAmount;
    shopRefreshPrice = json::asInt(reply, "shopRefreshMoney");
    repurchaseLength = kRepurchaseLength;
    prayerMaxCount = kPrayerMaxCount;
    // The order of the sets is the order of the tabs.
    shopTabTypes = {kEquipTypes, TypeSet{ITEM_TYPE_PROP}, kStuntReelTypes, TypeSet{ITEM_TYPE_SHIP_AVATAR}};
}

// Returns a copy, as the other set getters do, so a caller may change it without touching the
// constant that isEquip reads.
GlobalData::TypeSet GlobalData::getEquipTypeSet() {
    return kEquipTypes;
}

GlobalData::TypeSet GlobalData::getGoodsTypeSet() {
    return kGoodsTypes;
}

GlobalData::TypeSet GlobalData::getForgeReelTypeSet() {
    return kForgeReelTypes;
}

GlobalData::TypeSet GlobalData::getSoulTypeSet() {
    return kSoulTypes;
}

GlobalData::TypeSet GlobalData::getShipEquipTypeSet() {
    return kShipEquipTypes;
}

GlobalData::TypeSet GlobalData::getShipHeadTypeSet() {
    return kShipHeadTypes;
}

GlobalData::TypeSet GlobalData::getComposeReelTypeSet() {
    return kComposeReelTypes;
}

bool GlobalData::isEquip(ITEM_TYPE type) {
    return kEquipTypes.contains(type);
}

bool GlobalData::isGoods(ITEM_TYPE type) {
    return kGoodsTypes.contains(type);
}

bool GlobalData::isForgeReel(ITEM_TYPE type) {
    return kForgeReelTypes.contains(type);
}

bool GlobalData::isSoul(ITEM_TYPE type) {
    return kSoulTypes.contains(type);
}

bool GlobalData::isShipEquip(ITEM_TYPE type) {
    return kShipEquipTypes.contains(type);
}

bool GlobalData::isShipHead(ITEM_TYPE type) {
    return kShipHeadTypes.contains(type);
}

bool GlobalData::isComposeReel(ITEM_TYPE type) {
    return kComposeReelTypes.contains(type);
}

bool GlobalData::isStuntReel(ITEM_TYPE type) {
    return kStuntReelTypes.contains(type);
}

bool GlobalData::isBuyCostMoney(ITEM_TYPE type) {
    return kBuyCostMoneyTypes.contains(type);
}

std::string GlobalData::getOccStr(int occupation) {
    return textOf(kOccupationKeys, occupation);
}

std::string GlobalData::getSubOccStr(int subOccupation) {
    return textOf(kSubOccupationKeys, subOccupation);
}
