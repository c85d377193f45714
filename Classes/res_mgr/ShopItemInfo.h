// What the item shop sells: the goods of the shop table and the ship appearances of the dock.
#pragma once

#include <memory>
#include <vector>

class Item;
class ShipAvatar;

class ShopItemInfo {
public:
    /// Forgets the appearances, which belong to a dock that is about to go.
    void clearAvatar() { m_avatars.clear(); }

private:
    std::vector<ShipAvatar*> m_avatars;
};
