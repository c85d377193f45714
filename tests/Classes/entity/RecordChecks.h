// Short ways for the entity tests to look at lists of records and into the bag.
#pragma once

#include <string>

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"

/// One member of every record of a list, joined by blanks.
template <class List>
std::string column(const List& records, const std::string& key) {
    std::string values;
    for (const auto& record : records) values += (values.empty() ? "" : " ") + record->queryStr(key);
    return values;
}

inline int countInBag(const std::string& itemID) {
    return thePlayer().m_kitbag->getGoodsItemCount(itemID);
}

inline int fightValue() {
    return thePlayer().queryInt("roleFightValue");
}
