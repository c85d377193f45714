// The owner of the logged-in player, through which every screen reaches the model.
#pragma once

#include <json/forwards.h>

#include <memory>

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

class Player;

class EntityMgr : public vek::Singleton<EntityMgr, BaseObject> {
public:
    EntityMgr();
    ~EntityMgr() override;

    /// Builds the player from the game server's login reply. A player who is already there stays as is.
    Player* createPlayer(const Json::Value& reply);
    /// Deletes the player with all timers, tips and notices.
    void clearPlayer();

    std::unique_ptr<Player> m_player;
};

/// The logged-in player, or null. Also null while the player is being constructed or deleted.
Player* currentPlayer();
/// The logged-in player, for code that only runs in the game.
Player& thePlayer();
