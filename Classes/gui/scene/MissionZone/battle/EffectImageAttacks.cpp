// A card's attack motions, stunts and projectiles.
#include <cmath>
#include <numbers>

#include "Classes/entity/Adventurer.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/scene/MissionZone/battle/EffectImage.h"

namespace {

/// "GJtype" and "SJtype" of the battle table.
enum EffectKind {
    // The numbers are stored in the table, so they must not be reordered or renumbered.
    FLYING_ANIMATION = 1,
    ANIMATION_IN_PLACE = 2,
    FLYING_PARTICLES = 3,
    PARTICLES_IN_PLACE = 4
};

constexpr int kProjectileZ = 1000;
constexpr int kPreviewZ = 70;
constexpr int kStuntNameZ = 80;
constexpr char kPreviewAnimation[] = "untitle0";

// One way only: there and back takes twice as long, 0.14 s.
constexpr float kStrokeSeconds = 0.07f;
constexpr float kRecoverSeconds = 0.14f;
constexpr Vec2 kSwingPivot{0.5f, 0.4f};
constexpr Vec2 kHop{0, 20};
constexpr float kSwingDegrees = 45;

// Used both for the caster and for the veil behind it.
constexpr std::uint8_t kCastOpacity = 160;
constexpr float kCastScale = 1.3f;
constexpr float kCastSeconds = 0.84f;
constexpr float kDarknessSeconds = 0.7f;

}  // namespace

// Made for pictures that point right. From (0, 0) to (100, 0) atan2(-100, 0) is -90, which gives
// 0; straight down gives 90, left 180 and up 270. Two equal points give 90, not an error.
float EffectImage::getAngle(Vec2 a, Vec2 b) {
    return static_cast<float>(std::atan2(double{a.x - b.x}, double{a.y - b.y}) * 180 / std::numbers::pi + 90);
}

std::string EffectImage::sidePath(const Json::Value& paths) const {
    const std::string mirrored = m_side == SIDE_ENEMY ? json::asString(paths, "path2") : "";
    return mirrored.empty() ? json::asString(paths, "path1") : mirrored;
}

// Projectiles

gui::Widget* EffectImage::makeProjectile(const std::string& animation, Vec2 goal) {
    // Anchored at its right edge, which is the tip: the tip starts on the card, the picture turns
    // around it, and it is the tip that lands on the goal. The widget hangs on the root, so the
    // goal is in the root's coordinates.
    const Placement muzzle =
        at(getPosition()).z(kProjectileZ).anchor(kRight).rotated(getAngle(getPosition(), goal));
    auto* projectile = attach(getRoot(), createInst<Widget>(getRoot()), muzzle);
    // Without an animation of that name the widget still flies, unseen, and so the callback of the
    // flight still comes.
    if (auto* flicker = animations().getAnimate(animation))
        projectile->runAction(act::repeatForever(flicker));
    return projectile;
}

// Unlike a projectile with an animation, the particles are not turned towards the goal.
engine::Node* EffectImage::addFieldParticles(const std::string& name) {
    return battle::addParticles(getRoot(), kParticleFolder + name, at(getPosition()).z(kProjectileZ));
}

// The flight takes half a second whatever the distance, so projectiles launched together land
// together. The callback comes on arrival, before the projectile goes; endEffect whitens this
// card's portrait, not that of the target.
void EffectImage::fly(Node* projectile, Vec2 goal, Done done) {
    projectile->runAction(
        act::sequence(act::moveTo(kFlightSeconds, goal), act::call(std::move(done)), endEffect()));
}

// Only the first projectile carries the callback. With an own card and two enemies as targets and
// Aim::OtherSide, the own card is skipped, the first enemy's flight takes `done` and the second
// gets an empty one. If nothing was launched, `done` is still full and callSoon delivers it.
void EffectImage::launchAtTargets(Aim aim, const Launcher& launch, Done done) {
    // Targets that died or left the field are dropped for good, so Fighter::attackEnd will not
    // name them either.
    std::erase_if(m_targets, [](const auto& target) { return !target || !target->getParent(); });
    for (const EffectImage* target : m_targets) {
        if (aim == Aim::OtherSide && target->m_side == m_side) continue;
        fly(launch(target->getPosition()), target->getPosition(), std::exchange(done, {}));
    }
    callSoon(std::move(done));
}

void EffectImage::runOrderAction(const std::string& name, Done done) {
    // The callback must come even when there is nothing to show, because Fighter's attack goes on
    // from it.
    if (name.empty()) return callSoon(std::move(done));
    // The lambda may hold the name by reference, since launchAtTargets calls it before returning
    // and does not keep it.
    launchAtTargets(
        Aim::OtherSide, [&](Vec2 goal) { return makeProjectile(name, goal); }, std::move(done));
}

void EffectImage::runParticle(const std::string& name, Done done) {
    if (name.empty()) return callSoon(std::move(done));
    launchAtTargets(
        Aim::OtherSide, [&](Vec2) { return addFieldParticles(name); }, std::move(done));
}

void EffectImage::showOrderAction(const std::string& name, Done done) {
    if (name.empty()) return callSoon(std::move(done));
    addHolder()->runAction(
        act::sequence(animations().getAnimate(name), act::call(std::move(done)), endEffect()));
}

void EffectImage::showParticle(const std::string& name, Done done) {
    if (name.empty()) return callSoon(std::move(done));
    // A flight from the card to its own position: nothing moves, but fly serves as the clock that
    // calls back and removes the particles after half a second.
    fly(addFieldParticles(name), getPosition(), std::move(done));
}

// Plain attacks

void EffectImage::runAttackAction(Vec2 offset, Done done) {
    // Any value but "0" in the text table replaces the attack motion of every card with a preview.
    if (const std::string testType = tr("testType"); testType != "0") {
        runPreview(testType, std::move(done));
    } else if (m_occ == OCC_SWORD || m_occ == OCC_ROGUE) {
        swing();
        // The particles leave as the swing begins; nothing waits for the stroke to end.
        runParticle(m_occ == OCC_SWORD ? "jspgqs.plist" : "hzpgqs.plist", std::move(done));
    } else {
        runOrderAction(m_occ == OCC_GUN ? "qspgqs" : "xzpgqs", std::move(done));
        // The recoil goes out and back within 0.14 s, long before the projectile lands.
        runAction(act::thereAndBack(act::moveBy(kStrokeSeconds, offset)));
    }
}

// Own cards turn clockwise and enemies the other way. The stroke takes 0.14 s and the pause
// another 0.14 s, so the anchor goes back after 0.28 s. By then the hop, which takes 0.2 s, is
// over and no longer changes the position that moveAnchor sets.
void EffectImage::swing() {
    const float degrees = m_side == SIDE_OWN ? kSwingDegrees : -kSwingDegrees;
    moveAnchor(kSwingPivot);
    runAction(act::thereAndBack(act::moveBy(0.1f, kHop)));
    runAction(act::sequence(act::thereAndBack(act::rotateBy(kStrokeSeconds, degrees)),
                            act::delay(kRecoverSeconds), act::call(this, [this] { moveAnchor(kCentre); })));
}

// Rounded, not cut: a card that lost a fraction at every swing would wander off its slot.
void EffectImage::moveAnchor(Vec2 anchor) {
    // Shifts the position by as much as the anchor moves, so that the picture stays where it is.
    // On an unscaled card 140 high, going from (0.5, 0.5) to (0.5, 0.4) lowers the position by 14.
    // The shift ignores rotation, so the card must be upright when this is called.
    const Vec2 change = anchor - getAnchorPoint();
    const Vec2 position = getPosition() + getContentSize().at(change.x, change.y) * getScale();
    setAnchorPoint(anchor);
    setPosition(std::round(position.x), std::round(position.y));
}

// For artists, who can try an effect out by naming it in the text table.
void EffectImage::runPreview(const std::string& testType, Done done) {
    const auto animationWithTrail = [this](Vec2 goal) {
        Widget* projectile = place(makeProjectile(kPreviewAnimation, goal), unplaced().z(kPreviewZ));
        if (const std::string trail = tr("path1"); !trail.empty()) {
            battle::addParticles(projectile, kParticleFolder + trail, centreOf(projectile));
        }
        return projectile;
    };
    if (testType == "1") {
        // Aim::Everybody leaves out the side check, so targets on the card's own side are flown to
        // as well.
        launchAtTargets(Aim::Everybody, animationWithTrail, std::move(done));
    } else if (testType == "2") {
        showOrderAction(kPreviewAnimation, std::move(done));
    } else if (testType == "3") {
        launchAtTargets(
            Aim::Everybody, [this](Vec2) { return addFieldParticles(tr("path")); }, std::move(done));
    } else if (testType == "4") {
        showParticle(tr("path"), std::move(done));
    } else {
        // An unknown value shows nothing, but the fight still goes on.
        callSoon(std::move(done));
    }
}

// Stunts

void EffectImage::runSkill(const std::string& stunt, Done done) {
    // Returns at once; `done` comes from the bubble with the stunt's name, just before it shrinks.
    // The card stays translucent afterwards, until Fighter::attackEnd makes it opaque.
    darkenField();
    setOpacity(kCastOpacity);
    // Grows in 0.1 s, holds for 0.84 s and shrinks back by the reverse, 1.04 s in all.
    auto* grow = act::scaleBy(0.1f, kCastScale);
    runAction(act::sequence(grow, act::delay(kCastSeconds), grow->reverse()));
    battle::showBubble(
        this, json::asString(tables().skillBuff(), stunt, "name"),
        at(this, 0.5f, 1).offset(0, 5).z(kStuntNameZ), kPace,
        act::sequence(act::call(std::move(done)), act::scaleTo(0.2f * kPace, 0.1f), whitenPortrait()));

    // Neither branch is given a callback, because the bubble already has it and it must come only
    // once.
    if (const std::string buff = json::asString(tables().battle(), stunt, "buff"); buff.empty()) {
        showParticle("xuli.plist");
    } else {
        showOrderAction(sidePath(json::at(tables().buff(), buff, "buffPath")));
    }
}

void EffectImage::darkenField() {
    if (!getParent()) return;
    const Size window = winSize();
    const Vec2 centre = convertToWorldSpace(getContentSize().centre());
    // Twice the window's size and anchored at the card's relative place in the window, the veil
    // covers the window wherever the card stands. In a window of 960 x 640 with the card's centre
    // at (240, 160) the anchor is (0.25, 0.25), so the veil reaches 480 to the left, where 240
    // would do. One layer below the card, it leaves the caster bright.
    auto* veil = attach(
        getParent(), createInst<Widget>(getRoot()),
        at(getPosition()).anchor({centre.x / window.width, centre.y / window.height}).z(getZOrder() - 1));
    veil->setTextureRect({{}, {2 * window.width, 2 * window.height}});
    veil->setOpacity(kCastOpacity);
    veil->runAction(act::sequence(act::delay(kDarknessSeconds), endEffect()));
}

// The counterpart of runSkillAnima: the card's own stunt and the attack's pair of keys, not those
// of the hit.
void EffectImage::runSkillAction(Done done) {
    const Json::Value& look = json::at(tables().battle(), m_stunt);
    playByKind(json::asInt(look, "GJtype"), json::at(look, "GJpath"), std::move(done));
}

// Only animations have a mirrored path for enemies; particles take "path1" on both sides. A kind
// that is not listed shows nothing but still calls back.
void EffectImage::playByKind(int kind, const Json::Value& paths, Done done) {
    switch (kind) {
        case FLYING_ANIMATION: runOrderAction(sidePath(paths), std::move(done)); break;
        case ANIMATION_IN_PLACE: showOrderAction(sidePath(paths), std::move(done)); break;
        case FLYING_PARTICLES: runParticle(json::asString(paths, "path1"), std::move(done)); break;
        case PARTICLES_IN_PLACE: showParticle(json::asString(paths, "path1"), std::move(done)); break;
        default: callSoon(std::move(done)); break;
    }
}
