// What the item shop sells: the goods of the shop table and the ship appearances of the dock.
#pragma once

#include <memory>
#include <vector>

class Item;
class ShipAvatar;

/// Orders appearances by the number that ends their id.
struct AvatarSorterByID {
    bool operator()(const ShipAvatar* a, const ShipAvatar* b) const;
};

class ShopItemInfo {
public:
    ShopItemInfo();
    ~ShopItemInfo();

    /// Builds the goods, writing the attribute values of equipment into the shop table.
    void create();
    /// Offers the appearances of the dock that is shown, in place of those offered so far.
    void initAvatar();
    /// Forgets the appearances, which belong to a dock that is about to go.
    void clearAvatar();
    void avatarSortByID();
    std::vector<ShipAvatar*> getShopShipAvatar();

    /// The goods and the appearances together: the cells that the shop needs for them.
    static inline int m_count = 0;
    std::vector<std::unique_ptr<Item>> m_items;

private:
    std::vector<ShipAvatar*> m_avatars;
};
