#include "Classes/gui/scene/Dock/sea_battle/Bomb.h"

#include <cmath>
#include <numbers>

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"
#include "Classes/gui/scene/Dock/sea_battle/Gunnery.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"
#include "engine/base/Random.h"

namespace {

constexpr float kAimHeight = 0.4f;  // of the target
constexpr int kAimJitter = 25;
constexpr float kLevelShotSeconds = 0.9f;
constexpr float kGravity = 1000;
constexpr float kArrivalTolerance = 15;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

// The left of the screen is nearer to the viewer. `x` is in design points.
float scaleAt(float x) {
    return 80 / std::max(x, 1.0f) + 0.75f;
}

}  // namespace

Bomb::Bomb(gui::Root* root, BattleShip* target, BattleShip* shooter, int index)
    : Image(root, utils::getPicture("battle_paodan.png")),
      m_target(target),
      m_shooter(shooter),
      m_index(index) {
    // It shows once it flies, at the size of its place on the way.
    setVisible(false);
}

void Bomb::startMove() {
    if (!m_target || !m_shooter) return removeFromParent();
    // The ships are scaled to fit the window, and the flight with them: its aim, its drop and its size.
    m_fit = m_shooter->getScale();
    const int jitter = engine::Random::between(-kAimJitter, kAimJitter - 1);
    m_aimPoint = m_target->getPosition() + Vec2{jitter, kAimHeight * m_target->getHeight()} * m_fit;

    const Vec2 way = m_aimPoint - getPosition();
    m_velocity.x = -m_shooter->outwards() * std::hypot(way.x, way.y) / (kLevelShotSeconds * SEABATTLESPEED);
    const float flightSeconds = way.x / m_velocity.x;
    m_velocity.y = way.y / flightSeconds + kGravity * m_fit / 2 * flightSeconds;
    scheduleUpdate();
}

void Bomb::update(float seconds) {
    if (!m_target || !m_shooter) return removeFromParent();
    setScale(m_fit * scaleAt(getPositionX() / m_fit));
    if (getOpacity() != 0) setRotation(-std::atan(m_velocity.y / m_velocity.x) * kDegreesPerRadian);
    setPosition(getPosition() + m_velocity * seconds);
    setVisible(true);
    m_velocity.y -= kGravity * m_fit * seconds;
    if (hasArrived()) explode();
}

bool Bomb::hasArrived() const {
    const Vec2 miss = getPosition() - m_aimPoint;
    const float pastTarget = m_shooter->outwards() * (m_target->getPositionX() - getPositionX());
    const float tolerance = kArrivalTolerance * m_fit;
    return (std::abs(miss.x) <= tolerance && std::abs(miss.y) <= tolerance) || pastTarget > tolerance;
}

void Bomb::explode() {
    unscheduleUpdate();
    // A quick flight may outrun its own animation, which would then draw over the hit.
    stopAllActions();
    removeAllChildren();
    setOpacity(255);
    setRotation(0);
    if (m_shooter->m_effect != EFFECT_MISS && m_target->m_effect != EFFECT_DODGE) {
        showCollisionAnima();
    } else {
        showSprayAnima();
    }
    m_explodeEvent.fire();
}

void Bomb::showCollisionAnima() {
    runAction(act::sequence(pacedAnimation(m_shooter->gunnery().hitAnimation), act::removeSelf()));
    if (m_index == 0) m_target->runShakeAction();
}

void Bomb::showSprayAnima() {
    auto* splash = add<Widget>(this, centreOf(this).anchor(kBottom));
    splash->runAction(
        act::sequence(pacedAnimation("watersplash"), act::call(this, [this] { removeFromParent(); })));
    setSeparateOpacity(0);
    if (getPositionY() > m_target->getPositionY()) setZOrder(BattleShip::kShipZ - 1);
}
