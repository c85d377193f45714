/*
 * Keeps the player's items in one list per kind and their counts in step with the server. Records
 * from replies are turned into items; later calls find a held item by its cell ("pos") or its id
 * and change its count, replace it or take it out. Ship equipment has cells of its own, while the
 * other kinds share one set. The lists own the items and hand out plain pointers. Items removed
 * without deletion move to m_retired, which keeps such pointers valid.
 */
#include "Classes/entity/Kitbag.h"

#include <algorithm>
#include <ranges>

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/SoulItem.h"

namespace {

// Searches go through the kinds in this order, so a value that occurs in two of them yields
// equipment before goods. Ship equipment is left out because its cells are numbered apart: cell 3
// may be taken in both bags.
constexpr std::array kItemBagKinds{KITBAGITEM_TYPE_EQUIP,        KITBAGITEM_TYPE_GOODS,
                                   KITBAGITEM_TYPE_FORGE_REEL,   KITBAGITEM_TYPE_SOUL,
                                   KITBAGITEM_TYPE_COMPOSE_REEL, KITBAGITEM_TYPE_OTHER};

// Has to agree with Item::createItem: the typed getters cast what they find in a list to the class
// of that kind and return null for an item of another class.
KITBAGITEM_TYPE kindOf(ITEM_TYPE type) {
    if (GlobalData::isEquip(type)) return KITBAGITEM_TYPE_EQUIP;
    if (GlobalData::isGoods(type)) return KITBAGITEM_TYPE_GOODS;
    if (GlobalData::isForgeReel(type)) return KITBAGITEM_TYPE_FORGE_REEL;
    if (GlobalData::isSoul(type)) return KITBAGITEM_TYPE_SOUL;
    if (GlobalData::isComposeReel(type)) return KITBAGITEM_TYPE_COMPOSE_REEL;
    if (GlobalData::isShipEquip(type)) return KITBAGITEM_TYPE_SHIP_EQUIP;
    return KITBAGITEM_TYPE_OTHER;
}

bool belongsInShipBag(int itemType) {
    return GlobalData::isShipEquip(static_cast<ITEM_TYPE>(itemType));
}

std::string cellOf(const Json::Value& record) {
    return json::asString(record, "pos");
}

// A record without a "count" stands for a single piece.
int countOf(const Item& item) {
    return item.queryInt("count", 1);
}

void setCount(Item& item, int count) {
    json::edit(item.m_json, "count") = count;
}

// A record without a "count" leaves the item's count as it was.
void takeCount(Item& item, const Json::Value& record) {
    if (json::has(record, "count")) setCount(item, json::asInt(record, "count"));
}

// max_element keeps the first of equal maxima, so the caller chooses between the first and the
// last piece by the direction of the range. The result points to the bag's own item and outlives
// the temporary vector passed in.
EquipItem* firstOfHighestLevel(auto&& equips) {
    const auto best = std::ranges::max_element(
        equips, {}, [](const EquipItem* equip) { return equip->queryInt("upLevel"); });
    return best == std::ranges::end(equips) ? nullptr : *best;
}

}  // namespace

// m_repoList is declared before m_lists and is therefore built first. RepoList's constructor may
// keep the reference but must not touch the lists yet.
Kitbag::Kitbag(const Json::Value& reply) : m_repoList(*this) {
    for (const Json::Value& record : json::at(reply, "kitbagList")) {
        const KITBAGITEM_TYPE kind = kindOf(itemTypeOf(record));
        // Items of no known kind are dropped at login, whereas addItem files them under
        // KITBAGITEM_TYPE_OTHER.
        if (kind != KITBAGITEM_TYPE_OTHER) m_lists[kind].push_back(Item::createItem(record));
    }
    listen(GBE_ITEMS_PUSHED, &Kitbag::onItemCB);
}

// Defined here because the header only declares Item, and the lists' unique_ptr needs the complete
// class to delete one.
Kitbag::~Kitbag() = default;

// Lookups

const Kitbag::ItemList& Kitbag::list(KITBAGITEM_TYPE kind) const {
    // A lookup must not insert an empty list, as operator[] would, and the returned reference
    // needs something that outlives the call.
    static const ItemList kEmpty;
    const auto entry = m_lists.find(kind);
    return entry == m_lists.end() ? kEmpty : entry->second;
}

// The items still belong to the bag, so these pointers go stale when an item is deleted or its bag
// is sorted.
std::vector<Item*> Kitbag::getItemList(KITBAGITEM_TYPE kind) const {
    std::vector<Item*> items;
    for (const auto& item : list(kind)) items.push_back(item.get());
    return items;
}

Item* Kitbag::find(KITBAGITEM_TYPE kind, const std::string& value, const std::string& key) const {
    return records::find(list(kind), records::having(key.c_str(), value));
}

Item* Kitbag::getKitbagItem(const std::string& value, const std::string& key) const {
    for (const KITBAGITEM_TYPE kind : kItemBagKinds) {
        if (Item* item = find(kind, value, key)) return item;
    }
    return nullptr;
}

GoodsItem* Kitbag::getGoodsItem(const std::string& value, const std::string& key) const {
    return dynamic_cast<GoodsItem*>(find(KITBAGITEM_TYPE_GOODS, value, key));
}

ForgeReelItem* Kitbag::getFReelItem(const std::string& value, const std::string& key) const {
    return dynamic_cast<ForgeReelItem*>(find(KITBAGITEM_TYPE_FORGE_REEL, value, key));
}

SoulItem* Kitbag::getSoulItem(const std::string& value, const std::string& key) const {
    return dynamic_cast<SoulItem*>(find(KITBAGITEM_TYPE_SOUL, value, key));
}

ComposeReelItem* Kitbag::getComposeItem(const std::string& value, const std::string& key) const {
    return dynamic_cast<ComposeReelItem*>(find(KITBAGITEM_TYPE_COMPOSE_REEL, value, key));
}

ShipEquip* Kitbag::getShipEquip(const std::string& value, const std::string& key) const {
    return dynamic_cast<ShipEquip*>(find(KITBAGITEM_TYPE_SHIP_EQUIP, value, key));
}

Item* Kitbag::getItem(const std::string& value, const std::string& key, int itemType) const {
    return belongsInShipBag(itemType) ? getShipEquip(value, key) : getKitbagItem(value, key);
}

GoodsItem* Kitbag::getGoodsItemByResID(const std::string& resID) const {
    return getGoodsItem(resID, "resID");
}

EquipItem* Kitbag::getEquipItemByResID(const std::string& resID) const {
    return dynamic_cast<EquipItem*>(find(KITBAGITEM_TYPE_EQUIP, resID, "resID"));
}

std::vector<EquipItem*> Kitbag::equipsOf(const std::string& resID) const {
    std::vector<EquipItem*> equips;
    for (const auto& item : list(KITBAGITEM_TYPE_EQUIP)) {
        auto* equip = dynamic_cast<EquipItem*>(item.get());
        if (equip && equip->queryStr("resID") == resID) equips.push_back(equip);
    }
    return equips;
}

EquipItem* Kitbag::getEquipMaxLevelByResID(const std::string& resID) const {
    // For levels 3, 5 and 5 the reversed range meets the third piece first and returns it;
    // getMaxEquipItem returns the second.
    return firstOfHighestLevel(equipsOf(resID) | std::views::reverse);
}

EquipItem* Kitbag::getMaxEquipItem(const std::string& resID) const {
    return firstOfHighestLevel(equipsOf(resID));
}

ForgeReelItem* Kitbag::getFReelItemByEquipID(const std::string& equipID) const {
    for (const auto& reel : list(KITBAGITEM_TYPE_FORGE_REEL)) {
        if (json::asString(*reel->m_config, "materialID1") == equipID) {
            return dynamic_cast<ForgeReelItem*>(reel.get());
        }
    }
    return nullptr;
}

// Counts

int Kitbag::getBagGridCount() const {
    return static_cast<int>(list(KITBAGITEM_TYPE_EQUIP).size() + list(KITBAGITEM_TYPE_GOODS).size() +
                            list(KITBAGITEM_TYPE_FORGE_REEL).size() + list(KITBAGITEM_TYPE_SOUL).size());
}

int Kitbag::getShipBagGridCount() const {
    return static_cast<int>(list(KITBAGITEM_TYPE_SHIP_EQUIP).size());
}

// Adds up all stacks of the id within one kind: a stack of 5 and an item without a "count" make 6.
int Kitbag::countPieces(KITBAGITEM_TYPE kind, const std::string& itemID) const {
    int pieces = 0;
    for (const auto& item : list(kind)) {
        if (item->queryStr("itemID") == itemID) pieces += countOf(*item);
    }
    return pieces;
}

int Kitbag::getGoodsItemCount(const std::string& itemID) const {
    // The map yields the kinds in ascending order of their numbers. The first kind that holds the
    // id settles the result, and later kinds are not added to it.
    for (const KITBAGITEM_TYPE kind : m_lists | std::views::keys) {
        if (find(kind, itemID, "itemID")) return countPieces(kind, itemID);
    }
    return 0;
}

int Kitbag::getSoulCount(const std::string& itemID) const {
    return countPieces(KITBAGITEM_TYPE_SOUL, itemID);
}

int Kitbag::getShipEquipNumofLevel0(const std::string& itemID) const {
    // The level is part of the id here: "12" is counted as "12_0". The argument must come without
    // that suffix.
    return countPieces(KITBAGITEM_TYPE_SHIP_EQUIP, itemID + "_0");
}

int Kitbag::getShipEquipNumOfType(int itemType) const {
    return static_cast<int>(std::ranges::count(list(KITBAGITEM_TYPE_SHIP_EQUIP), itemType, &Item::type));
}

bool Kitbag::getIsGiftOpen() const {
    const int level = thePlayer().level();
    return std::ranges::any_of(list(KITBAGITEM_TYPE_GOODS), [level](const auto& item) {
        return item->type() == ITEM_TYPE_GIFT_BAG && level >= json::asInt(*item->m_config, "level");
    });
}

// Adding

void Kitbag::addItem(std::unique_ptr<Item> item) {
    if (!item) return;
    const ITEM_TYPE type = item->type();
    // The cell has to be emptied before the item is filed, or the removal would hit the new item
    // too. For the item bag it clears the cell in all kinds, since the previous item may have been
    // of another kind.
    removeItem(item->queryStr("pos"), true, "pos", type);
    m_lists[kindOf(type)].push_back(std::move(item));
}

void Kitbag::addItems(const Json::Value& records) {
    for (const Json::Value& record : records) addItem(Item::createItem(record));
}

void Kitbag::addRewards(const Json::Value& rewardList) {
    for (const Json::Value& entry : rewardList) addItems(json::at(entry, "reward"));
}

void Kitbag::onItemCB(const Json::Value& itemList) {
    addItems(itemList);
}

void Kitbag::addItem(const Json::Value& json) {
    const ITEM_TYPE type = itemTypeOf(json);
    // The cell alone decides; the held item's id is not compared with the record's. Use addItems
    // where a record has to replace what lies in its cell.
    if (Item* held = getItem(cellOf(json), "pos", type)) {
        takeCount(*held, json);
    } else {
        m_lists[kindOf(type)].push_back(Item::createItem(json));
    }
}

template <class T>
Item* Kitbag::stackRecord(KITBAGITEM_TYPE kind, const Json::Value& json) {
    // Only this one kind is searched, so the caller must have picked the kind that fits the
    // record.
    Item* held = find(kind, cellOf(json), "pos");
    if (!held) return m_lists[kind].emplace_back(std::make_unique<T>(json)).get();
    takeCount(*held, json);
    return held;
}

// When the cell is taken, the given item hands over its count and is deleted. Without a "count" it
// sets the held stack to 1, where stackRecord would leave the stack alone.
void Kitbag::stack(KITBAGITEM_TYPE kind, std::unique_ptr<Item> item) {
    if (!item) return;
    if (Item* held = find(kind, item->queryStr("pos"), "pos")) {
        setCount(*held, countOf(*item));
    } else {
        m_lists[kind].push_back(std::move(item));
    }
}

GoodsItem* Kitbag::addGoodsItem(const Json::Value& json) {
    return dynamic_cast<GoodsItem*>(stackRecord<GoodsItem>(KITBAGITEM_TYPE_GOODS, json));
}

void Kitbag::addGoodsItem(std::unique_ptr<GoodsItem> goods) {
    stack(KITBAGITEM_TYPE_GOODS, std::move(goods));
}

void Kitbag::addForgeReelItem(const Json::Value& json) {
    stackRecord<ForgeReelItem>(KITBAGITEM_TYPE_FORGE_REEL, json);
}

void Kitbag::addForgeReelItem(std::unique_ptr<ForgeReelItem> reel) {
    stack(KITBAGITEM_TYPE_FORGE_REEL, std::move(reel));
}

void Kitbag::addSoulItem(const Json::Value& json) {
    stackRecord<SoulItem>(KITBAGITEM_TYPE_SOUL, json);
}

void Kitbag::addShipEquip(const Json::Value& json) {
    // A stated count of 0 must be told from a missing one: without a "count" the record is filed,
    // or the stack in its cell stays as it is.
    if (json::has(json, "count") && json::asInt(json, "count") == 0) {
        removeShipEquip(cellOf(json), true, "pos");
    } else {
        stackRecord<ShipEquip>(KITBAGITEM_TYPE_SHIP_EQUIP, json);
    }
}

void Kitbag::addShipEquip(std::unique_ptr<ShipEquip> equip) {
    stack(KITBAGITEM_TYPE_SHIP_EQUIP, std::move(equip));
}

void Kitbag::addEquipItem(const Json::Value& json) {
    addEquipItem(std::make_unique<EquipItem>(json));
}

// Pieces are not merged, because two with the same "resID" can differ in "upLevel". Their order in
// the list settles ties between equal levels.
void Kitbag::addEquipItem(std::unique_ptr<EquipItem> equip) {
    if (equip) m_lists[KITBAGITEM_TYPE_EQUIP].push_back(std::move(equip));
}

// Removing

std::unique_ptr<Item> Kitbag::take(const Item* item) {
    // Items are matched by address, so null, or an item that the bag does not hold, gives null.
    for (ItemList& items : m_lists | std::views::values) {
        const auto place = std::ranges::find(items, item, &std::unique_ptr<Item>::get);
        if (place == items.end()) continue;
        // Ownership has to move out first, or the erase would delete the item. The erase also
        // invalidates iterators, so the search ends here.
        std::unique_ptr<Item> taken = std::move(*place);
        items.erase(place);
        return taken;
    }
    return nullptr;
}

std::unique_ptr<EquipItem> Kitbag::takeEquipItem(const std::string& value, const std::string& key) {
    const auto* equip = dynamic_cast<EquipItem*>(find(KITBAGITEM_TYPE_EQUIP, value, key));
    // The item has passed the dynamic_cast above, so a static_cast is enough. A failed search
    // passes through both calls as null.
    return std::unique_ptr<EquipItem>(static_cast<EquipItem*>(take(equip).release()));
}

void Kitbag::retire(std::unique_ptr<Item> item) {
    if (item) m_retired.push_back(std::move(item));
}

void Kitbag::remove(KITBAGITEM_TYPE kind, const std::string& value, bool del, const std::string& key) {
    // With `del` true the item is deleted when this local pointer goes out of scope, so no pointer
    // to it may be used after the call.
    std::unique_ptr<Item> item = take(find(kind, value, key));
    if (!del) retire(std::move(item));
}

void Kitbag::removeKitbagItem(const std::string& value, bool del, const std::string& key) {
    // A value that is not unique can cost up to six items, one of each kind.
    for (const KITBAGITEM_TYPE kind : kItemBagKinds) remove(kind, value, del, key);
}

void Kitbag::removeEquipItem(const std::string& value, bool del, const std::string& key) {
    remove(KITBAGITEM_TYPE_EQUIP, value, del, key);
}

void Kitbag::removeGoodsItem(const std::string& value, bool del, const std::string& key) {
    remove(KITBAGITEM_TYPE_GOODS, value, del, key);
}

void Kitbag::removeForgeReelItem(const std::string& value, bool del, const std::string& key) {
    remove(KITBAGITEM_TYPE_FORGE_REEL, value, del, key);
}

void Kitbag::removeSoulItem(const std::string& value, bool del, const std::string& key) {
    remove(KITBAGITEM_TYPE_SOUL, value, del, key);
}

void Kitbag::removeComposeItem(const std::string& value, bool del, const std::string& key) {
    remove(KITBAGITEM_TYPE_COMPOSE_REEL, value, del, key);
}

void Kitbag::removeShipEquip(const std::string& value, bool del, const std::string& key) {
    remove(KITBAGITEM_TYPE_SHIP_EQUIP, value, del, key);
}

void Kitbag::removeItem(const std::string& value, bool del, const std::string& key, int itemType) {
    if (belongsInShipBag(itemType)) {
        removeShipEquip(value, del, key);
    } else {
        removeKitbagItem(value, del, key);
    }
}

// Consuming

void Kitbag::consumeByID(KITBAGITEM_TYPE kind, const std::string& itemID, int amount) {
    Item* item = find(kind, itemID, "itemID");
    // A negative amount would add pieces, so it is ignored like 0.
    if (!item || amount <= 0) return;
    // The first stack bears the whole amount and nothing is carried over: spending 5 from a stack
    // of 3 retires it and leaves a second stack untouched. The count is written before the item is
    // retired, so a screen that still shows it sees the new value.
    setCount(*item, countOf(*item) - amount);
    if (countOf(*item) < 1) retire(take(item));
}

void Kitbag::consumeGoodsItems(const std::string& itemID, int amount) {
    consumeByID(KITBAGITEM_TYPE_GOODS, itemID, amount);
}

void Kitbag::consumeForgeReels(const std::string& itemID, int amount) {
    consumeByID(KITBAGITEM_TYPE_FORGE_REEL, itemID, amount);
}

void Kitbag::consumeComposeReels(const std::string& itemID, int amount) {
    consumeByID(KITBAGITEM_TYPE_COMPOSE_REEL, itemID, amount);
}

void Kitbag::consumeShipEquips(const std::string& itemID, int amount) {
    consumeByID(KITBAGITEM_TYPE_SHIP_EQUIP, itemID, amount);
}

// The "count" is what remains, not what was spent: a 2 turns a stack of 5 into a stack of 2. A
// cell that holds nothing of this kind is ignored. Unlike in consumeByID, a used-up stack is
// deleted at once, so pointers to it end here.
void Kitbag::consumeByPos(KITBAGITEM_TYPE kind, const Json::Value& stack) {
    const int count = json::asInt(stack, "count");
    if (count == 0) {
        remove(kind, cellOf(stack), true, "pos");
    } else if (Item* item = find(kind, cellOf(stack), "pos")) {
        setCount(*item, count);
    }
}

void Kitbag::consumeGoodsItems(const Json::Value& stack) {
    consumeByPos(KITBAGITEM_TYPE_GOODS, stack);
}

void Kitbag::consumeGoodsList(const Json::Value& stacks) {
    for (const Json::Value& stack : stacks) consumeGoodsItems(stack);
}

void Kitbag::consumeStuntReel(const Json::Value& stack) {
    consumeGoodsItems(stack);
}

void Kitbag::consumeComposeItem(const Json::Value& stack) {
    consumeByPos(KITBAGITEM_TYPE_COMPOSE_REEL, stack);
}

void Kitbag::consumeShipEquips(const Json::Value& stack) {
    consumeByPos(KITBAGITEM_TYPE_SHIP_EQUIP, stack);
}

void Kitbag::consumeSoulItem(const Json::Value& stack) {
    // The id only has to occur somewhere among the souls; the cell then decides which stack
    // changes.
    if (getSoulItem(json::asString(stack, "itemID"), "itemID")) consumeByPos(KITBAGITEM_TYPE_SOUL, stack);
}

void Kitbag::consumeForgeReels(const Json::Value& stack) {
    if (getFReelItem(json::asString(stack, "itemID"), "itemID"))
        consumeByPos(KITBAGITEM_TYPE_FORGE_REEL, stack);
}

// Sorting

void Kitbag::ArrangeKitbag(int type) {
    sendCommand(this, &Kitbag::ArrangeKitbagCallBack, "kitbagSort", {{"type", type}});
}

// The old items have to go before the sorted ones are filed: addItem keeps whatever lies in a
// record's cell and takes over only the count, so leftovers would block the new order. They are
// deleted, not retired, so screens must fetch their items again when GBE_BAG_ARRANGED fires.
void Kitbag::ArrangeKitbagCallBack(const Json::Value& reply) {
    const Json::Value& sorted = json::at(reply, "kitbagList");
    // ITEM_BAG is 0, so the presence of "type" is checked separately. A reply without it takes the
    // branch for the ship bag.
    if (json::has(reply, "type") && json::asInt(reply, "type") == ITEM_BAG) {
        // Relies on the order of the enum: kinds 1 to 5 go, while ship equipment (6) and other
        // items (7) stay.
        std::erase_if(m_lists, [](const auto& entry) { return entry.first <= KITBAGITEM_TYPE_COMPOSE_REEL; });
    } else {
        m_lists.erase(KITBAGITEM_TYPE_SHIP_EQUIP);
        m_lists.erase(KITBAGITEM_TYPE_OTHER);
        // Compose reels lie in the item bag: they must survive unless the reply brings them anew.
        if (std::any_of(sorted.begin(), sorted.end(), [](const Json::Value& record) {
                return GlobalData::isComposeReel(itemTypeOf(record));
            })) {
            m_lists.erase(KITBAGITEM_TYPE_COMPOSE_REEL);
        }
    }
    for (const Json::Value& record : sorted) addItem(record);
    GBEvent::instance()->fire(GBE_BAG_ARRANGED);
}
