// The screen of a sea battle, and of the land battle that may follow it.
//
//     SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, stepReply);
#pragma once

#include <json/forwards.h>

#include "Classes/gui/FormDeclarations.h"
#include "tarsex/tarsex_gui/common/Root.h"

/// It leaves the desktop by itself, after which GBE_BATTLE_RESULT_CLOSED follows unless a land battle has
/// taken over.
class SeaBattleScene : public gui::Root {
public:
    /// Pushes the screen and hands it the reply with GBE_SEA_BATTLE_START. An arena fight or a robbing may
    /// instead push the screen first and send its request then.
    static void play(BATTLE_TYPE type, const Json::Value& reply);

    explicit SeaBattleScene(BATTLE_TYPE type) : m_battleType(type) {}

    void onActive() override;

private:
    BATTLE_TYPE m_battleType;
};
