/*
 * Builds the shop's goods from the shop table and lists the dock's ship appearances beside them.
 * The goods are owned here; the appearances are borrowed, so clearAvatar() must run before their
 * dock goes. m_count is static and follows both lists, so every change to either has to adjust it.
 */
#include "Classes/res_mgr/ShopItemInfo.h"

#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Player.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

constexpr size_t kAvatarPrefixLength = 15;

// Reads the number after the first 15 characters: an id of 17 characters ending in 12 gives 12,
// and one of 15 or fewer gives 0.
int numberOf(const ShipAvatar& avatar) {
    const std::string resID = json::asString(*avatar.m_config, "resID");
    return resID.size() > kAvatarPrefixLength ? vek::VekCString::string2Int(&resID[kAvatarPrefixLength]) : 0;
}

void completeEquipValues(Json::Value& record, ITEM_TYPE type) {
    const ConfigDataCenter& tables = *ConfigDataCenter::instance();
    const auto copyValues = [&](const Json::Value& table, int level,
                                std::initializer_list<const char*> keys) {
        // Type 1 at level 3 gives eValue_1_3.
        const std::string row = "eValue_" + std::to_string(type) + "_" + std::to_string(level);
        for (const char* key : keys) record[key] = json::at(table, row, key);
    };

    const int level = json::asInt(tables.item(), json::asString(record, "resID"), "strlevel");
    if (type == ITEM_TYPE_WEAPON) {
        copyValues(tables.weaponValue(), level, {"str", "sStr"});
    } else {
        copyValues(tables.armorValue(), std::max(level, 0), {"hp", "sDef", "def"});
    }
}

}  // namespace

bool AvatarSorterByID::operator()(const ShipAvatar* a, const ShipAvatar* b) const {
    return numberOf(*a) < numberOf(*b);
}

ShopItemInfo::ShopItemInfo() = default;

ShopItemInfo::~ShopItemInfo() {
    m_count -= static_cast<int>(m_items.size() + m_avatars.size());
}

void ShopItemInfo::create() {
    for (Json::Value& record : ConfigDataCenter::instance()->editableShop()) {
        const ITEM_TYPE type = itemTypeOf(record);
        // The values must be in the record before createItem() receives it.
        if (GlobalData::isEquip(type)) completeEquipValues(record, type);
        m_items.push_back(Item::createItem(record));
        ++m_count;
    }
}

void ShopItemInfo::initAvatar() {
    clearAvatar();
    for (const auto& avatar : thePlayer().currentDock().m_avatars) {
        m_avatars.push_back(avatar.get());
        ++m_count;
    }
}

void ShopItemInfo::clearAvatar() {
    m_count -= static_cast<int>(m_avatars.size());
    m_avatars.clear();
}

void ShopItemInfo::avatarSortByID() {
    // Numeric order puts 2 before 10. Equal numbers may come out in any order, as this sort is not
    // stable.
    std::ranges::sort(m_avatars, AvatarSorterByID());
}

std::vector<ShipAvatar*> ShopItemInfo::getShopShipAvatar() {
    avatarSortByID();
    // A copy of the list, though its pointers still lead to the dock's objects.
    return m_avatars;
}
