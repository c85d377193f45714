#include "Classes/gui/battle/DropIcon.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"

namespace {

constexpr float kJumpHeight = 80;
constexpr float kBagX = 260;
constexpr float kBagBelowTop = 50;
constexpr float kFlightSeconds = 1.2f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

DropIcon::DropIcon(gui::Root* root, const std::string& picture, std::string trail)
    : Image(root, utils::getPicture(picture)), m_trail(std::move(trail)) {}

void DropIcon::toss(Vec2 offset, float delay) {
    clickTarget = true;
    runAction(act::sequence(act::delay(delay), act::jumpBy(kJumpSeconds, offset, kJumpHeight, 1)));
}

void DropIcon::collect() {
    if (std::exchange(m_collected, true)) return;
    clickTarget = false;
    stopAllActions();
    battle::addParticles(this, m_trail, centreOf(this).z(-1));
    battle::addParticles(this, "datas/particle/other_getitem_1.plist", centreOf(this));
    runAction(act::sequence(act::moveTo(kFlightSeconds, {kBagX, winSize().height - kBagBelowTop}),
                            act::fadeOut(kFadeSeconds), act::removeSelf()));
}
