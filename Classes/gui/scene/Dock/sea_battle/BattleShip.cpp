/*
 * Builds a ship's bar, name and icons, and plays what a round does to it. init() makes the bar and
 * the base picture that initValues() fills, so it has to come first; initState() then swaps the
 * buffs for those of the state it is given. Numbers, words and buffs are children of the ship and
 * scale with it, while dropped icons hang in the parent and are scaled by hand. They gather in a
 * list until collect() empties it.
 */
#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/battle/DropIcon.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"
#include "engine/base/Random.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

constexpr float kBaseY = 30;
constexpr Vec2 kHpBarFromBottom{20, 20};
constexpr Placement kTypeIcon = at(21, 22).scaled(0.6f);
constexpr float kNameAboveBar = 17;

constexpr float kLeftBuffX = -10;
constexpr float kFirstBuffBelowCentre = 20;
constexpr float kBuffPitch = 50;
constexpr float kBuffIconSize = 32;
constexpr float kBuffPulse = 0.8f;

constexpr int kEffectZ = 30;
constexpr float kFlightDistance = 50;
constexpr float kNumberPeakScale = 1.2f;
constexpr float kCriticalPeakScale = 2;
constexpr float kDodgeDistance = 30;
constexpr int kShakeTag = 1101;
constexpr float kShakeSeconds = 0.2f;

constexpr int kDropsPerBurst = 3;
constexpr float kDropIntervalSeconds = 0.1f;
constexpr int kDropScatterX = 50;
constexpr int kDropScatterY = 20;

// The debuffs that show on the ship itself.
bool isSpecialDebuff(const std::string& id) {
    // These are the ids that showDebuff() has a branch for; one added here alone would be
    // remembered but show nothing.
    return id == "debuff_11" || id == "debuff_12" || id == "debuff_13" || id == "debuff_14";
}

}  // namespace

// The base is initialised before the members, so getPicture() reads the name before it is moved
// into m_picture, which gunnery() needs later.
BattleShip::BattleShip(gui::Root* root, std::string picture, Side side)
    : Image(root, utils::getPicture(picture)), m_picture(std::move(picture)), m_side(side) {}

bool BattleShip::init() {
    if (!Image::init()) return false;
    const Placement keel = at(this, 0.5f, 0);
    m_baseImage = addImage(this, "battle_haizhandi.png", keel.offset(0, kBaseY));
    m_hpBar = attach(this, battle::makeHpBar(getRoot(), "battle_shipxueliangdi.png"),
                     keel.offset(kHpBarFromBottom.x, kHpBarFromBottom.y));
    return true;
}

// Adds an icon and a name at each call and removes none, so a second call would stack them.
void BattleShip::initValues(const Json::Value& ship) {
    m_sID = json::asString(ship, "sID");
    m_hp = m_hpMax = json::asInt(ship, "hpMax");
    m_hSt = json::asString(ship, "hSt");
    m_tSt = json::asString(ship, "tSt");
    m_hpBar->setMaxValue(m_hpMax);
    m_hpBar->setValue(m_hp);
    addImage(m_baseImage, json::asString(tables().shipType(), json::asInt(ship, "sType"), "typeIcon"),
             kTypeIcon);
    addText(this, json::asString(ship, "name"), {"white_1", 20}, beside(m_hpBar, 0, kNameAboveBar));
}

void BattleShip::initState(const Json::Value& state) {
    for (Widget* icon : std::exchange(m_buffIcons, {})) icon->removeFromParent();

    std::string debuff;
    // Runs from the last slot down so that the lowest special debuff wins: with debuff_11 in slot
    // 2 and debuff_12 in slot 0, debuff_12 is kept. A buff without an icon does not count.
    for (int slot = json::size(state, "bList") - 1; slot >= 0; --slot) {
        const std::string buffId = json::asString(state, "bList", slot);
        if (addBuffIcon(buffId, slot) && isSpecialDebuff(buffId)) debuff = buffId;
    }
    // An unchanged debuff keeps its running effect instead of starting it again. When the last one
    // ends, the empty name differs from the old, so the effect goes and none follows.
    if (debuff == m_debuffName) return;

    if (m_debuffEffect) std::exchange(m_debuffEffect, nullptr)->removeFromParent();
    m_debuffName = debuff;
    if (!debuff.empty()) showDebuff(debuff);
}

bool BattleShip::addBuffIcon(const std::string& buffId, int slot) {
    Widget* icon = battle::makeBuffIcon(getRoot(), buffId, kBuffPulse);
    if (!icon) return false;

    const float x = m_side == SIDE_LEFT ? kLeftBuffX : getWidth();
    // At a height of 200, slots 0, 1 and 2 stand at 80, 130 and 180. A buff without an icon leaves
    // its place empty.
    const float y = getHeight() / 2 - kFirstBuffBelowCentre + kBuffPitch * slot;
    Widget* plate = m_buffIcons.emplace_back(addImage(this, "battle_haizhanbuffdi.png", at(x, y)));
    attach(plate, icon, centreOf(plate));
    // An animated icon has no size before its first frame.
    if (!icon->getContentSize().empty()) {
        icon->scale(kBuffIconSize / icon->getWidth(), kBuffIconSize / icon->getHeight());
    }
    return true;
}

void BattleShip::runLoseHpAction(int amount, engine::Callback<> onDone, bool critical) {
    const float pace = SEABATTLESPEED;
    const Vec2 towardsEnemy{-outwards() * kFlightDistance, kFlightDistance};
    Widget* number = attach(this, battle::makeHpNumber(getRoot(), amount), centreOf(this).z(kEffectZ));
    number->runAction(act::sequence(
        act::delay(0.1f * pace),
        battle::numberFlight(towardsEnemy, critical ? kCriticalPeakScale : kNumberPeakScale, pace),
        act::call(this, &BattleShip::resetGrid), act::removeSelf(), act::call(std::move(onDone))));
    // m_hp keeps the bare result and only the bar stops at zero: 30 less 50 leaves hp() at -20. In
    // 64 bits the subtraction itself cannot overflow.
    m_hp = static_cast<int>(std::int64_t{m_hp} - amount);
    m_hpBar->setValue(std::max(m_hp, 0));
}

void BattleShip::runEffect(int effect) {
    if (effect == EFFECT_BLOCK || effect == EFFECT_DODGE || effect == EFFECT_CRITICAL ||
        effect == EFFECT_MISS) {
        runTextAction(battle::effectPicture(effect));
    }
    // The ship's position is in its parent's points, hence the scale: at 0.5 the left ship dodges
    // by -15.
    if (effect == EFFECT_DODGE)
        battle::runDodge(this, {outwards() * kDodgeDistance * getScale(), 0}, SEABATTLESPEED);
    if (effect == EFFECT_COUNTER) {
        battle::playOnce(this, centreOf(this).z(kEffectZ),
                         animations().getSequence(battle::counterAnimation(m_side == SIDE_RIGHT)));
    }
}

void BattleShip::runTextAction(const std::string& picture) {
    addImage(this, picture, centreOf(this).z(kEffectZ))
        ->runAction(
            battle::wordFlight({outwards() * kFlightDistance, kFlightDistance}, 0.1f, SEABATTLESPEED));
}

void BattleShip::runShakeAction() {
    stopActionByTag(kShakeTag);
    resetGrid();
    runAction(battle::shake(kShakeSeconds))->setTag(kShakeTag);
}

void BattleShip::drop(const std::string& picture, int count) {
    if (count < 1) return;
    m_itemDropped |= picture != kCoinPicture;

    // As large, and scattered as far, against the ship as it is scaled to fit the window.
    auto* icon =
        attach(getParent(), createInst<DropIcon>(getRoot(), picture, "datas/particle/other_getitem_2.plist"),
               at(boundingBox().centre()).z(kTopZ).scaled(getScale()));
    icon->bindEvtClick(this, &BattleShip::collect);
    m_dropItems.emplace_back(icon);

    const int dx = engine::Random::between(-kDropScatterX, kDropScatterX - 1);
    const int dy = engine::Random::between(-kDropScatterY, kDropScatterY - 1);
    // toss() gets 0, 0.1 and 0.2 seconds for the three icons of a burst, counted over calls; the
    // third starts the count again and sets the timer that collects them all.
    icon->toss(whole(Vec2(dx, dy - getHeight() / 2) * getScale()), m_dropsInBurst * kDropIntervalSeconds);
    if (++m_dropsInBurst == kDropsPerBurst) {
        m_dropsInBurst = 0;
        scheduleOnce(&BattleShip::collect, DropIcon::kRestSeconds);
    }
}

void BattleShip::collect() {
    // A click on an icon may come before the timer, which must not then gather later drops early.
    unschedule(&BattleShip::collect);
    for (DropIcon* icon : std::exchange(m_dropItems, {})) {
        if (icon) icon->collect();
    }
}
