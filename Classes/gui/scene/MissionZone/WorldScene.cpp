/*
 * Cross-fades to a newly created world map, which opens its form when the scene becomes active.
 */
#include "Classes/gui/scene/MissionZone/WorldScene.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kFadeSeconds = 0.6f;

}  // namespace

void WorldScene::push() {
    desktop().pushRoot(engine::create<WorldScene>(), engine::Transition::crossFade(kFadeSeconds));
}

void WorldScene::onActive() {
    ui().showWorldForm();
}
