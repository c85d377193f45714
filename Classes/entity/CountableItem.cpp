/*
 * Keeps a stack's count in the item's JSON record, where adding 3 to a stack without a count
 * stores 4.
 */
#include "Classes/entity/CountableItem.h"

#include "tarsex/serializers/JsonAccess.h"

void CountableItem::setAmount(int amount) {
    json::edit(m_json, "count") = amount;
}

void CountableItem::addAmount(int amount) {
    setAmount(queryInt("count", 1) + amount);
}
