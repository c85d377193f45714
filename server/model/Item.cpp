/*
 * Works out an item's id, prices and values from its "resID", its level and the tables. Only what
 * differs between two items of a kind is stored; the rest is looked up in item_config at each
 * call. Equipment reads its values from a row for its level, whereas ship equipment scales a
 * configured bonus. toJson brings these together for the client, showing upgradable items at their
 * present level and the next.
 */
#include "server/model/Item.h"

#include "server/StoredNumbers.h"
#include "server/model/Document.h"

namespace server {
namespace {

constexpr double kShipEquipmentGainPerLevel = 0.25;
constexpr int kEffectPerLevel = 2;
constexpr int kShipUpgradePrice = 500;
constexpr int kLevelsPerExtraCopy = 3;

/// The kinds by which "values" names the attributes of ship equipment, from 1.
constexpr int Attributes::*kShipValueKinds[] = {&Attributes::str,      &Attributes::def,   &Attributes::hp,
                                                &Attributes::accurate, &Attributes::dodge, &Attributes::crit};

}  // namespace

Item Item::create(Command& command, const std::string& resId, int count, int upLevel) {
    Item item(command.tables(), resId);
    item.count = count;
    item.upLevel = upLevel;
    // The type is known only once the item can read its configuration, so the id is given after
    // construction. Other goods use up no new id.
    if (item.isEquipment()) item.m_ownId = newId(command);
    return item;
}

Item Item::load(const Tables& tables, const Json::Value& stored) {
    Item item(tables, stored["resID"].asString());
    item.m_ownId = stored["id"].asString();
    item.pos = stored["pos"].asInt();
    item.count = stored["count"].asInt();
    item.upLevel = stored["upLevel"].asInt();
    return item;
}

Json::Value Item::store() const {
    return object(
        {{"resID", m_resId}, {"id", m_ownId}, {"pos", pos}, {"count", count}, {"upLevel", upLevel}});
}

std::string Item::id() const {
    if (!m_ownId.empty()) return m_ownId;
    // With the level in the id, copies at different levels do not share a stack: "sail" at level 2
    // becomes "sail_2", apart from "sail_0".
    return isShipEquipment() ? m_resId + "_" + std::to_string(upLevel) : m_resId;
}

bool Item::isShipEquipment() const {
    const ItemType kind = type();
    // Instruments are numbered apart from the run of sail to figurehead and need a test of their
    // own.
    return (kind >= ItemType::Sail && kind <= ItemType::Figurehead) || kind == ItemType::Instrument;
}

int Item::upgradePrice() const {
    if (isEquipment()) return valuesAt(upLevel)["coin"].asInt();
    // At level 2 and quality 3 this is 500 * 3 * 3 = 4500. The 64-bit one widens the sum and the
    // products before they are brought back to an int.
    return saturated(kShipUpgradePrice * (upLevel + std::int64_t{1}) * quality());
}

int Item::upgradeCopies() const {
    // Whole division: levels 0 to 2 take one copy, 3 to 5 take two, and 6 takes three.
    return 1 + upLevel / kLevelsPerExtraCopy;
}

Json::Value Item::toJson() const {
    Json::Value json = object({{"type", config()["type"]},
                               {"resID", m_resId},
                               {"itemID", id()},
                               {"pos", pos},
                               {"count", count},
                               {"quality", quality()}});
    if (isEquipment()) {
        const Attributes now = attributes();
        // The value table is read for the next level as well, so it needs a row one above the
        // level of any piece that is shown.
        const Attributes next = attributesAt(saturated(upLevel + std::int64_t{1}));
        merge(json, object({{"upLevel", upLevel},
                            {"upCoin", upgradePrice()},
                            {"str", now.str},
                            {"nStr", next.str},
                            {"sStr", now.sStr},
                            {"nSStr", next.sStr},
                            {"def", now.def},
                            {"nDef", next.def},
                            {"sDef", now.sDef},
                            {"nSDef", next.sDef},
                            {"hp", now.hp},
                            {"nHp", next.hp}}));
    } else if (isShipEquipment()) {
        merge(json, object({{"upLevel", upLevel},
                            {"upCoin", upgradePrice()},
                            {"upNeed", upgradeCopies()},
                            {"values", shipValuesAt(upLevel)},
                            {"nValues", shipValuesAt(saturated(upLevel + std::int64_t{1}))}}));
    } else if (type() == ItemType::ForgePlan) {
        // The forge reads these from the plan itself.
        for (const char* key : {"equipID", "equipname", "equiplevel", "materialID1"})
            json[key] = config()[key];
    }
    return json;
}

Attributes Item::attributesAt(int level) const {
    // Level 0 leaves the bonus as configured, and level 2 multiplies it by 1 + 0.25 * 2 = 1.5.
    if (!isEquipment())
        return Attributes::from(config()["bonus"]).grown(1 + kShipEquipmentGainPerLevel * level);
    return Attributes::from(valuesAt(level));
}

const Json::Value& Item::valuesAt(int level) const {
    // The configured "strlevel" and the upgrades count on one scale. Type 2 with "strlevel" 10 at
    // level 3 reads "eValue_2_13", the same row as a piece of "strlevel" 13 without upgrades.
    const std::string key = "eValue_" + config()["type"].asString() + "_" +
                            std::to_string(config()["strlevel"].asInt() + std::int64_t{level});
    return m_tables->record(type() == ItemType::Weapon ? "weapon_value" : "armor_value", key);
}

int Item::effectAt(int level) const {
    // An "effect" of 10 at level 3 gives 10 + 2 * 3 = 16.
    return saturated(config()["effect"].asInt() + std::int64_t{kEffectPerLevel} * level);
}

Json::Value Item::shipValuesAt(int level) const {
    // The screens show a figurehead's first value as the strength of its skill.
    const Attributes values =
        type() == ItemType::Figurehead ? Attributes{.str = effectAt(level)} : attributesAt(level);
    Json::Value list(Json::arrayValue);
    int kind = 1;
    // The kind is counted on for values of zero too, which are left out of the list, so each
    // number keeps its attribute. With only def at 5, the list holds a single entry of type 2.
    for (const auto member : kShipValueKinds) {
        if (values.*member != 0) list.append(object({{"type", kind}, {"value", values.*member}}));
        ++kind;
    }
    return list;
}

}  // namespace server
