#include "Classes/gui/battle/DropIcon.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"

namespace {

constexpr float kJumpHeight = 80;
// Where the loot flies, in design points from the window's top centre: the player's half of the battle's top
// bar.
constexpr Vec2 kBag{-220, -50};
constexpr float kFlightSeconds = 1.2f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

DropIcon::DropIcon(gui::Root* root, const std::string& picture, std::string trail)
    : Image(root, utils::getPicture(picture)), m_trail(std::move(trail)) {}

// The jump is as high against the icon as it is scaled.
void DropIcon::toss(Vec2 offset, float delay) {
    clickTarget = true;
    runAction(
        act::sequence(act::delay(delay), act::jumpBy(kJumpSeconds, offset, kJumpHeight * getScale(), 1)));
}

void DropIcon::collect() {
    if (std::exchange(m_collected, true)) return;
    clickTarget = false;
    stopAllActions();
    battle::addParticles(this, m_trail, centreOf(this).z(-1));
    battle::addParticles(this, "datas/particle/other_getitem_1.plist", centreOf(this));
    runAction(act::sequence(act::moveTo(kFlightSeconds, GxGetScreenPoint(kBag.x, kBag.y, ALIGN_TOP_CENTER)),
                            act::fadeOut(kFadeSeconds), act::removeSelf()));
}
