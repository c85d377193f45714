#include "Classes/gui/scene/Dock/sea_battle/Octopus.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"

namespace {

constexpr float kTentaclesFromTarget = 120;

}  // namespace

void Octopus::fire() {
    // As large against the ships as they are scaled to fit the window.
    const float fit = getScale();
    auto* tentacles = attach(getParent(), createInst<Widget>(getRoot()),
                             beside(m_target, kTentaclesFromTarget * fit, getHeight() / 2 * fit).scaled(fit));
    tentacles->runAction(act::sequence(pacedAnimation("octopus_attack"), act::removeSelf(),
                                       act::call(this, &Octopus::fireEnd)));
}
