// The rounds of a sea battle: one ship attacks, and the next round waits until every hit has been shown.
#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"

namespace {

constexpr float kIdleRoundSeconds = 1;
// Stretched by SEABATTLESPEED where it is used, unlike the idle round's second: at 0.8 it lasts
// 0.4 seconds.
constexpr float kReturnFireSeconds = 0.5f;
constexpr int kCoinsPerHit = 3;

}  // namespace

const Json::Value& SeaBattleForm::round() const {
    return json::at(m_battleReply, "roundLst", m_roundIndex);
}

int SeaBattleForm::roundCount() const {
    return json::size(m_battleReply, "roundLst");
}

// Whatever is not the right ship counts as the left one; findFault has already refused other ids.
BattleShip* SeaBattleForm::shipOf(const Json::Value& bean) const {
    return json::asString(bean, "sID") == m_rightShip->id() ? m_rightShip : m_leftShip;
}

BattleShip* SeaBattleForm::getAttackShip() const {
    return shipOf(json::at(round(), "saBean"));
}

// Plays the round at m_roundIndex, or ends the battle after the last. Effects and states are set
// before the shot; the target's effect is that of the first hit.
void SeaBattleForm::startFight() {
    if (m_roundIndex >= roundCount()) return onBattleEnd();

    const Json::Value& attack = json::at(round(), "saBean");
    BattleShip* attacker = getAttackShip();
    attacker->m_effect = json::asInt(attack, "eff");
    attacker->m_target->m_effect = json::asInt(round(), "suaBeanLst", 0, "eff");
    m_leftShip->initState(json::at(round(), "lsState"));
    m_rightShip->initState(json::at(round(), "rsState"));

    const engine::Callback<> fire{attacker, &BattleShip::fire};
    // No hit will end this round, so it counts itself off and comes back after a pause.
    if (json::asInt(attack, "noF") != 0) {
        ++m_roundIndex;
        delayToDo(kIdleRoundSeconds, {this, &SeaBattleForm::startFight});
    } else if (const int loss = json::asInt(attack, "loseHp"); loss != 0) {
        // Firing waits for the loss to be shown. A round with both a loss and a stunt shows only
        // the loss.
        attacker->runLoseHpAction(loss, fire);
    } else if (const int stunt = json::asInt(attack, "stunt"); stunt != 0) {
        attacker->runSkillAction(attacker->skillOfStunt(stunt), fire);
    } else {
        fire();
    }
}

void SeaBattleForm::onShipAttackEnd() {
    for (int index = 0; index < json::size(round(), "suaBeanLst"); ++index) {
        if (json::asInt(round(), "suaBeanLst", index, "eff") == EFFECT_RETURN_FIRE) {
            delayToDo(kReturnFireSeconds * SEABATTLESPEED, {this, [this, index] { showHit(index); }});
        } else {
            showHit(index);
        }
    }
}

// Each hit ends in underAttackEnd, which counts it. The attacker's own effect runs with the first
// hit alone, however many there are.
void SeaBattleForm::showHit(int targetIndex) {
    const Json::Value& hit = json::at(round(), "suaBeanLst", targetIndex);
    const int attackEffect = json::asInt(round(), "saBean", "eff");
    const int hitEffect = json::asInt(hit, "eff");
    BattleShip* ship = shipOf(hit);

    ship->runLoseHpAction(json::asInt(hit, "hpLose"), {this, &SeaBattleForm::underAttackEnd},
                          attackEffect == EFFECT_CRITICAL);
    if (targetIndex == 0) getAttackShip()->runEffect(attackEffect);
    const bool struck =
        attackEffect != EFFECT_MISS && hitEffect != EFFECT_DODGE && hitEffect != EFFECT_RETURN_FIRE;
    if (m_battleType == BATTLE_TYPE_SEA_MONSTER && ship == m_rightShip.get() && struck) dropLoot();
    ship->runEffect(hitEffect);
}

void SeaBattleForm::dropLoot() {
    // Half the rounds, rounded up: 5 or 6 give 3. A hit implies at least one round, so the divisor
    // is not 0.
    const int ownVolleys = (roundCount() + 1) / 2;
    for (int coin = 0; coin < kCoinsPerHit; ++coin) {
        m_rightShip->drop(BattleShip::kCoinPicture, json::asInt(m_battleReply, "fightCoin") / ownVolleys);
    }

    const SailItem* prize = thePlayer().m_sail->m_lastFightReward;
    // Of 5 rounds, the third (index 2) is the earliest to drop the item, and it drops once.
    const bool due = m_roundIndex >= roundCount() / 2 && !m_rightShip->hasDroppedItem();
    if (due && prize && json::size(m_battleReply, "fightRewardLst") > 0) {
        m_rightShip->drop(json::asString(prize->config, "iconPath"), 1);
    }
}

// Counts ends, not indices, so hits may finish in any order. The count returns to 0 before the
// next round begins.
void SeaBattleForm::underAttackEnd() {
    if (++m_targetIndex < json::size(round(), "suaBeanLst")) return;
    m_targetIndex = 0;
    ++m_roundIndex;
    startFight();
}
