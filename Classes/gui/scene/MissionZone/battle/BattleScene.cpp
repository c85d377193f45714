/*
 * Shows the battle form for as long as the record is still here; once the form has taken it, a
 * later activation does nothing.
 */
#include "Classes/gui/scene/MissionZone/battle/BattleScene.h"

#include "Classes/gui/UIFactory.h"

void BattleScene::onActive() {
    if (m_record) UIFactory::instance()->showBattleForm(std::move(m_record), m_type);
}
