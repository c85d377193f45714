// The bag: every item that the player owns and does not wear.
#pragma once

#include <json/value.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/RepoList.h"
#include "tarsex/tarsex_utils/BaseObject.h"

class ComposeReelItem;
class EquipItem;
class ForgeReelItem;
class GoodsItem;
class Item;
class ShipEquip;
class ShipHead;
class SoulItem;

/// Ship equipment makes up the ship bag; all other kinds share the cells of the item bag.
enum KITBAGITEM_TYPE : int {
    KITBAGITEM_TYPE_EQUIP = 1,
    KITBAGITEM_TYPE_GOODS = 2,
    KITBAGITEM_TYPE_FORGE_REEL = 3,
    KITBAGITEM_TYPE_SOUL = 4,
    KITBAGITEM_TYPE_COMPOSE_REEL = 5,
    KITBAGITEM_TYPE_SHIP_EQUIP = 6,
    KITBAGITEM_TYPE_OTHER = 7,
};

/// The "type" by which sorting, selling and buying cells tell the two bags apart.
enum BagID : int { ITEM_BAG = 0, SHIP_BAG = 1 };

class Kitbag : public BaseObject {
public:
    /// Takes the login reply's "kitbagList".
    explicit Kitbag(const Json::Value& reply);
    ~Kitbag() override;

    /// The items of one kind, in the order in which they were added.
    std::vector<Item*> getItemList(KITBAGITEM_TYPE kind) const;
    /// Cells in use in the item bag; compose reels are not counted.
    int getBagGridCount() const;
    int getShipBagGridCount() const;

    // Lookups: the first item whose member `key`, read as text, equals `value`; null when there is none.

    /// Searches the item bag.
    Item* getKitbagItem(const std::string& value, const std::string& key) const;
    GoodsItem* getGoodsItem(const std::string& value, const std::string& key) const;
    ForgeReelItem* getFReelItem(const std::string& value, const std::string& key) const;
    SoulItem* getSoulItem(const std::string& value, const std::string& key) const;
    ComposeReelItem* getComposeItem(const std::string& value, const std::string& key) const;
    ShipEquip* getShipEquip(const std::string& value, const std::string& key) const;
    /// Searches the bag in which items of `itemType` are kept.
    Item* getItem(const std::string& value, const std::string& key, int itemType) const;
    GoodsItem* getGoodsItemByResID(const std::string& resID) const;
    EquipItem* getEquipItemByResID(const std::string& resID) const;
    /// The most strengthened piece; the last one among equals.
    EquipItem* getEquipMaxLevelByResID(const std::string& resID) const;
    /// The most strengthened piece; the first one among equals.
    EquipItem* getMaxEquipItem(const std::string& resID) const;
    /// The reel that forges the equipment `equipID` into something better.
    ForgeReelItem* getFReelItemByEquipID(const std::string& equipID) const;

    /// How many pieces of an item the bag holds, whatever its kind.
    int getGoodsItemCount(const std::string& itemID) const;
    int getSoulCount(const std::string& itemID) const;
    /// How many pieces of this ship equipment have never been upgraded.
    int getShipEquipNumofLevel0(const std::string& itemID) const;
    int getShipEquipNumOfType(int itemType) const;
    /// Whether the player's level allows opening one of the gift bags in the bag.
    bool getIsGiftOpen() const;

    /// Files an item, deleting whatever was in its cell.
    void addItem(std::unique_ptr<Item> item);
    /// Builds an item from each record of the array and files it, deleting whatever was in its cell.
    void addItems(const Json::Value& records);
    /// The same for the "reward" array of each element of a reward list.
    void addRewards(const Json::Value& rewardList);

    // These leave an item that is already in the record's cell there and only set its count.

    void addItem(const Json::Value& json);
    /// Returns the goods that are in the cell afterwards.
    GoodsItem* addGoodsItem(const Json::Value& json);
    void addGoodsItem(std::unique_ptr<GoodsItem> goods);
    void addForgeReelItem(const Json::Value& json);
    void addForgeReelItem(std::unique_ptr<ForgeReelItem> reel);
    void addSoulItem(const Json::Value& json);
    /// A count of 0 empties the cell.
    void addShipEquip(const Json::Value& json);
    void addShipEquip(std::unique_ptr<ShipEquip> equip);

    /// Appends a piece of equipment without looking at its cell.
    void addEquipItem(const Json::Value& json);
    void addEquipItem(std::unique_ptr<EquipItem> equip);
    /// Hands a piece of equipment over to the teammate who puts it on; null when it is not in the bag.
    std::unique_ptr<EquipItem> takeEquipItem(const std::string& value, const std::string& key);

    // Removals of the first match. With `del` false the item is retired instead of deleted.

    /// Removes the first match of every kind in the item bag.
    void removeKitbagItem(const std::string& value, bool del, const std::string& key);
    void removeEquipItem(const std::string& value, bool del, const std::string& key);
    void removeGoodsItem(const std::string& value, bool del, const std::string& key);
    void removeForgeReelItem(const std::string& value, bool del, const std::string& key);
    void removeSoulItem(const std::string& value, bool del, const std::string& key);
    void removeComposeItem(const std::string& value, bool del, const std::string& key);
    void removeShipEquip(const std::string& value, bool del, const std::string& key);
    void removeItem(const std::string& value, bool del, const std::string& key, int itemType);
    /// Keeps an item that belongs nowhere any more alive as long as the bag, as screens may still show it.
    void retire(std::unique_ptr<Item> item);

    // Spending `amount` pieces of the first stack of an item. A stack that is used up is retired.

    void consumeGoodsItems(const std::string& itemID, int amount);
    void consumeForgeReels(const std::string& itemID, int amount);
    void consumeComposeReels(const std::string& itemID, int amount);
    void consumeShipEquips(const std::string& itemID, int amount);

    // Taking over the state of a spent stack ("pos", "count") from a reply. An empty stack is deleted.

    void consumeGoodsItems(const Json::Value& stack);
    void consumeStuntReel(const Json::Value& stack);
    void consumeComposeItem(const Json::Value& stack);
    void consumeShipEquips(const Json::Value& stack);
    /// These two ignore a stack whose "itemID" the bag does not hold.
    void consumeSoulItem(const Json::Value& stack);
    void consumeForgeReels(const Json::Value& stack);
    /// `consumeGoodsItems` for each element of an array.
    void consumeGoodsList(const Json::Value& stacks);

    /// Asks the server to sort a bag (a `BagID`); fires GBE_BAG_ARRANGED.
    void ArrangeKitbag(int type);

    // Figureheads are filed as ship equipment and stunt scrolls come unpacked, so these have nothing to do.

    ShipHead* getShipHead(const std::string&, const std::string&) const { return nullptr; }
    void addShipHead(const Json::Value&) {}
    void removeShipHead(const std::string&, bool, const std::string&) {}
    void unpackStuntBag() {}

    RepoList m_repoList;

private:
    friend class RepoList;
    using ItemList = std::vector<std::unique_ptr<Item>>;

    const ItemList& list(KITBAGITEM_TYPE kind) const;
    Item* find(KITBAGITEM_TYPE kind, const std::string& value, const std::string& key) const;
    std::vector<EquipItem*> equipsOf(const std::string& resID) const;
    int countPieces(KITBAGITEM_TYPE kind, const std::string& itemID) const;
    void stack(KITBAGITEM_TYPE kind, std::unique_ptr<Item> item);
    template <class T>
    Item* stackRecord(KITBAGITEM_TYPE kind, const Json::Value& json);
    std::unique_ptr<Item> take(const Item* item);
    void remove(KITBAGITEM_TYPE kind, const std::string& value, bool del, const std::string& key);
    void consumeByID(KITBAGITEM_TYPE kind, const std::string& itemID, int amount);
    void consumeByPos(KITBAGITEM_TYPE kind, const Json::Value& stack);

    void ArrangeKitbagCallBack(const Json::Value& reply);
    void onItemCB(const Json::Value& itemList);

    std::map<KITBAGITEM_TYPE, ItemList> m_lists;
    ItemList m_retired;
};
