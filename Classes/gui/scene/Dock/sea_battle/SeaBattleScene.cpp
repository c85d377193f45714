/*
 * Pushes the screen before firing the reply, because the form that listens opens only on
 * activation.
 */
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"

#include "Classes/gui/Screen.h"

void SeaBattleScene::play(BATTLE_TYPE type, const Json::Value& reply) {
    desktop().pushRoot(engine::create<SeaBattleScene>(type));
    fireEvent(GBE_SEA_BATTLE_START, reply);
}

void SeaBattleScene::onActive() {
    ui().showSeaBattleForm(m_battleType);
}
