// One of a role's two bags. What is added or taken comes back as the stack now stands, which is how replies
// tell it. A full bag ends the command with "kitbagFull" 1, which the screens explain to the player.
#pragma once

#include <optional>
#include <vector>

#include "server/model/Item.h"

namespace server {

/// The "type" by which requests name a bag.
enum BagKind { ITEM_BAG = 0, SHIP_BAG = 1 };

class Bag {
public:
    explicit Bag(Command& command, BagKind kind = ITEM_BAG);

    /// The bag in which such an item belongs.
    static Bag holding(Command& command, const std::string& resId);

    int capacity() const;
    int largestCapacity() const;
    int freeCells() const { return capacity() - static_cast<int>(m_cells.size()); }

    /// Refuses the command beyond the largest capacity.
    void enlarge(int cells);

    /// In the order of their cells.
    std::vector<Item> items() const;

    /// Refuses the command for an empty cell, so `pos` may come from a request.
    Item at(int pos) const;
    std::optional<Item> find(const std::string& itemId) const;

    /// The size of the stack of an "itemID".
    int count(const std::string& itemId) const;

    bool hasRoomFor(const std::string& resId, int count = 1) const;

    /// Adds new items and reports `Deed::CollectItem`. Each piece of equipment takes a cell of its own.
    std::vector<Item> add(const std::string& resId, int count = 1);

    /// Puts an item that exists already on its stack or into the first free cell.
    Item put(Item item);

    /// Refuses the command unless the stack holds `count`. A stack that is used up comes back with the count
    /// 0.
    Item take(const std::string& itemId, int count = 1);

    /// Empties a cell and returns what was in it.
    Item remove(int pos);

    /// Closes the gaps: by type, and the best first.
    void sort();

private:
    void store(const Item& item);

    Command& m_command;
    BagKind m_kind;
    /// Stored items by their position.
    Json::Value& m_cells;
};

}  // namespace server
