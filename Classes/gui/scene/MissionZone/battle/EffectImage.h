// All the short animations that a fighter's card can play. Each starts its actions and returns at once.
#pragma once

#include <json/forwards.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/Image.h"

enum BattleSide : int { SIDE_OWN = 0, SIDE_ENEMY = 1 };

constexpr BattleSide opposite(BattleSide side) {
    return side == SIDE_OWN ? SIDE_ENEMY : SIDE_OWN;
}

/// An operation that takes a callback calls it exactly once, even when the tables give it nothing to show.
class EffectImage : public gui::Image {
public:
    using Done = engine::Callback<>;

    static constexpr char kBossID[] = "a_monster_01";
    static constexpr char kParticleFolder[] = "datas/picture/cartoon/battle/";
    /// The factor on the times of the shows that land and sea share, and on `delayToDo`.
    static constexpr float kPace = 0.7f;
    static constexpr float kFlightSeconds = 0.5f;

    using Image::Image;

    /// The clockwise rotation, in degrees, of a projectile that flies from `a` to `b`.
    static float getAngle(engine::Vec2 a, engine::Vec2 b);

    // Words and numbers

    void runTextAction(const std::string& picture, engine::Vec2 offset);
    void runEffect(int effect, BattleSide side);
    void runBuffEffect(const std::string& buffID, BattleSide side);
    /// A negative amount is a gain.
    void runLoseHpAction(int amount, engine::Vec2 offset, Done done, bool crit);
    void runEscapeAction();
    void runSupportAction(const std::string& value);

    // Flashes, which the boss goes without

    void runPhysicColorAction() { flash("battle_wulishouji.png"); }
    void runMagicColorAction() { flash("battle_mofashouji.png"); }
    void runSkillColorAction() { flash("battle_jinengshouji.png"); }
    void runPoisonColorAction();

    // Hits

    void runJSAttackAction(float delay = 0) { playAnimate("jspgsj", delay); }
    void runHZAttackAction(float delay = 0) { playAnimate("hzpgsj", delay); }
    void runQSAttackAction() { showParticle("qspgsj.plist"); }
    void runXZAttackAction();
    void runMagicAttackAction(float delay = 0);
    void runMagicBackAttackAction() { runMagicAttackAction(kCounterDelay); }
    /// The hit of the card's own occupation.
    void runPhysicAttackAction(float delay);
    void runPhysicBackAttackAction() { runPhysicAttackAction(kCounterDelay); }
    void runChaseAttackAction() { runPhysicAttackAction(0); }
    void runPhysicCritAction();
    /// Shakes the whole field.
    void runMagicCritAction();
    void runJSSkillAnima() { showParticle("jsjnsj.plist"); }
    void runQSSkillAnima() { showParticle("qsjnsj.plist"); }
    void runHZSkillAnima() { showParticle("hzjnsj.plist"); }
    void runXZSkillAnima() { showParticle("xzjnsj.plist"); }
    /// Being hit by the attacker's stunt.
    void runSkillAnima(const std::string& stunt);

    // What else befalls a fighter

    void runBlockAttackAction() { playSequence("buff_gedang"); }
    void runBackAttackAction(BattleSide side);
    void runCureAttackAction() { playSequence("buff_jiaxue"); }
    void runCritCureAttackAction() { runCureAttackAction(); }
    void runDispelAction() { playSequence("buff_qusan"); }
    void runSuckBloodAttackAction(int loss);
    void runThreatenAction(BattleSide side);
    void runImmuneAction(BattleSide side);
    void runPhysicSputAction() { playSequence("buff_jianshe2"); }
    void runBribeAction() { playSequence("buff_money1"); }
    void runBeBribeAction() { playSequence("buff_money2"); }
    void runDeathAction() { playSequence("buff_jisi"); }
    void runJinkAttackAction(engine::Vec2 offset);
    void runChangeBloodAttackAction();
    /// With `report`, its end fires GBE_DECK_ACTION_DONE.
    void showDeckAction(const std::string& name, bool report);
    /// The card falls apart and leaves its parent.
    void runDieAction();

    // Attacks

    /// `offset` is the recoil of a gunner or a scholar.
    void runAttackAction(engine::Vec2 offset, Done done);
    /// Darkens the field and calls out the stunt's name.
    void runSkill(const std::string& stunt, Done done);
    /// The attack of the card's own stunt.
    void runSkillAction(Done done);

    /// An animation or particles fly to each target on the other side; `done` follows the first arrival.
    void runOrderAction(const std::string& name, Done done = {});
    void runParticle(const std::string& name, Done done = {});
    /// The same on the card itself.
    void showOrderAction(const std::string& name, Done done = {});
    void showParticle(const std::string& name, Done done = {});

    std::string m_fResID;
    std::string m_stunt;
    int m_occ = 0;
    BattleSide m_side = SIDE_OWN;

protected:
    static constexpr int kPortraitTag = 1;
    static constexpr int kHpBarTag = 3;

    bool isBoss() const { return m_fResID == kBossID; }
    /// After `seconds` x kPace.
    void delayToDo(float seconds, Done done);
    /// A new jolt replaces the one that runs under this tag.
    static void shakeOnce(engine::Node* node, float seconds, int tag);

    /// "path2" of a table's pair of paths if the card is an enemy and there is one, else "path1".
    std::string sidePath(const Json::Value& paths) const;
    /// A widget on the field that loops the animation and points from the card to `goal`.
    Widget* makeProjectile(const std::string& animation, engine::Vec2 goal);
    void fly(engine::Node* projectile, engine::Vec2 goal, Done done);

    /// Those of the last attack. They may have left the field since.
    std::vector<engine::Watch<EffectImage>> m_targets;

private:
    static constexpr float kCounterDelay = 0.5f;

    using Launcher = std::function<engine::Node*(engine::Vec2 goal)>;
    enum class Aim { OtherSide, Everybody };

    engine::Vec2 fieldPoint(engine::Vec2 point) const;
    Widget* addHolder();
    engine::IntervalAction* whitenPortrait();
    engine::IntervalAction* endEffect();
    void callSoon(Done done);
    void flash(const std::string& picture);
    void playAnimate(const std::string& name, float delay);
    void playSequence(const std::string& name);
    engine::Node* addFieldParticles(const std::string& name);
    void launchAtTargets(Aim aim, const Launcher& launch, Done done);
    void playByKind(int kind, const Json::Value& paths, Done done);
    void swing();
    void moveAnchor(engine::Vec2 anchor);
    void darkenField();
    void runPreview(const std::string& testType, Done done);
};
