/*
 * Opens the sea form on the scene's area whenever the scene becomes active.
 */
#include "Classes/gui/scene/sailing/SeaScene.h"

#include "Classes/gui/UIFactory.h"

void SeaScene::onActive() {
    UIFactory::instance()->showSeaForm(m_areaId);
}
