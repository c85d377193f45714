/*
 * Keeps items as JSON cells in the role's document, keyed by their position written as text.
 * Lookups load items from the cells, and a changed item has to go back through `store` to count.
 * `add` creates new stacks, hands each to `put`, and reports one deed for the whole amount. The
 * capacity lives apart from the cells, in the lasting ledger.
 */
#include "server/model/Bag.h"

#include <algorithm>
#include <tuple>

#include "server/StoredNumbers.h"
#include "server/model/Deeds.h"
#include "server/model/Ledger.h"

namespace server {
namespace {

struct BagKeys {
    const char* cells;
    const char* capacity;
    const char* largestCapacity;
};

// Indexed by `BagKind`, so the rows must keep the order of its values.
constexpr BagKeys kKeys[] = {{"itemBag", "wareMaxCount", "wareMaxLimit"},
                             {"shipBag", "shipCellCount", "shipCellLimit"}};

/// For looking at a kind of item without making one, which would use up an id.
Item sample(const Tables& tables, const std::string& resId) {
    return Item::load(tables, object({{"resID", resId}}));
}

}  // namespace

Bag::Bag(Command& command, BagKind kind)
    : m_command(command), m_kind(kind), m_cells(command.state()[kKeys[kind].cells]) {}

Bag Bag::holding(Command& command, const std::string& resId) {
    return Bag(command, sample(command.tables(), resId).isShipEquipment() ? SHIP_BAG : ITEM_BAG);
}

int Bag::capacity() const {
    return Ledger::lasting(m_command).number(kKeys[m_kind].capacity);
}

int Bag::largestCapacity() const {
    return Ledger::lasting(m_command).number(kKeys[m_kind].largestCapacity);
}

void Bag::enlarge(int cells) {
    // With 40 cells of at most 60, 20 more pass and 21 are refused. Comparing with the room left
    // avoids a sum that could overflow.
    require(cells >= 0 && cells <= largestCapacity() - capacity(), "the bag cannot grow that much");
    Ledger::lasting(m_command).number(kKeys[m_kind].capacity) += cells;
}

std::vector<Item> Bag::items() const {
    std::vector<Item> all;
    for (const Json::Value& stored : m_cells) all.push_back(Item::load(m_command.tables(), stored));
    // JSON members come in the order of their names as text, "10" before "2", so the cells are
    // sorted again by number.
    std::ranges::sort(all, {}, &Item::pos);
    return all;
}

Item Bag::at(int pos) const {
    const std::string cell = std::to_string(pos);
    require(m_cells.isMember(cell), "the cell " + cell + " is empty");
    return Item::load(m_command.tables(), m_cells[cell]);
}

std::optional<Item> Bag::find(const std::string& itemId) const {
    for (const Json::Value& stored : m_cells) {
        if (Item item = Item::load(m_command.tables(), stored); item.id() == itemId) return item;
    }
    return std::nullopt;
}

int Bag::count(const std::string& itemId) const {
    const auto stack = find(itemId);
    return stack ? stack->count : 0;
}

bool Bag::hasRoomFor(const std::string& resId, int count) const {
    const Item item = sample(m_command.tables(), resId);
    // Each piece of equipment needs its own cell. Anything else needs one cell for the whole
    // count, or none when its stack is already in the bag.
    return item.isEquipment() ? freeCells() >= count : freeCells() > 0 || find(item.id());
}

std::vector<Item> Bag::add(const std::string& resId, int count) {
    require(count > 0, "there is nothing to add");
    // Three pieces of equipment become three items of 1 in three rounds, while three of anything
    // else become one item of 3 in a single round.
    const int perStack = sample(m_command.tables(), resId).isEquipment() ? 1 : count;
    std::vector<Item> stacks;
    for (int added = 0; added < count; added += perStack) {
        stacks.push_back(put(Item::create(m_command, resId, perStack)));
    }
    reportDeed(m_command, Deed::CollectItem, resId, count);
    return stacks;
}

Item Bag::put(Item item) {
    require(item.isShipEquipment() == (m_kind == SHIP_BAG), item.resId() + " belongs in the other bag");
    if (const auto stack = find(item.id())) {
        // The incoming item overwrites the stored stack, so it takes over that cell and carries
        // both counts: 3 put on a stack of 5 is stored as 8.
        item.pos = stack->pos;
        item.count = saturated(std::int64_t{item.count} + stack->count);
    } else {
        // Checked only when a new cell is needed, so a full bag still accepts more of a stack that
        // it holds.
        if (freeCells() <= 0) decline("kitbagFull", 1);
        item.pos = 0;
        while (m_cells.isMember(std::to_string(item.pos))) ++item.pos;
    }
    store(item);
    return item;
}

Item Bag::take(const std::string& itemId, int count) {
    require(count > 0, "there is nothing to take");
    auto stack = find(itemId);
    // Refused before anything is written. Taking exactly what is there leaves 0, and `store` then
    // removes the cell.
    if (!stack || stack->count < count) refuse(protocol::ACK_CANNOT_AFFORD, "not enough " + itemId);
    stack->count -= count;
    store(*stack);
    return *stack;
}

Item Bag::remove(int pos) {
    const Item item = at(pos);
    m_cells.removeMember(std::to_string(pos));
    return item;
}

void Bag::sort() {
    std::vector<Item> sorted = items();
    std::ranges::stable_sort(sorted, {}, [](const Item& item) {
        // The minus signs put higher quality and higher levels first. Items equal in all four keep
        // the order of their cells, as the sort is stable.
        return std::tuple(item.type(), -item.quality(), item.resId(), -item.upLevel);
    });
    // The loop below writes only cells from 0 up, so without this a former cell further on would
    // survive and its item would be there twice.
    m_cells.clear();
    int pos = 0;
    for (Item& item : sorted) {
        item.pos = pos++;
        store(item);
    }
}

void Bag::store(const Item& item) {
    if (item.count > 0) {
        m_cells[std::to_string(item.pos)] = item.store();
    } else {
        m_cells.removeMember(std::to_string(item.pos));
    }
}

}  // namespace server
