/*
 * Lays out a fighter's card and plays the records of its attacks and hits with the animations of
 * EffectImage. The public fields must be set before initialize, which builds the bars, icon and
 * portrait that the rest relies on. An attack is a chain of callbacks from attack through
 * attackFlow, a cast or a plain stroke, and showAttackEffect to attackEnd, which fires an event
 * for each target. A hit runs from underAttack through underAttackFlow to underAttackEnd, which
 * fires one of its own. Each chain reads the record stored in the card, so a second of the same
 * kind must not start before the first has ended.
 */
#include "Classes/gui/scene/MissionZone/battle/Fighter.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

constexpr int kSlotsPerColumn = 3;
// Columns lead away from the first slot, to the left for own cards and to the right for enemies;
// rows lead down.
constexpr Vec2 kSlotPitch{110, 140};
constexpr Vec2 kFirstOwnSlot{300, 391};
constexpr Vec2 kFirstEnemySlot{92, 393};

constexpr int kBossSlot = 5;
constexpr Vec2 kBossShift{-20, 0};
constexpr Placement kBossOccIcon = at(265, -15);
constexpr Placement kBossAnger = at(65, -12).z(30);
constexpr int kBossAngerTag = 133;

constexpr int kApBarTag = 2;
// Both the bar's maximum and the threshold for the signs of full anger in setAp.
constexpr int kFullAnger = 75;
constexpr float kBarMargin = 2;

constexpr int kBuffZ = 50;
constexpr float kBuffMargin = 20;
constexpr float kBuffPitch = 30;
constexpr float kBuffScale = 0.7f;
constexpr float kBuffPulse = 1.5f;
constexpr char kHiddenBuff[] = "buff_11";
constexpr std::uint8_t kHiddenOpacity = 150;
constexpr std::uint8_t kOpaque = 255;

constexpr int kAttackingZ = 1000;
constexpr int kParentRestingZ = 20;
constexpr float kWindUp = 0.1f;
constexpr float kLateHitDelay = 0.35f;
constexpr float kRecoil = 40;
constexpr float kDodgeDistance = 50;
constexpr float kNumberDrift = 54;
constexpr float kShakeSeconds = 0.3f;
constexpr int kShakeTag = 1001;

// The hits that showPlainHit draws; any other plays the attacker's stunt. Keep the list in step
// with the switch there: a kind that is only in the switch is never reached, and one that is only
// here shows no animation of its own.
constexpr HitKind kPlainHits[] = {HIT_NONE,   HIT_SWORD,         HIT_GUN,    HIT_ROGUE,  HIT_SCHOLAR,
                                  HIT_CURE,   HIT_CRITICAL_CURE, HIT_DRAIN,  HIT_THREAT, HIT_IMMUNE,
                                  HIT_DISPEL, HIT_BRIBE,         HIT_BRIBED, HIT_DEATH};

}  // namespace

Fighter::Fighter(gui::Root* root, engine::SpriteFrame* portraitFrame)
    : EffectImage(root, utils::getPicture("all_landi.png")), m_portraitFrame(portraitFrame) {}

// Slots count from 1, and anything lower is taken as 1. Slot 5 gives 4 / 3, column 1 and row 1:
// (300 - 110, 391 - 140) = (190, 251) for an own card and (92 + 110, 393 - 140) = (202, 253) for
// an enemy.
Vec2 Fighter::getPos(int slot, BattleSide side) {
    const auto [column, row] = std::div(std::max(slot, 1) - 1, kSlotsPerColumn);
    const float depth = kSlotPitch.x * column;
    const float drop = kSlotPitch.y * row;
    return side == SIDE_ENEMY ? kFirstEnemySlot + Vec2{depth, -drop} : kFirstOwnSlot + Vec2{-depth, -drop};
}

// The card's look

void Fighter::initialize() {
    // Created before the card is built, because both builders place it, but added as the last
    // child, so that it lies over the portrait.
    m_occIcon = createInst<gui::Image>(getRoot(), utils::getPicture(Adventurer::getOccImgPath(m_occ, true)));
    if (isBoss()) {
        buildBossCard();
    } else {
        buildNormalCard();
    }
    // Comes after the builders, since it is placed by the height of the HP bar that they create.
    buildAngerBar();
    addChild(m_hpBar, 0, kHpBarTag);
    m_hpBar->setMaxValue(m_hpMax);
    setHp(m_hpMax);
    // EffectImage finds the portrait by this tag for tinting and dodging.
    add<gui::Image>(this, centreOf(this), m_portraitFrame.get())->setTag(kPortraitTag);
    addChild(m_occIcon);
}

void Fighter::buildNormalCard() {
    setPosition(getPos(m_fPos, m_side));
    addImage(this, "battle_luzhandi.png", at(this, 1, 0).anchor(kTopRight));
    // Hangs from the card's lower edge by its top right corner, 2 in from the right and 2 below.
    m_hpBar = place(battle::makeHpBar(getRoot(), "battle_xueliangdi.png"),
                    at(this, 1, 0).offset(-kBarMargin, -kBarMargin).anchor(kTopRight));
    place(m_occIcon, at(m_occIcon, 0.5f, -0.5f).offset(kBarMargin, kBarMargin));
}

void Fighter::buildBossCard() {
    // The boss ignores m_fPos and m_side: it stands at the enemy's slot 5, moved from (202, 253)
    // to (182, 253).
    setPosition(getPos(kBossSlot, SIDE_ENEMY) + kBossShift);
    // The table gives the anchor in tenths, so [5, 3] means (0.5, 0.3). Unless there are exactly
    // two numbers, the anchor stays as it is.
    if (const Json::Value& tenths = json::at(tables().monster(), kBossID, "anchor"); tenths.size() == 2) {
        setAnchorPoint({json::asFloat(tenths, 0) / 10, json::asFloat(tenths, 1) / 10});
    }
    // Must come before the bar is placed, because centreOf depends on the card's size, which
    // follows its frame.
    setDisplayFrame(m_portraitFrame);
    m_hpBar = createInst<gui::ProgressBar>(getRoot(), utils::getPicture("activity_mowanghpkuang.png"),
                                           "all_HP.png");
    m_hpBar->setTopInterval(21);
    m_hpBar->setLeftInterval(36, -16);
    m_hpBar->m_pText->setVisible(false);
    place(m_hpBar, centreOf(this).offset(-30, -130));
    place(m_occIcon, kBossOccIcon);
    addImage(this, "activity_mowangmannuqi.png", kBossAnger)->setTag(kBossAngerTag);
}

void Fighter::buildAngerBar() {
    // Right below the HP bar: if that is 12 high, this one starts 14 under the card's edge. The
    // boss gets one too, but hidden, so setAp need not ask whether there is a bar.
    const Placement underHpBar = at(this, 1, 0).offset(-kBarMargin, -kBarMargin - m_hpBar->getHeight());
    m_apBar = add<gui::ProgressBar>(this, underHpBar.anchor(kTopRight).visible(!isBoss()),
                                    utils::getPicture("battle_douqidi.png"), "battle_douqitiao.png");
    m_apBar->setTag(kApBarTag);
    m_apBar->setLeftInterval(1);
    m_apBar->setTopInterval(1);
    m_apBar->setMaxValue(kFullAnger);
    m_apBar->setValue(0);
    m_apBar->m_pText->setVisible(false);
}

// The number is kept as given, even below zero; underAttackEnd tells the dead by it.
void Fighter::setHp(int value) {
    m_hp = value;
    m_hpBar->setValue(value);
}

void Fighter::setAp(int value) {
    m_apBar->setValue(value);
    // The old glow goes first, so that repeated calls at full anger do not pile up nodes, and the
    // pointer never outlasts its node.
    if (m_apFullNode) std::exchange(m_apFullNode, nullptr)->removeFromParent();
    const bool full = value >= kFullAnger;
    if (full) {
        m_apFullNode = add<Widget>(this, beside(m_occIcon, 0, 10));
        m_apFullNode->runAction(act::repeatForever(animations().getSequence("nuqiman")));
    }
    // Only the boss has this picture; for other cards the lookup finds nothing.
    if (Node* bossAnger = getChildByTag(kBossAngerTag)) bossAnger->setVisible(full);
}

void Fighter::cleanBuffs() {
    for (Widget* icon : std::exchange(m_buffIcons, {})) icon->removeFromParent();
}

// Replaces the whole row of icons. Opacity starts from full each time, so a card whose hiding buff
// has ended becomes solid again.
void Fighter::setBuff(const std::vector<std::string>& keys) {
    cleanBuffs();
    setOpacity(kOpaque);
    Placement next = at(kBuffMargin, getHeight() - kBuffMargin).scaled(kBuffScale).z(kBuffZ);
    for (const std::string& key : keys) {
        if (Widget* icon = attach(this, battle::makeBuffIcon(getRoot(), key, kBuffPulse), next)) {
            m_buffIcons.push_back(icon);
        }
        if (key == kHiddenBuff) setOpacity(kHiddenOpacity);
        // Moves on even if the key had no icon, which leaves a gap in the row.
        next = next.offset(kBuffPitch, 0);
    }
}

// The card's order counts only among its siblings. To rise above the cards under another parent,
// its own parent must rise too.
void Fighter::setLayering(int cardZ, int parentZ) {
    setZOrder(cardZ);
    if (getParent()) getParent()->setZOrder(parentZ);
}

// Attacking

void Fighter::attack(const AttackerInfo& record, const std::vector<Fighter*>& targets) {
    // The list is replaced, not extended. The overload without targets keeps those of the previous
    // attack.
    m_targets.assign(targets.begin(), targets.end());
    attack(record);
}

// The card comes to the front before the wind-up of 0.07 s, so the stroke, and the veil one layer
// below a caster, already lie above the other cards.
void Fighter::attack(const AttackerInfo& record) {
    m_currentAttack = record;
    setLayering(kAttackingZ, kAttackingZ);
    delayToDo(kWindUp, {this, &Fighter::attackFlow});
}

void Fighter::attackFlow() {
    // Runs twice if the attacker itself loses health. With a loss of 30 the first pass sets
    // m_lossShown, shows the number and returns; the number's callback enters again, finds the
    // flag set, clears it below and goes on to the attack. A loss of zero or less is passed over.
    if (m_currentAttack.hpLose > 0 && !std::exchange(m_lossShown, true)) {
        showLoseHp(m_currentAttack.hpLose, {this, &Fighter::attackFlow}, false);
        runMagicColorAction();
        return;
    }
    m_lossShown = false;
    if (m_currentAttack.noFighting) {
        attackEnd();
    } else if (m_currentAttack.stunt) {
        showSkill(m_stunt);
    } else {
        showAttackAction();
    }
}

void Fighter::showAttackAction() {
    runAttackAction({facing() * kRecoil, 0}, {this, &Fighter::showAttackEffect});
}

void Fighter::showSkill(const std::string& stunt) {
    runSkill(stunt, {this, &Fighter::showSkillAction});
}

// The cross stunt launches nothing from here. Its projectiles are the work of runMagicCrossAction,
// a separate call that needs the node of the other side.
void Fighter::showSkillAction() {
    if (m_stunt == kCrossStunt) {
        showAttackEffect();
    } else {
        runSkillAction({this, &Fighter::showAttackEffect});
    }
}

void Fighter::showAttackEffect() {
    runEffect(m_currentAttack.effect, m_side);
    runBuffEffect(m_currentAttack.buffEffect, m_side);
    attackEnd();
}

void Fighter::attackEnd() {
    // Ends the translucency that runSkill gave the caster.
    setOpacity(kOpaque);
    // If the card has left the field, or the field its own parent, the attack ends without an
    // event.
    if (!getParent() || !getParent()->getParent()) return;
    setLayering(kRestingZ, kParentRestingZ);
    // An attack without targets still reports its end, once and with a null fighter.
    if (m_targets.empty()) fireEvent(GBE_FIGHTER_ATTACK_END, static_cast<Fighter*>(nullptr));
    // Walks a copy, so that a listener may start a new attack, which refills m_targets, without
    // upsetting the loop. The cast holds because attack fills the list with Fighters only.
    for (EffectImage* target : std::vector(m_targets)) {
        fireEvent(GBE_FIGHTER_ATTACK_END, static_cast<Fighter*>(target));
    }
}

// Aims at fixed slots, whether or not a card stands there, and not at m_targets. The slots are
// laid out in the other side's node, hence the conversion. The first projectile carries the
// callback, and all of them land at the same time.
void Fighter::runMagicCrossAction(const Node& otherSide, Done done) {
    const std::string animation = sidePath(json::at(tables().battle(), m_stunt, "GJpath"));
    for (const int slot : kCrossSlots) {
        const Vec2 goal = whole(otherSide.convertToWorldSpace(getPos(slot, opposite(m_side))));
        fly(makeProjectile(animation, goal), goal, std::exchange(done, {}));
    }
}

// Being hit

void Fighter::underAttack(const UnderAttackInfo& record, const Fighter& attacker) {
    // Both are stored because the flow may start only after the delay, which is 0.245 s.
    m_currentHit = record;
    m_attackerStunt = attacker.m_stunt;
    if (record.uEffect == HIT_LATE_STUNT || record.uEffect == HIT_BRIBED) {
        delayToDo(kLateHitDelay, {this, &Fighter::underAttackFlow});
    } else {
        underAttackFlow();
    }
}

// All of this starts together, and the flight of the HP number decides when the hit is over, even
// if the loss is 0.
void Fighter::underAttackFlow() {
    showUnderAttackAction(m_currentHit);
    runEffect(m_currentHit.effect, m_side);
    runBuffEffect(m_currentHit.buffEffect, m_side);
    showLoseHp(m_currentHit.hpLose, {this, &Fighter::underAttackEnd}, m_currentHit.uCrit);
}

void Fighter::showUnderAttackAction(const UnderAttackInfo& record) {
    // A dodge replaces the jolt and the hit animation; the word and the number still follow in
    // underAttackFlow.
    if (record.effect == EFFECT_DODGE) return runJinkAttackAction({-facing() * kDodgeDistance, 0});
    runUnderAtkAction();
    if (record.effect == EFFECT_COUNTER) runBackAttackAction(m_side);
    if (record.effect == EFFECT_BLOCK) runBlockAttackAction();

    // What is not a plain hit shows the attacker's stunt, and a blocked one adds the block on top.
    if (std::ranges::count(kPlainHits, record.uEffect) > 0) return showPlainHit(record);
    runSkillAnima(m_attackerStunt);
    if (record.uEffect == HIT_BLOCKED_STUNT) runBlockAttackAction();
}

void Fighter::showPlainHit(const UnderAttackInfo& record) {
    // Comes before the switch, so a critical hit shakes the field even if its kind has no
    // animation.
    if (record.uCrit) runMagicCritAction();
    switch (record.uEffect) {
        case HIT_SWORD: runJSAttackAction(); break;
        case HIT_GUN: runQSAttackAction(); break;
        case HIT_ROGUE: runHZAttackAction(); break;
        case HIT_SCHOLAR: runXZAttackAction(); break;
        case HIT_CURE: runCureAttackAction(); break;
        case HIT_CRITICAL_CURE: runCritCureAttackAction(); break;
        case HIT_DRAIN: runSuckBloodAttackAction(record.hpLose); break;
        case HIT_THREAT: runThreatenAction(m_side); break;
        case HIT_IMMUNE: runImmuneAction(m_side); break;
        case HIT_DISPEL: runDispelAction(); break;
        case HIT_BRIBE: runBribeAction(); break;
        case HIT_BRIBED: runBeBribeAction(); break;
        case HIT_DEATH: runDeathAction(); break;
        default: break;
    }
}

void Fighter::runUnderAtkAction() {
    shakeOnce(this, kShakeSeconds, kShakeTag);
}

void Fighter::showLoseHp(int amount, Done done, bool crit) {
    // A gain is a negative amount: 100 - (-30) gives 130. The subtraction is done in 64 bits,
    // because an extreme amount could overflow an int.
    setHp(static_cast<int>(std::int64_t{m_hp} - amount));
    runLoseHpAction(amount, {facing() * kNumberDrift, kNumberDrift}, std::move(done), crit);
}

void Fighter::underAttackEnd() {
    // A dead card, or one off the field, keeps its look and layer, but the event is fired in
    // either case.
    if (m_hp > 0 && getParent()) {
        setOpacity(kOpaque);
        setLayering(kRestingZ, kParentRestingZ);
    }
    fireEvent(GBE_FIGHTER_UNDER_ATTACK_END);
}
