/*
 * Keeps sold items for buying back: ownership moves from the bag into the list, and goes to the
 * bag's `retire` when an entry leaves. An item's "pos" means its index while it is here, so each
 * change of the list ends in `refreshRepoList`, on which the lookups by position depend.
 */
#include "Classes/entity/RepoList.h"

#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Kitbag.h"

namespace {

// An item without a "pos" counts as -1 and so matches no index.
auto findAt(auto& items, int pos) {
    return std::ranges::find(items, pos, [](const auto& item) { return item->queryInt("pos", -1); });
}

}  // namespace

RepoList::RepoList(Kitbag& bag) : m_bag(bag) {}

RepoList::~RepoList() = default;

void RepoList::addRepoItem(const std::string& pos, bool isShipEquip) {
    const Item* sold = isShipEquip ? m_bag.getShipEquip(pos, "pos") : m_bag.getKitbagItem(pos, "pos");
    if (!sold) return;
    m_items.insert(m_items.begin(), m_bag.take(sold));
    // With a limit of 10, the eleventh sale retires the item at the back; a limit of 0 retires
    // even the one just sold.
    while (std::ssize(m_items) > GlobalData::instance()->repurchaseLength) {
        m_bag.retire(std::move(m_items.back()));
        m_items.pop_back();
    }
    refreshRepoList();
}

Item* RepoList::getRepoItem(int pos) const {
    const auto entry = findAt(m_items, pos);
    return entry == m_items.end() ? nullptr : entry->get();
}

bool RepoList::removeRepoItem(int pos) {
    if (const auto entry = findAt(m_items, pos); entry != m_items.end()) {
        // The item is handed over first, because erasing the entry would destroy it.
        m_bag.retire(std::move(*entry));
        m_items.erase(entry);
        refreshRepoList();
    }
    return true;
}

void RepoList::refreshRepoList() {
    int pos = 0;
    for (const auto& item : m_items) item->setPos(pos++);
}
