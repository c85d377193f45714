// One of the two ships of a sea battle, with its hit points, its buffs, its volleys and what it drops.
#pragma once

#include <json/forwards.h>

#include "protocol/BattleCodes.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class Bomb;
class DropIcon;
struct Gunnery;

namespace gui {
class ProgressBar;
}

/// It stands on its position. Shots, after-images and drops go into its parent.
class BattleShip : public gui::Image {
public:
    enum Side { SIDE_LEFT, SIDE_RIGHT };

    static constexpr int kShipZ = 10;
    static constexpr char kCoinPicture[] = "all_yinbi.png";

    BattleShip(gui::Root* root, std::string picture, Side side);

    bool init() override;

    /// From the reply's "lShip" or "rShip".
    void initValues(const Json::Value& ship);
    /// Shows the buffs of a round's "lsState" or "rsState".
    void initState(const Json::Value& state);

    const std::string& id() const { return m_sID; }
    /// The direction, along x, that leads away from the enemy.
    float outwards() const { return m_side == SIDE_LEFT ? -1 : 1; }
    int hp() const { return m_hp; }
    int hpMax() const { return m_hpMax; }
    /// The skill that a round's "stunt" stands for.
    const std::string& skillOfStunt(int stunt) const { return stunt == 1 ? m_hSt : m_tSt; }
    const Gunnery& gunnery() const;
    bool hasDroppedItem() const { return m_itemDropped; }

    /// Attacks `m_target`, and fires GBE_SHIP_ATTACK_END at the moment of the hit.
    virtual void fire();
    /// Announces a skill, which may change the look of the next volley.
    void runSkillAction(const std::string& skillId, engine::Callback<> onDone);

    /// A negative amount is a gain. The bar changes at once, and `onDone` follows the number's flight.
    void runLoseHpAction(int amount, engine::Callback<> onDone, bool critical = false);
    void runEffect(int effect);
    void runShakeAction();

    /// Throws out one icon, unless `count` is less than 1.
    void drop(const std::string& picture, int count);

    engine::Watch<BattleShip> m_target;
    int m_effect = EFFECT_NONE;  ///< Of the current round.

protected:
    static constexpr int kTopZ = 100;

    void fireEnd();

private:
    static constexpr int kNoSkill = -1;

    bool addBuffIcon(const std::string& buffId, int slot);
    void showDebuff(const std::string& debuffId);
    void runTextAction(const std::string& picture);
    void resetGrid() { setGrid(nullptr); }
    const char* sideSuffix() const { return m_side == SIDE_LEFT ? "_zuo" : "_you"; }

    engine::Vec2 muzzle() const;
    void showFireAnima();
    void dressBall(Bomb& ball) const;
    void onBombExplode();
    void addSkillParticle(Node* holder, int skillNumber);

    void collect();

    std::string m_picture;
    Side m_side;
    std::string m_sID;
    std::string m_hSt;
    std::string m_tSt;
    int m_hp = 0;
    int m_hpMax = 0;
    int m_skillNumber = kNoSkill;  ///< Of the skill shown since the last volley.

    Widget* m_baseImage = nullptr;
    gui::ProgressBar* m_hpBar = nullptr;
    std::vector<Widget*> m_buffIcons;
    Widget* m_debuffEffect = nullptr;
    std::string m_debuffName;

    std::vector<engine::Watch<DropIcon>> m_dropItems;
    int m_dropsInBurst = 0;
    bool m_itemDropped = false;
};
