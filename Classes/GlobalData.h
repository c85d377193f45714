// The few rule constants that are not in the data tables, and the grouping of item types into kinds.
#pragma once

#include <json/forwards.h>

#include <array>
#include <set>
#include <string>

#include "Classes/ItemType.h"
#include "tarsex/tarsex_utils/Singleton.h"

class GlobalData : public vek::Singleton<GlobalData> {
public:
    using TypeSet = std::set<ITEM_TYPE>;

    /// Sets the members below from the reply of a game-server login.
    void initialize(const Json::Value& reply);

    static TypeSet getEquipTypeSet();
    static TypeSet getGoodsTypeSet();
    static TypeSet getForgeReelTypeSet();
    static TypeSet getSoulTypeSet();
    static TypeSet getShipEquipTypeSet();
    static TypeSet getShipHeadTypeSet();
    static TypeSet getComposeReelTypeSet();

    static bool isEquip(ITEM_TYPE type);
    static bool isGoods(ITEM_TYPE type);
    static bool isForgeReel(ITEM_TYPE type);
    static bool isSoul(ITEM_TYPE type);
    static bool isShipEquip(ITEM_TYPE type);
    /// A figurehead is ship equipment too.
    static bool isShipHead(ITEM_TYPE type);
    static bool isComposeReel(ITEM_TYPE type);
    /// A skill scroll is goods too.
    static bool isStuntReel(ITEM_TYPE type);
    static bool isBuyCostMoney(ITEM_TYPE type);

    /// Display texts; one blank for an unknown number.
    static std::string getOccStr(int occupation);
    static std::string getSubOccStr(int subOccupation);

    int missionPowerCost = 0;  ///< The power that one mission or one sweep needs.
    int abandonAmount = 0;     ///< What the tip after abandoning a ship says it brought.
    int shopRefreshPrice = 0;  ///< The price of new offers in the ship equipment shop.
    int repurchaseLength = 0;  ///< How many sold items can be bought back.
    int prayerMaxCount = 0;
    /// What the item shop's tabs show: equipment, props, skill scrolls, ship appearances.
    std::array<TypeSet, 4> shopTabTypes;
};
