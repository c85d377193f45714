// A stack of goods or one piece of equipment. It is a value: changing it changes no bag until it is put back.
#pragma once

#include <string>

#include "server/Command.h"
#include "server/model/Attributes.h"

namespace server {

/// "type" in item_config.
enum class ItemType {
    Weapon = 1,
    Hat = 2,
    Coat = 3,
    Boots = 4,
    Material = 5,
    TaskItem = 6,
    StuntScroll = 7,
    ForgePlan = 8,
    Sail = 9,
    Plating = 10,
    Cannon = 11,
    Figurehead = 12,
    StuntNotes = 13,
    SailingScroll = 14,
    SailingNotes = 15,
    Prop = 16,
    Primer = 17,
    GiftBag = 18,
    Soul = 19,
    Instrument = 20,
};

class Item {
public:
    /// A new item that lies nowhere yet. An id that item_config lacks refuses the command.
    static Item create(Command& command, const std::string& resId, int count = 1, int upLevel = 0);

    /// To and from the form in which a role's document keeps it.
    static Item load(const Tables& tables, const Json::Value& stored);
    Json::Value store() const;

    const std::string& resId() const { return m_resId; }

    /// "itemID": its own for each piece of equipment, the level after the "resID" for ship equipment, and
    /// else the "resID". Items with the same id share a stack.
    std::string id() const;

    const Json::Value& config() const { return m_tables->record("item_config", m_resId); }
    ItemType type() const { return static_cast<ItemType>(config()["type"].asInt()); }
    int quality() const { return std::stoi(config()["quality"].asString()); }
    bool isEquipment() const { return type() <= ItemType::Boots; }
    bool isShipEquipment() const;

    /// What it adds to its wearer or ship.
    Attributes attributes() const { return attributesAt(upLevel); }

    /// The strength of a figurehead's skill in percent.
    int effect() const { return effectAt(upLevel); }

    /// Silver for the next level, and for ship equipment also the plain copies that it takes. Equipment's
    /// price is in the value tables.
    int upgradePrice() const;
    int upgradeCopies() const;

    Json::Value toJson() const;

    int pos = 0;
    int count = 1;
    int upLevel = 0;

private:
    Item(const Tables& tables, std::string resId) : m_tables(&tables), m_resId(std::move(resId)) {}

    Attributes attributesAt(int level) const;
    /// Equipment's row of weapon_value or armor_value: its attributes and the price of the next level.
    const Json::Value& valuesAt(int level) const;
    int effectAt(int level) const;
    Json::Value shipValuesAt(int level) const;

    const Tables* m_tables;
    std::string m_resId;
    /// Only equipment has one.
    std::string m_ownId;
};

}  // namespace server
