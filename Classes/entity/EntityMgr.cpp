#include "Classes/entity/EntityMgr.h"

#include "Classes/entity/Player.h"
#include "Classes/gui/TipManager.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/ShopItemInfo.h"

EntityMgr::EntityMgr() = default;

EntityMgr::~EntityMgr() {
    // The entities that die with the player must not find a half-deleted one.
    m_player.reset();
}

Player* EntityMgr::createPlayer(const Json::Value& reply) {
    if (!m_player) {
        m_player = std::make_unique<Player>(reply);
        try {
            m_player->init();
        } catch (...) {
            // A reply that lacks part of the player leaves no player at all, for the next login to build.
            clearPlayer();
            throw;
        }
    }
    return m_player.get();
}

void EntityMgr::clearPlayer() {
    if (m_player) {
        m_player.reset();
        TipManager::destroyInstance();
    }
    ConfigDataCenter::instance()->getShopItemInfo()->clearAvatar();
}

Player* currentPlayer() {
    const EntityMgr* manager = EntityMgr::existingInstance();
    return manager ? manager->m_player.get() : nullptr;
}

Player& thePlayer() {
    return *currentPlayer();
}
