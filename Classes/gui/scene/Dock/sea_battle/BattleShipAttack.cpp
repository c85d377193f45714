// A ship's volleys and skills, and the marks that skills leave on it.
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"
#include "Classes/gui/scene/Dock/sea_battle/Bomb.h"
#include "Classes/gui/scene/Dock/sea_battle/Gunnery.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"

namespace {

constexpr int kShotZ = 20;
constexpr float kMuzzleFromCentre = 70;
constexpr float kRecoil = 10;
constexpr float kBallIntervalSeconds = 0.1f;
// One port for each index, so a gunnery that fans out may have three balls at most.
constexpr Vec2 kFannedPorts[] = {{0, 0}, {0, 30}, {30, 30}};

// A skill's id is ten characters and its number.
constexpr std::size_t kSkillNumberStart = 10;
constexpr std::size_t kSkillNumberLength = 12;
enum SkillNumber { SKILL_FROST = 7, SKILL_FIRE = 8, SKILL_WEAKENED = 131, SKILL_BREACHED = 141 };

constexpr float kBubbleBelowTop = 25;
constexpr float kFireSkillBelowTop = 40;
constexpr Vec2 kFrostOffset{-65, -150};

std::string particlePath(const std::string& name) {
    return "datas/picture/cartoon/shipSkill/" + name + ".plist";
}

engine::Node* addShipParticles(engine::Node* parent, const std::string& name, const Placement& placement) {
    return battle::addParticles(parent, particlePath(name), placement,
                                engine::ParticleSystem::PositionType::Relative);
}

}  // namespace

const Gunnery& BattleShip::gunnery() const {
    return Gunnery::of(m_picture);
}

// The ships stand on the battle's form in window points, scaled to fit the window, and so do their shots,
// their flashes and the offsets between them: every effect is as large against its ship in every window.
Vec2 BattleShip::muzzle() const {
    // For a left ship at (200, 100), 160 high and at scale 0.5, the muzzle is at (200 + 35, 100 +
    // 40) = (235, 140).
    return whole(getPosition() + Vec2{-outwards() * kMuzzleFromCentre, getHeight() / 2} * getScale());
}

// Plays the flash and the recoil, then sends out the balls, each 0.1 seconds after the one before.
// The end is told by the first ball alone, so a volley of three still fires GBE_SHIP_ATTACK_END
// once.
void BattleShip::fire() {
    showFireAnima();
    if (!m_target) {
        Log::assertError("set enemy ship first!");
        // The event is still fired, so a listener waiting for the end of the attack is not held
        // up.
        return fireEnd();
    }
    for (int index = 0; index < gunnery().ballCount; ++index) {
        const Vec2 port = muzzle() + (gunnery().fansOut ? kFannedPorts[index] * getScale() : Vec2());
        auto* ball =
            attach(getParent(), createInst<Bomb>(getRoot(), m_target.get(), this, index), at(port).z(kShotZ));
        if (index == 0) ball->bindEvtonExplode(this, &BattleShip::onBombExplode);
        // Every ball is dressed before any can land, so the reset of m_skillNumber at the first
        // hit cannot change the others' look.
        dressBall(*ball);
        runAction(act::sequence(act::delay(index * kBallIntervalSeconds), act::call(ball, &Bomb::startMove)));
    }
}

void BattleShip::showFireAnima() {
    const std::string flash = std::string(gunnery().flashPrefix) + (m_side == SIDE_LEFT ? "left" : "right");
    // The flash hangs in the parent, so that the recoil below does not carry it along.
    auto* holder =
        attach(getParent(), createInst<Widget>(getRoot()), at(muzzle()).z(kShotZ).scaled(getScale()));
    holder->runAction(act::sequence(pacedAnimation(flash), act::removeSelf()));
    runAction(act::thereAndBack(act::moveBy(0.1f * SEABATTLESPEED, {outwards() * kRecoil * getScale(), 0})));
}

// A frost or fire skill goes before the ship's own ball; other skills change nothing. The ball
// itself turns transparent and only the trail shows, until Bomb::explode() removes the trail and
// restores the opacity for the hit.
void BattleShip::dressBall(Bomb& ball) const {
    if (m_skillNumber == SKILL_FROST || m_skillNumber == SKILL_FIRE) {
        ball.setSeparateOpacity(0);
        const char* trail = m_skillNumber == SKILL_FROST ? "sea_bingjie_3" : "sea_zhuoshang_2";
        battle::addParticles(&ball, particlePath(trail), centreOf(&ball));
    } else if (gunnery().ballPicture) {
        ball.setPicture(gunnery().ballPicture);
        ball.setFlipX(m_side == SIDE_RIGHT);
        ball.setVisible(false);
        if (auto* flight = animations().getAnimate(gunnery().flightAnimation)) ball.runAction(flight);
    }
}

void BattleShip::onBombExplode() {
    m_skillNumber = kNoSkill;
    fireEnd();
}

// Octopus::fire() ends here too, without any ball: whatever overrides fire() has to call this for
// the attack to be reported as over.
void BattleShip::fireEnd() {
    fireEvent(GBE_SHIP_ATTACK_END);
}

void BattleShip::runSkillAction(const std::string& skillId, engine::Callback<> onDone) {
    const float pace = SEABATTLESPEED;
    const Placement masthead = at(this, 0.5f, 1).z(kTopZ);
    battle::showBubble(this, json::asString(tables().skillBuff(), skillId, "name"),
                       masthead.offset(0, -kBubbleBelowTop), pace, act::scaleTo(0.2f * pace, 0));

    // substr() throws when its start lies past the end, so a short id is held to its own size and
    // gives an empty number. The text goes into the animation's name as it stands: "07" keeps its
    // zero there.
    const std::string number =
        skillId.substr(std::min(kSkillNumberStart, skillId.size()), kSkillNumberLength);
    m_skillNumber = json::asInt(Json::Value(number));
    battle::playOnce(
        this, masthead.offset(0, m_skillNumber == SKILL_FIRE ? -kFireSkillBelowTop : 0),
        act::sequence(act::delay(1.5f * pace), act::call(this, &BattleShip::addSkillParticle, m_skillNumber),
                      pacedAnimation("sea_shipskill_" + number + sideSuffix()),
                      act::call(std::move(onDone))));
}

// The holder is the node whose action makes the call: the skill's own in runSkillAction(),
// m_debuffEffect in curse(). The frost hangs on it, while the other two marks go on the ship, one
// part behind it and one in front.
void BattleShip::addSkillParticle(Node* holder, int skillNumber) {
    if (skillNumber == SKILL_FROST) {
        Node* frost = addShipParticles(holder, "sea_shipskill_07_2", unplaced().z(-1));
        frost->setPosition(frost->getPosition() + kFrostOffset);
    } else if (skillNumber == SKILL_WEAKENED || skillNumber == SKILL_BREACHED) {
        holder->setOpacity(0);
        const std::string name = skillNumber == SKILL_WEAKENED ? "sea_wuli" : "sea_pojia";
        addShipParticles(this, name + "_1", at(this, 0.5f, 1).z(-1));
        addShipParticles(this, name + "_2", at(this, 0.5f, 1).z(1));
    }
}

// Each branch has to set m_debuffEffect, since initState() removes the old effect through it
// before it calls this. surround() starts its particles at once; curse() first plays an animation
// for the ship's side and adds its particles when that ends.
void BattleShip::showDebuff(const std::string& debuffId) {
    const auto surround = [this](std::initializer_list<const char*> particles) {
        m_debuffEffect = add<Widget>(this, centreOf(this));
        for (const char* name : particles) addShipParticles(m_debuffEffect, name, at(0, 0));
    };
    const auto curse = [this](const std::string& animation, int skillNumber) {
        m_debuffEffect = add<Widget>(this, at(this, 0.5f, 1));
        m_debuffEffect->runAction(act::sequence(animations().getSequence(animation + sideSuffix()),
                                                act::call(this, &BattleShip::addSkillParticle, skillNumber)));
    };
    if (debuffId == "debuff_11") surround({"sea_zhuoshang_1"});
    if (debuffId == "debuff_12") surround({"sea_bingjie_1", "sea_bingjie_2"});
    if (debuffId == "debuff_13") curse("sea_wuli", SKILL_WEAKENED);
    if (debuffId == "debuff_14") curse("sea_pojia", SKILL_BREACHED);
}
