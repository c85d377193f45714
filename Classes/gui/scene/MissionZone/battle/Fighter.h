// The card of one fighter in a land battle: its portrait, bars and buffs, and its part in each step.
#pragma once

#include "Classes/entity/BattleInfo.h"
#include "Classes/gui/scene/MissionZone/battle/EffectImage.h"

namespace gui {
class ProgressBar;
}

/// A card never moves the battle on by itself: it fires an event when its attack or a hit on it is over.
class Fighter : public EffectImage {
public:
    /// Where a card that is not attacking lies on the screen.
    static constexpr int kRestingZ = 30;
    /// The one stunt whose effect the battle form draws, over these slots.
    static constexpr char kCrossStunt[] = "skill_xz_sp_03";
    static constexpr int kCrossSlots[] = {4, 5, 6, 2, 8};

    Fighter(gui::Root* root, engine::SpriteFrame* portraitFrame);

    /// The place of a slot, 1 to 9, in the layer of its side.
    static engine::Vec2 getPos(int slot, BattleSide side);

    void setImageFrame(engine::SpriteFrame* frame) { setDisplayFrame(frame); }
    /// Builds the card and moves it to its slot's place. Called once, after the fields are set.
    void initialize();

    int hp() const { return m_hp; }
    void setHp(int value);
    void setAp(int value);
    void setBuff(const std::vector<std::string>& keys);
    void cleanBuffs();

    /// Ends by firing GBE_FIGHTER_ATTACK_END with each target, or with a null `Fighter*` when there is none.
    void attack(const AttackerInfo& record, const std::vector<Fighter*>& targets);
    /// At the targets of the last attack.
    void attack(const AttackerInfo& record);
    /// Ends by firing GBE_FIGHTER_UNDER_ATTACK_END.
    void underAttack(const UnderAttackInfo& record, const Fighter& attacker);

    /// Sends the stunt's projectile to each slot of the cross in the other side's layer.
    void runMagicCrossAction(const engine::Node& otherSide, Done done);

    std::string m_fID;
    int m_fPos = 0;
    int m_hpMax = 0;

private:
    void buildNormalCard();
    void buildBossCard();
    void buildAngerBar();

    void attackFlow();
    void showAttackAction();
    void showSkill(const std::string& stunt);
    void showSkillAction();
    void showAttackEffect();
    void attackEnd();

    void underAttackFlow();
    void showUnderAttackAction(const UnderAttackInfo& record);
    void showPlainHit(const UnderAttackInfo& record);
    void runUnderAtkAction();
    void showLoseHp(int amount, Done done, bool crit);
    void underAttackEnd();

    /// 1 for the own side and -1 for the enemy: the way that the card faces.
    float facing() const { return m_side == SIDE_OWN ? 1 : -1; }
    void setLayering(int cardZ, int parentZ);

    engine::Ptr<engine::SpriteFrame> m_portraitFrame;
    Widget* m_occIcon = nullptr;
    Widget* m_apFullNode = nullptr;
    gui::ProgressBar* m_hpBar = nullptr;
    gui::ProgressBar* m_apBar = nullptr;
    std::vector<Widget*> m_buffIcons;
    int m_hp = 0;

    // Copies, so that a card which is still fading out needs neither the record nor its attacker.
    AttackerInfo m_currentAttack;
    UnderAttackInfo m_currentHit;
    std::string m_attackerStunt;
    bool m_lossShown = false;  ///< The running attack's own loss of hit points.
};
