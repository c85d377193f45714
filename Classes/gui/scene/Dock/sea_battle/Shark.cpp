#include "Classes/gui/scene/Dock/sea_battle/Shark.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"

namespace {

constexpr Vec2 kLeapFromTarget{120, 0};
constexpr Vec2 kBiteFromTarget{80, 100};
constexpr float kAnimationShare = 0.5f;

}  // namespace

void Shark::fire() {
    const float pace = SEABATTLESPEED;
    const Vec2 prey = m_target->getPosition();
    // The leap and the bite are as far and as large against the ships as they are scaled to fit the window.
    const float fit = getScale();
    runAction(act::sequence(act::moveTo(0, prey + kLeapFromTarget * fit),
                            pacedAnimation("sygjyou", kAnimationShare), act::delay(0.3f * pace),
                            act::moveTo(0, getPosition()), act::call(this, &Shark::fireEnd)));

    auto* bite = attach(getParent(), createInst<Widget>(getRoot()),
                        at(prey + kBiteFromTarget * fit).z(kTopZ).scaled(fit));
    bite->runAction(act::sequence(act::delay(0.3f * pace), pacedAnimation("sjsj", kAnimationShare),
                                  act::delay(0.1f * pace), act::removeSelf()));
}
