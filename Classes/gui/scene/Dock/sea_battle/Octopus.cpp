#include "Classes/gui/scene/Dock/sea_battle/Octopus.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"

namespace {

constexpr float kTentaclesFromTarget = 120;

}  // namespace

void Octopus::fire() {
    auto* tentacles = attach(getParent(), createInst<Widget>(getRoot()),
                             beside(m_target, kTentaclesFromTarget, getHeight() / 2));
    tentacles->runAction(act::sequence(pacedAnimation("octopus_attack"), act::removeSelf(),
                                       act::call(this, &Octopus::fireEnd)));
}
