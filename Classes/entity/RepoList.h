// The items that the player has sold and can buy back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tarsex/tarsex_utils/BaseObject.h"

class Item;
class Kitbag;

class RepoList : public BaseObject {
public:
    explicit RepoList(Kitbag& bag);
    ~RepoList() override;

    /// Moves the item in cell `pos` of the item bag or the ship bag to the front of the list. The oldest
    /// entries drop out when the list is full.
    void addRepoItem(const std::string& pos, bool isShipEquip);
    Item* getRepoItem(int pos) const;
    /// Takes an entry off the list. Returns true, also when there is no such entry.
    bool removeRepoItem(int pos);
    /// Makes every entry's "pos" its index.
    void refreshRepoList();

    /// Newest first.
    std::vector<std::unique_ptr<Item>> m_items;

private:
    Kitbag& m_bag;
};
