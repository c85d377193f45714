// The player's storage and trading desk: bag cells, the shops, and the use of bag items.
#pragma once

#include <json/forwards.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "tarsex/tarsex_utils/BaseObject.h"

class Item;
class ShopShipEquip;

enum UsePropertyType : int {
    USE_PROPERTY_INVITATION = 1,
    USE_PROPERTY_BOX = 2,
    USE_PROPERTY_GIFT_BAG = 3,
    USE_PROPERTY_BREAD = 4,
    USE_PROPERTY_VIP = 5,
    USE_PROPERTY_ROB_FLAG = 6,
    USE_PROPERTY_ARENA_WANTED = 7,
};

enum ShopRefreshType : int { SHOP_REFRESH_TIMED = 0, SHOP_REFRESH_BY_PLAYER = 1 };

/// The argument of GBE_SHIP_EQUIP_SHOP_REFRESHED.
struct ShopRefreshResult {
    bool ok = false;
    bool windowOpened = false;  ///< the shop shows more offers than before
};

/// A sender that checks a price sends nothing when the player cannot pay, and says so.
class Warehouse : public BaseObject {
public:
    explicit Warehouse(const Json::Value& reply);
    ~Warehouse() override;

    /// Both count the item bag anew.
    int getUseCount();
    int getFreeCellCount();
    void setMaxCount(int count) { m_wareMaxCount = count; }

    /// Stores the ship equipment shop's countdown while its screen is closed.
    void updateRestRefreshTime(int seconds);
    /// The stored countdown, less the time that has passed since.
    int calRestRefreshTime();
    void clearShipEquipShopList();
    /// The merchant's offer of this "shopItemID", or null.
    ShopShipEquip* shipEquipOffer(const std::string& shopItemID) const;

    /// Returns whether the purchase was sent: a short purse offers to recharge instead. A sent purchase
    /// fires GBE_ITEM_PURCHASED with whether it worked, also when the server refuses it or the request fails,
    /// and then calls `ended`. Every shop hears the event: a screen answers it only for its own purchase.
    bool purchase(const std::string& goodsID, int count, engine::Callback<> ended = nullptr);
    bool purchase(const Item* item, int count, engine::Callback<> ended = nullptr);
    /// Buys an offer for prestige, and returns whether the purchase was sent; a sent one fires
    /// GBE_ITEM_PURCHASED with whether it worked, and then calls `ended`.
    bool purchaseShipEquip(const std::string& goodsID, const std::string& shopItemID, int price, int count,
                           engine::Callback<> ended = nullptr);
    /// Sells cell `pos` of the bag `type` (a `BagID`); fires GBE_ITEM_SOLD with whether it worked.
    void sell(int type, int pos);
    /// Buys a sold item back; fires GBE_ITEM_REPURCHASED with whether it worked.
    void repoItem(int pos, const std::string& itemID);
    /// Buys cells for the bag `type` (a `BagID`); fires GBE_BAG_CELLS_ADDED with whether it worked.
    void addCell(int count, int price, int type);
    /// `type` is a `ShopRefreshType`. Fires GBE_SHIP_EQUIP_SHOP_REFRESHED with a `ShopRefreshResult`.
    void refreshShipEquipShop(int type);
    /// Uses the item in cell `pos`. Fires GBE_BAG_ITEM_USED, or for an invitation
    /// GBE_INVITATION_USED_IN_BAG, with whether the stack is used up.
    void useProperty(int pos, UsePropertyType kind);

    int m_openShipCellCost;  ///< gold price of a ship bag cell
    int m_shipCellCount;
    int m_shipCellLimit;
    int m_openCellCost;  ///< gold price of an item bag cell
    int m_wareMaxCount;  ///< item bag cells owned
    int m_wareMaxLimit;
    int m_shopWindowCount;  ///< offers that the ship equipment shop shows
    int m_shopWindowLimit;
    int m_shopTradeLevel;
    int m_tradeVolume = 0;
    int m_tradeVolumeMax = 0;  ///< the volume that reaches the next trade level
    int m_freeRefreshTimes = 2;
    /// The merchant's offers in the order of its windows, as the server lists them.
    std::vector<std::unique_ptr<ShopShipEquip>> m_shipEquipShop;
    int m_restRefreshTime = 0;
    std::time_t m_restRefreshStamp = 0;  ///< when `m_restRefreshTime` was stored; 0 for never
    int m_wareUseCount;

private:
    void setTradeLevel(int level);
    bool purchaseGoods(const std::string& goodsID, const Json::Value& config, int count,
                       engine::Callback<> ended);

    void onPurchaseCallBack(bool ok, const Json::Value& reply);
    void purchaseSECallBack(bool ok, const Json::Value& reply);
    void onSellCallBack(bool ok, const Json::Value& reply);
    void onRepoCallBack(bool ok, const Json::Value& reply);
    void onAddCellCallBack(bool ok, const Json::Value& reply);
    void onRefreshSESCallBack(bool ok, const Json::Value& reply);

    void onUseInvitationCallBack(const Json::Value& reply);
    void onUseBox(const Json::Value& reply);
    void onUseGiftBag(const Json::Value& reply);
    void onUseBreadCallBack(const Json::Value& reply);
    void onUseVIPCallBack(const Json::Value& reply);
    void onUseRobFlagCallBack(const Json::Value& reply);
    void onUseArenaWantedCallBack(const Json::Value& reply);
};
