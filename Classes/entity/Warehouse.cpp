/*
 * Manages the cell counts of the bags and runs the item shop, selling, buying back and the ship
 * equipment shop. Orders that cost something are first checked against the player's balance; if it
 * falls short, the player sees a tip or a recharge offer and nothing is sent. Answers are applied
 * to the player's own Kitbag, while the ship equipment offers are held here and rebuilt by each
 * successful refresh. Events report the outcomes to listeners, and purchases can also take an
 * `ended` callback.
 */
#include "Classes/entity/Warehouse.h"

#include <algorithm>
#include <utility>

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/ShopShipEquip.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "engine/base/Clock.h"
#include "tarsex/tarsex_utils/Log.h"

namespace {

/// The "ackMsgFlag" with which the server says that the player has too little gold for new cells.
constexpr int kAckNotEnoughGold = 100;

Kitbag& bag() {
    return *thePlayer().m_kitbag;
}

bool hasEnough(const char* currency, int price, int count) {
    // The product is formed in 64 bits: a price of 50000 times 100000 pieces is 5000000000, which
    // a 32-bit int cannot hold.
    return thePlayer().queryInt(currency) >= std::int64_t{price} * count;
}

}  // namespace

Warehouse::Warehouse(const Json::Value& reply)
    : m_openShipCellCost(json::asInt(reply, "openShipCellCost")),
      m_shipCellCount(json::asInt(reply, "shipCellCount")),
      m_shipCellLimit(json::asInt(reply, "shipCellLimit")),
      m_openCellCost(json::asInt(reply, "openCellCost")),
      m_wareMaxCount(json::asInt(reply, "wareMaxCount")),
      m_wareMaxLimit(json::asInt(reply, "wareMaxLimit")),
      m_shopWindowCount(json::asInt(reply, "shopWindowCount")),
      m_shopWindowLimit(json::asInt(reply, "shopWindowLimit")),
      m_shopTradeLevel(json::asInt(reply, "shopTradeLevel")),
      m_wareUseCount(json::asInt(reply, "wareUseCount")) {
    // A count equal to its limit is fine: 40 of 40 passes, 41 of 40 is reported.
    if (m_wareMaxCount > m_wareMaxLimit) Log::assertError("avail hangar overflow");
    if (m_shopWindowCount > m_shopWindowLimit) Log::assertError("shopwindow hangar overflow");
}

Warehouse::~Warehouse() = default;

// Bag cells

int Warehouse::getUseCount() {
    // Counted afresh from the bag on each call, so the figure from the constructor's reply is only
    // a starting value, and getFreeCellCount follows what the bag holds now.
    m_wareUseCount = bag().getBagGridCount();
    return m_wareUseCount;
}

int Warehouse::getFreeCellCount() {
    return m_wareMaxCount - getUseCount();
}

void Warehouse::addCell(int count, int price, int type) {
    // The price is not multiplied by `count`, so the caller must pass the cost of the whole order.
    if (!hasEnough("money", price, 1)) {
        UIFactory::instance()->offerRecharge("inventory03");
        // Nothing has been sent, so no reply will come; the event lets a listener stop waiting.
        return GBEvent::instance()->fire(GBE_BAG_CELLS_ADDED, false);
    }
    sendCommand(this, &Warehouse::onAddCellCallBack, "addCell", {{"count", count}, {"type", type}});
}

void Warehouse::onAddCellCallBack(bool ok, const Json::Value& reply) {
    if (ok) {
        // The reference picks the counter to change; a type other than ITEM_BAG means the ship
        // cells. "cellCount" is the new total and not an increase: 40 cells and a reply of 45 make
        // 45.
        int& cells = json::asInt(reply, "type") == ITEM_BAG ? m_wareMaxCount : m_shipCellCount;
        cells = json::asInt(reply, "cellCount");
        gui::showTipID("inventory02");
    } else if (json::asInt(reply, "ackMsgFlag") == kAckNotEnoughGold) {
        // The server can find too little gold even though the check in addCell passed, so the
        // offer is made here as well.
        UIFactory::instance()->offerRecharge("inventory03");
    }
    GBEvent::instance()->fire(GBE_BAG_CELLS_ADDED, ok);
}

// The item shop

bool Warehouse::purchase(const std::string& goodsID, int count, engine::Callback<> ended) {
    return purchaseGoods(goodsID, json::at(ConfigDataCenter::instance()->item(), goodsID), count,
                         std::move(ended));
}

// `item` must not be null. Its configuration serves the price check, and only its id goes into the
// request.
bool Warehouse::purchase(const Item* item, int count, engine::Callback<> ended) {
    return purchaseGoods(item->queryStr("resID"), *item->m_config, count, std::move(ended));
}

// True means that the request was sent, not that the goods were bought. After false neither
// `ended` nor GBE_ITEM_PURCHASED follows, so the caller has to react to the result itself.
bool Warehouse::purchaseGoods(const std::string& goodsID, const Json::Value& config, int count,
                              engine::Callback<> ended) {
    // A coin price comes first, and gold is looked at only when there is none. Three pieces at 200
    // coins need 600. An item with neither price is sent unchecked, which leaves the decision to
    // the server.
    if (const int coin = json::asInt(config, "coin"); coin != 0) {
        if (!hasEnough("coin", coin, count)) {
            gui::showTipID("shop02");
            return false;
        }
    } else if (const int gold = json::asInt(config, "money"); gold != 0) {
        if (!hasEnough("money", gold, count)) {
            UIFactory::instance()->offerRecharge("shop03");
            return false;
        }
    }
    // `ended` is called for a failed request too, after onPurchaseCallBack has dealt with the
    // answer.
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    onPurchaseCallBack(ok, reply);
                    ended();
                }),
                "shopping", {{"goodsID", goodsID}, {"count", count}});
    return true;
}

void Warehouse::onPurchaseCallBack(bool ok, const Json::Value& reply) {
    // A screen that waits for its purchase hears of every answer, so that it stops waiting.
    if (!ok || refused(reply, "fail", "recharge7") || refused(reply, "kitbagFull", "shop04")) {
        GBEvent::instance()->fire(GBE_ITEM_PURCHASED, false);
        return;
    }
    // The goods are in the bag before the event is fired, so listeners already see them there.
    bag().addItems(json::at(reply, "goodsList"));
    GBEvent::instance()->fire(GBE_ITEM_PURCHASED, true);
}

void Warehouse::sell(int type, int pos) {
    sendCommand(this, &Warehouse::onSellCallBack, "sell", {{"type", type}, {"pos", pos}});
}

void Warehouse::onSellCallBack(bool ok, const Json::Value& reply) {
    if (ok) {
        const std::string itemID = json::asString(reply, "itemID");
        const int type = json::asInt(reply, "type");
        const Item* sold = nullptr;
        // The reply's "type" decides which bag is searched; the item found still belongs to that
        // bag.
        if (type == ITEM_BAG) sold = bag().getKitbagItem(itemID, "itemID");
        if (type == SHIP_BAG) sold = bag().getShipEquip(itemID, "itemID");
        if (!sold) return;

        gui::showTipID("inventory08",
                       {{"*tag1*", {sold->m_name, "green_1"}},
                        {"*tag2*", {std::to_string(json::asInt(reply, "earnCoin")), "green_1"}}});
        bag().m_repoList.addRepoItem(std::to_string(json::asInt(reply, "pos")), type == SHIP_BAG);
    }
    GBEvent::instance()->fire(GBE_ITEM_SOLD, ok);
}

void Warehouse::repoItem(int pos, const std::string& itemID) {
    const Item* item = bag().m_repoList.getRepoItem(pos);
    // An empty place in the buy-back list ends the call without a request.
    if (!item) return;
    // The whole stack is bought back at its selling price: 5 pieces at 30 coins need 150.
    if (!hasEnough("coin", json::asInt(*item->m_config, "sellPrice"), item->queryInt("count", 1))) {
        return gui::showTipID("shop06");
    }
    sendCommand(this, &Warehouse::onRepoCallBack, "repurchase", {{"itemID", itemID}, {"pos", pos}});
}

void Warehouse::onRepoCallBack(bool ok, const Json::Value& reply) {
    if (ok) {
        // Tested before anything is changed: when the bag is full, the item stays in the buy-back
        // list and can be tried again once there is room.
        if (refused(reply, "kitbagFull", "shop07")) return;
        gui::showTipID("shop05");
        bag().m_repoList.removeRepoItem(json::asInt(reply, "pos"));
        bag().addItems(json::at(reply, "itemList"));
    }
    GBEvent::instance()->fire(GBE_ITEM_REPURCHASED, ok);
}

// The ship equipment shop

bool Warehouse::purchaseShipEquip(const std::string& goodsID, const std::string& shopItemID, int price,
                                  int count, engine::Callback<> ended) {
    // Prestige is not offered for recharge, so a shortage only shows a tip. As with purchaseGoods,
    // false means that `ended` will not be called.
    if (!hasEnough("prestige", price, count)) {
        gui::showTipID("shop09");
        return false;
    }
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    purchaseSECallBack(ok, reply);
                    ended();
                }),
                "shopping", {{"goodsID", goodsID}, {"shopItemID", shopItemID}, {"count", count}});
    return true;
}

void Warehouse::purchaseSECallBack(bool ok, const Json::Value& reply) {
    if (ok) {
        // An offer that has gone meanwhile is refused as the other purchases are.
        if (refused(reply, "fail", "recharge7") || refused(reply, "kitbagFull", "shop10")) return;
        gui::showTipID("shop08");
        // A refresh may have replaced the offers while the request was under way, so the offer can
        // be missing. One that is found stays in the list, marked as sold, and the offers after it
        // keep their places.
        if (ShopShipEquip* offer = shipEquipOffer(json::asString(reply, "shopItemID"))) offer->m_sold = true;
        bag().addItems(json::at(reply, "goodsList"));
    }
    GBEvent::instance()->fire(GBE_ITEM_PURCHASED, ok);
}

void Warehouse::refreshShipEquipShop(int type) {
    // Gold is needed only when the player asks for the refresh and has no free one left; other
    // refreshes skip the check.
    const bool costsGold = type == SHOP_REFRESH_BY_PLAYER && m_freeRefreshTimes == 0;
    if (costsGold && !hasEnough("money", GlobalData::instance()->shopRefreshPrice, 1)) {
        return UIFactory::instance()->offerRecharge("shop11");
    }
    sendCommand(this, &Warehouse::onRefreshSESCallBack, "shipShopInfo", {{"type", type}});
}

void Warehouse::onRefreshSESCallBack(bool ok, const Json::Value& reply) {
    if (!ok) return GBEvent::instance()->fire(GBE_SHIP_EQUIP_SHOP_REFRESHED, ShopRefreshResult{});

    // The old count is kept for the event: going from 4 windows to 5 reports windowOpened as true.
    const int oldWindowCount = std::exchange(m_shopWindowCount, json::asInt(reply, "shopWindowCount"));
    m_tradeVolume = json::asInt(reply, "tradeVolume");
    m_tradeVolumeMax = json::asInt(reply, "tradeVolumeMax");
    m_restRefreshTime = json::asInt(reply, "refreshTime");
    m_freeRefreshTimes = json::asInt(reply, "freeRreshTime");
    // Must come after the new window count is stored, because setTradeLevel chooses its tip by it.
    setTradeLevel(json::asInt(reply, "tradeLevel"));

    // In the server's order, which is the windows': ids that count past 9 sort otherwise.
    clearShipEquipShopList();
    for (const Json::Value& offer : json::at(reply, "seInfo")) {
        // An id that is repeated in the reply keeps its first offer. The list has to be emptied
        // beforehand, or offers that are still on sale would count as repeats and keep their old
        // state.
        if (!shipEquipOffer(json::asString(offer, "shopItemID")))
            m_shipEquipShop.push_back(std::make_unique<ShopShipEquip>(offer));
    }
    GBEvent::instance()->fire(
        GBE_SHIP_EQUIP_SHOP_REFRESHED,
        ShopRefreshResult{.ok = true, .windowOpened = m_shopWindowCount > oldWindowCount});
}

void Warehouse::setTradeLevel(int level) {
    // Only a rise is announced. With all windows open the tip names the level reached; below the
    // limit the other tip is shown. The member is overwritten last, since the comparison needs the
    // old level.
    if (level > m_shopTradeLevel) {
        if (m_shopWindowCount == m_shopWindowLimit) {
            showTaggedTip("shop13", std::to_string(level));
        } else {
            gui::showTipID("shop12");
        }
    }
    m_shopTradeLevel = level;
}

void Warehouse::clearShipEquipShopList() {
    // Destroys the offers, so pointers from shipEquipOffer end here.
    m_shipEquipShop.clear();
}

ShopShipEquip* Warehouse::shipEquipOffer(const std::string& shopItemID) const {
    const auto found = std::ranges::find_if(m_shipEquipShop, [&shopItemID](const auto& offer) {
        return offer->queryStr("shopItemID") == shopItemID;
    });
    return found != m_shipEquipShop.end() ? found->get() : nullptr;
}

void Warehouse::updateRestRefreshTime(int seconds) {
    m_restRefreshTime = seconds;
    // Notes when the time was set, so that calRestRefreshTime can measure from that moment.
    m_restRefreshStamp = engine::Clock::wallSeconds();
}

int Warehouse::calRestRefreshTime() {
    const std::time_t now = engine::Clock::wallSeconds();
    // A stamp that is not positive counts as unset: measuring begins now, and this call takes
    // nothing off.
    if (m_restRefreshStamp <= 0) m_restRefreshStamp = now;
    m_restRefreshTime = std::max(0, m_restRefreshTime - static_cast<int>(now - m_restRefreshStamp));
    return m_restRefreshTime;
}
