// Anything that the player owns, wears, sells or is offered.
#pragma once

#include <memory>
#include <string>

#include "Classes/ItemType.h"
#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

class Item : public JsonWraper<Entity> {
public:
    explicit Item(const Json::Value& json);

    /// Builds the subclass that the record's "type" selects.
    static std::unique_ptr<Item> createItem(const Json::Value& json);

    ITEM_TYPE type() const;

    /// Moves the item to a bag cell; a negative cell is ignored.
    void setPos(int pos);
    /// The name, followed by the strengthening level ("Cutlass+3") unless that is 0.
    std::string getNameWithUpLevel() const;

    /// The item's entry in its data table, or the null value when it has none. Never a null pointer.
    const Json::Value* m_config;
};

/// The "type" of an item record.
ITEM_TYPE itemTypeOf(const Json::Value& record);
