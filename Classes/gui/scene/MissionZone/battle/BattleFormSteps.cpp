// The loop of a land battle: a step's states, its attack, its hits, and the next step.
#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/battle/BattleExit.h"
#include "Classes/gui/battle/DropIcon.h"
#include "Classes/gui/scene/MissionZone/battle/BattleForm.h"
#include "engine/base/Random.h"

namespace {

constexpr float kIdleStepSeconds = 0.35f;
constexpr int kEscapeZ = 70;
constexpr int kCrossZ = 1000;
constexpr int kDropZ = 1001;
constexpr int kDropReach = 50;

}  // namespace

Fighter* BattleForm::findFighter(const std::string& id) const {
    const auto found = m_fighters.find(id);
    return found == m_fighters.end() ? nullptr : found->second.get();
}

// Returns a separate list in order of id, so callers may change the field while they go through
// it. Ids compare as text: "10" comes before "2".
std::vector<Fighter*> BattleForm::fightersOf(BattleSide side) const {
    std::vector<Fighter*> cards;
    for (const auto& [id, card] : m_fighters) {
        if (card->m_side == side) cards.push_back(card);
    }
    return cards;
}

// Starts the next step or, past the last one, ends the wave. States come first, because
// clearFallen reads the hit points they set, and the fallen leave before the attacker and targets
// are looked up.
void BattleForm::Fight() {
    if (++m_stepIndex >= std::ssize(steps())) return endWave();
    updateFighters();
    clearFallen();
    Attack();
}

void BattleForm::updateFighters() {
    for (const auto* states : {&step().sList, &step().oList}) {
        for (const FighterInfo& state : *states) {
            Fighter* card = findFighter(state.pID);
            // A step may still list a card that has left the field.
            if (!card) continue;
            card->setHp(state.pHp);
            card->setAp(state.pAp);
            card->setBuff(state.bList);
        }
    }
}

void BattleForm::clearFallen() {
    const bool bandits = m_type == BATTLE_TYPE_BANDIT;
    // Goes through a copy, because runAway and the erase below change m_fighters. Among bandits
    // the sign decides: at 0 a card drops an item and dies, below 0 it flees; elsewhere any value
    // up to 0 is death.
    for (const auto& [id, card] : std::map(m_fighters)) {
        if (card->hp() > 0) continue;
        if (bandits && card->hp() < 0) {
            runAway(card);
            continue;
        }
        if (bandits) drop(card->getPosition());
        card->runDieAction();
        m_fighters.erase(id);
    }
}

void BattleForm::Attack() {
    Fighter* attacker = findFighter(step().aInfo->pID);
    if (!attacker) return cutShort("the attacker '" + step().aInfo->pID + "' is not on the field");
    std::vector<Fighter*> targets;
    // All targets are looked up before the attack starts, so a broken step is cut short with
    // nothing half played.
    for (const UnderAttackInfo& hit : step().uList) {
        targets.push_back(findFighter(hit.ID));
        if (!targets.back()) return cutShort("the target '" + hit.ID + "' is not on the field");
    }
    attacker->attack(*step().aInfo, targets);
    if (Fighter* runaway = step().nextEscape.empty() ? nullptr : findFighter(step().nextEscape)) {
        runaway->runEscapeAction();
    }
}

// Comes with a target, or with a null card when the attack hits nobody. The cross effect is tied
// to the first target, so that several targets do not repeat it; the test for null comes before
// front(), which must not be called on an empty list.
void BattleForm::underAttack(Fighter* card) {
    const Fighter& attacker = *findFighter(step().aInfo->pID);
    if (isCrossAttack(attacker) && (!card || card->m_fID == step().uList.front().ID)) {
        runMagicCrossAction(opposite(attacker.m_side), "xzjnsj.plist");
    }
    if (card) {
        card->underAttack(*std::ranges::find(step().uList, card->m_fID, &UnderAttackInfo::ID), attacker);
    } else {
        m_hitCount = 0;
        // Nobody will report a hit, so a timer starts the next step.
        delayToDo(kIdleStepSeconds, &BattleForm::Fight);
    }
}

void BattleForm::underAttackEnd() {
    // With three targets the first two reports return here and the third starts the next step.
    if (++m_hitCount < std::ssize(step().uList)) return;
    m_hitCount = 0;
    Fight();
}

bool BattleForm::isCrossAttack(const Fighter& attacker) const {
    return step().aInfo->stunt != 0 && step().aInfo->effect != EFFECT_MISS &&
           attacker.m_stunt == Fighter::kCrossStunt;
}

void BattleForm::runMagicCrossAction(BattleSide side, const std::string& file) {
    for (const int slot : Fighter::kCrossSlots) {
        battle::addParticles(layerOf(side), Fighter::kParticleFolder + file,
                             at(Fighter::getPos(slot, side)).z(kCrossZ))
            ->runAction(act::sequence(act::delay(Fighter::kFlightSeconds), act::removeSelf()));
    }
}

void BattleForm::endWave() {
    const auto stands = [](const Fighter* card) { return card && card->hp() > 0; };
    if (steps().empty()) {
        if (!json::has(reply(), "win")) return cutShort("it has neither steps nor an outcome");
    } else if (m_type == BATTLE_TYPE_BANDIT) {
        for (const FighterInfo& state : steps().back().oList) {
            // The first bandit still standing after the last step flees, and its dust reports the
            // end of the wave; hence the return before the event below.
            if (Fighter* card = findFighter(state.pID); stands(card)) return runAway(card);
        }
    } else if (m_record->win == 1 && std::ranges::any_of(fightersOf(SIDE_ENEMY), stands)) {
        // A victory requires each enemy to have fallen by the end of the steps; otherwise the
        // record contradicts itself.
        return cutShort("it is won, but ends with an enemy standing");
    }
    fireEvent(GBE_FIGHT_TIMES_END);
}

// Goes straight to onFightEnd, so the result still follows from the record even though the steps
// stop.
void BattleForm::cutShort(const std::string& fault) {
    battle::reportBrokenRecord(fault);
    onFightEnd();
}

// Bandits

void BattleForm::runAway(Fighter* card) {
    runEscapeAnima(card->getPosition());
    card->removeFromParent();
    // The id is copied, since the erase may free the card that holds it.
    m_fighters.erase(std::string(card->m_fID));
}

void BattleForm::runEscapeAnima(Vec2 point) {
    // Only the bandit who leaves after the last step ends the wave, however late an earlier one's dust
    // settles.
    const bool endsWave = m_stepIndex >= std::ssize(steps());
    auto* report = endsWave ? act::call(this, [] { fireEvent(GBE_FIGHT_TIMES_END); }) : nullptr;
    attach(getRoot(), createInst<Widget>(getRoot()), at(point).z(kEscapeZ).scaled(m_enemyLayer->getScale()))
        ->runAction(act::sequence(animations().getAnimate("escape"), act::removeSelf(), report));
}

void BattleForm::drop(Vec2 point) {
    // Each drop takes the next entry of dropList: the first fallen card gets entry 0, the second
    // entry 1.
    const std::string itemID = json::asString(reply(), "dropList", m_dropCount++);
    auto* icon = createInst<DropIcon>(getRoot(), json::asString(tables().item(), itemID, "iconPath"),
                                      "datas/picture/cartoon/other/other_shiqu.plist");
    // As large, and scattered as far, against the cards as they are scaled to fit the window.
    const float fit = m_enemyLayer->getScale();
    attach(getRoot(), icon, at(point).z(kDropZ).scaled(fit));
    icon->toss(Vec2(engine::Random::between(-kDropReach, kDropReach - 1), -kDropReach) * fit);
    icon->scheduleOnce(&DropIcon::collect, DropIcon::kJumpSeconds + DropIcon::kRestSeconds);
    m_drops.emplace_back(icon);
}

// Drops lie above the cards and so outside this form, where no touch reaches them by itself.
void BattleForm::onFieldTouched(BaseObject*, const gui::UIEventTouchArg& arg) {
    for (DropIcon* icon : m_drops) {
        if (icon && icon->isHit(arg.touch)) icon->collect();
    }
}
