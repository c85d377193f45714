// An item that comes in stacks.
#pragma once

#include "Classes/entity/Item.h"

class CountableItem : public Item {
public:
    using Item::Item;

    void setAmount(int amount);
    /// A stack without a count holds one piece.
    void addAmount(int amount);
};
