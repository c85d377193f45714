/*
 * Stages the opening of a recorded sea fight, up to the first round. The first activation starts
 * the ready animation, while an event brings the server's reply, which stays in m_battleReply; an
 * arena fight or a robbing holds the animation's callback back until that reply is there. The
 * callback, initShip, checks the record, puts both ships in place and starts the fight, by way of
 * a trap if the record has one. An unopposed fight and a failed robbing turn off before that. A
 * tutorial dialogue can break in, after which the form's next activation takes the fight up again.
 */
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"

#include "Classes/SimpleSound.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/battle/BattleEffects.h"
#include "Classes/gui/battle/BattleExit.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/Dock/sea_battle/Octopus.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"
#include "Classes/gui/scene/Dock/sea_battle/Shark.h"
#include "Classes/gui/widget/BattleTopBar.h"
#include "Classes/gui/widget/RedFrameWgt.h"
#include "engine/io/KeyValueStore.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace {

// Loaded by init before anything plays, since the sequences are later asked for by name alone, as
// springTrap does with "xianjin".
constexpr const char* kAnimationFiles[] = {
    ReadyForm::kAnimations,
    "datas/picture/cartoon/battle/ship_battle.xml",
    "datas/picture/cartoon/battle/xianjin.xml",
    battle::kBuffAnimations,
    "datas/picture/cartoon/other/getitem_0.xml",
    "datas/picture/cartoon/shipSkill/sea_shipskill_1.xml",
};
constexpr char kFairSea[] = "datas/picture/ui/back_image/scene/scene_qingtian.jpg";
constexpr char kStormySea[] = "datas/picture/ui/back_image/scene/scene_fengbao.jpg";

// Offsets run from the given corner, so a negative x leads inward from the right edge and a
// negative y down from the top. The own ship and a monster thus stand level, each 100 above the
// bottom, while an enemy's ship hangs 350 below the top.
constexpr Placement berth(float x, float y, GxAlignment corner) {
    return onScreen(x, y, corner).anchor(kBottom).z(BattleShip::kShipZ);
}
constexpr Placement kOwnBerth = berth(200, 100, ALIGN_BOTTOM_LEFT);
constexpr Placement kMonsterBerth = berth(-200, 100, ALIGN_BOTTOM_RIGHT);
constexpr Placement kEnemyBerth = berth(-200, -350, ALIGN_TOP_RIGHT);

constexpr int kRedFrameZ = 100;
constexpr float kTrapShakeSeconds = 0.5f;
constexpr float kTrapPauseSeconds = 1;

// The values are those of "type" in the voyage's buff list.
enum VoyageBuff { VOYAGE_BUFF_ATTACK = 1, VOYAGE_BUFF_DEFENCE = 2 };

// fight moves the tutorial from the first step to the second before it opens the dialogue;
// onActive looks for the second to know that the talk is over.
constexpr int kStepTalkBeforeFight = 358;
constexpr int kStepTalking = 359;
constexpr int kTalkSection = 3;

// What would keep the record from being replayed; empty for a sound one.
std::string findFault(const Json::Value& reply) {
    // Equal ids would leave shipOf unable to tell the ships apart; two ids that are both missing
    // are caught here too.
    const std::string left = json::asString(reply, "lShip", "sID");
    const std::string right = json::asString(reply, "rShip", "sID");
    if (left == right || json::asInt(reply, "lShip", "hpMax") < 1 ||
        json::asInt(reply, "rShip", "hpMax") < 1) {
        return "it lacks a ship";
    }
    if (!json::has(reply, "shipWin")) return "it has no outcome";
    // A record without any "roundLst" passes: startFight then finds no round to play and goes
    // straight to the outcome.
    if (json::has(reply, "roundLst") && !json::at(reply, "roundLst").isArray())
        return "its rounds are no list";

    // shipOf takes whatever is not the right ship for the left one, so a foreign id has to be
    // stopped here or its hit would land on the player's ship.
    const auto namesShip = [&](const Json::Value& bean) {
        return json::asString(bean, "sID") == left || json::asString(bean, "sID") == right;
    };
    for (const Json::Value& round : json::at(reply, "roundLst")) {
        if (!namesShip(json::at(round, "saBean"))) return "an unknown ship attacks";
        // Such a round shows no attack, only a pause, and so needs no target.
        if (json::asInt(round, "saBean", "noF") != 0) continue;
        const Json::Value& hits = json::at(round, "suaBeanLst");
        // A round is moved on by the end of its last hit, so one without hits would leave the
        // battle standing still.
        if (!hits.isArray() || hits.empty()) return "an attack has no target";
        if (!std::all_of(hits.begin(), hits.end(), namesShip)) return "an unknown ship is hit";
    }
    return "";
}

}  // namespace

bool SeaBattleForm::init() {
    if (!Form::init()) return false;
    for (const char* file : kAnimationFiles) animations().loadAnimations(file);
    addImage(this, m_battleType == BATTLE_TYPE_SEA_MONSTER ? kFairSea : kStormySea,
             onScreen(0, 0, ALIGN_CENTER));
    addButton(this, "all_tubiaotuichu.png", onScreen(-60, -60, ALIGN_TOP_RIGHT).hidden(), this,
              [] { desktop().popRoot(); });

    // Fired by a result form as it closes; what follows the battle is decided there.
    listen(GBE_SEA_RESULT_CONFIRMED, &SeaBattleForm::onConfirmResult);
    // One handler serves all three, and the first reply to arrive is the one that counts.
    for (const GBEVENT_ID id : {GBE_TREASURE_ROBBED, GBE_SEA_BATTLE_START, GBE_ARENA_FIGHT_RESULT}) {
        listen(id, &SeaBattleForm::onFightKeltraSucc);
    }
    listen(GBE_SHIP_ATTACK_END, &SeaBattleForm::onShipAttackEnd);
    listen(GBE_COMMAND_FAILED, &SeaBattleForm::onFightFailed);

    m_uiElements = gui::loadLayout(this, "seabattlebuff");
    // The pace is a global that outlives this form, so it is set for each battle: the stored
    // choice holds on a voyage only, and a fight elsewhere falls back to the normal 0.8.
    SEABATTLESPEED = thePlayer().m_sail->m_onSea
                         ? engine::KeyValueStore::instance().getFloat("sail_speed", kNormalSeaBattleSpeed)
                         : kNormalSeaBattleSpeed;
    return true;
}

// Comes more than once. The left ship exists only after initShip, so the first activation passes
// the tutorial's check and starts the music and the opening; the flag keeps a later one from
// starting the opening again.
void SeaBattleForm::onActive(void*) {
    if (m_leftShip && tutorial::isAt(kStepTalking) && getRoot()->runningActionCount() == 0) {
        tutorial::advance();
        return fight();
    }
    SimpleSound::instance()->playBackgroundMusic(music::kSeaBattle);
    if (!std::exchange(m_readyStarted, true)) readyAnima();
}

// initShip needs a record, so the ready form may call it only once setCanRunCallBack has been
// given. If the reply was here first, that happens at once; otherwise onFightKeltraSucc does it.
void SeaBattleForm::readyAnima() {
    m_readyForm = getRoot()->createForm<ReadyForm>(this, &SeaBattleForm::initShip);
    // The other kinds of battle get their reply as soon as the screen is up.
    const bool mayWait = m_battleType == BATTLE_TYPE_ARENA || m_battleType == BATTLE_TYPE_ROB;
    if (!mayWait || !m_battleReply.isNull()) m_readyForm->setCanRunCallBack();
}

// Keeps the reply, then chooses between three ways: straight to the result, back out, or on with
// the opening.
void SeaBattleForm::onFightKeltraSucc(const GBEventArg& arg) {
    // The reply of a robbing can come by two events.
    if (!m_battleReply.isNull()) return;
    m_battleReply = arg.json();
    if (thePlayer().m_sail->m_onSea) showBuffs();

    if (m_battleType == BATTLE_TYPE_ARENA) {
        ui().m_lockType = LOCKSCREEN_NONE;
        thePlayer().m_arena->getFightList();
    }
    // No ships are shown. The ready form goes first, so that its callback cannot start a replay
    // behind the result.
    if (shipWin() == SHIP_UNOPPOSED) {
        getRoot()->deleteForm(std::exchange(m_readyForm, nullptr));
        ui().showSeaPVPWinForm(m_battleReply);
    } else if (m_battleType == BATTLE_TYPE_ROB && json::asInt(m_battleReply, "robFail") != 0) {
        // The robbing came to nothing: a tip tells so and the whole screen is left, with no result
        // form.
        gui::showTipID("showroom09");
        desktop().popRoot();
    } else if (m_readyForm) {
        // With no ready form yet, nothing is to be done: readyAnima will find the reply when it
        // runs.
        m_readyForm->setCanRunCallBack();
    }
}

// A failure counts only for the arena's own command and only while no reply is held, so that a
// later one cannot close a running replay.
void SeaBattleForm::onFightFailed(const std::string& command) {
    // The fight that this screen waits for has no record: the player is back at the list of rivals, under
    // the box that tells why.
    if (m_battleType != BATTLE_TYPE_ARENA || command != Arena::kFightCommand || !m_battleReply.isNull())
        return;
    desktop().popRoot();
}

// The step that met the enemy may have used a buff up, so those from before it count.
void SeaBattleForm::showBuffs() {
    const Sail& sail = *thePlayer().m_sail;
    const SeaArea* area = sail.getSeaArea(sail.m_oceanID);
    if (!area) return;
    const Json::Value& buffs = area->m_lastBuffs;
    const int firstType = json::asInt(buffs, 0, "type");
    const auto describe = [&](const char* label, const char* textKey, VoyageBuff type) {
        // The list holds at most one buff of each type in either order. With type 2 first at 10
        // and type 1 second at 15, the attack's label skips entry 0 and reads 15%.
        const int percent = json::asInt(buffs, firstType == type ? 0 : 1, "value");
        m_uiElements.get<FontText>(label)->setText(tr(textKey) + "+ " + std::to_string(percent) + "%");
    };

    // One group of the layout is shown at a time, and none of them when the list is empty.
    const bool both = buffs.size() == 2;
    const bool attackOnly = buffs.size() == 1 && firstType == VOYAGE_BUFF_ATTACK;
    const bool defenceOnly = buffs.size() == 1 && firstType == VOYAGE_BUFF_DEFENCE;
    m_uiElements.get("2buff")->setVisible(both);
    m_uiElements.get("atkbuff")->setVisible(attackOnly);
    m_uiElements.get("defbuff")->setVisible(defenceOnly);
    if (both || attackOnly) describe(both ? "atklbl" : "atklbl1", "item247", VOYAGE_BUFF_ATTACK);
    if (both || defenceOnly) describe("deflbl", "item248", VOYAGE_BUFF_DEFENCE);
}

// A record that cannot be replayed is reported and skips to the outcome without ships. Otherwise
// both ships must be there before either can be given its target, and the targets before the first
// shot.
void SeaBattleForm::initShip() {
    if (const std::string fault = findFault(m_battleReply); !fault.empty()) {
        battle::reportBrokenRecord(fault);
        return onBattleEnd();
    }
    addEnemyShip();
    addOwnShip();
    add<gui::BattleTopBar>(this, unplaced(), battle::playerTitle(), enemyTitle());
    m_leftShip->m_target = m_rightShip;
    m_rightShip->m_target = m_leftShip;
    if (json::asInt(m_battleReply, "trap") == 1) {
        springTrap();
    } else {
        fight();
    }
}

// The id is looked up among the monsters first and among ship avatars only if that gives no
// picture. The picture then decides the class and the berth: creatures that swim lie at the
// monsters' berth, all else at the enemy's.
void SeaBattleForm::addEnemyShip() {
    const Json::Value& ship = json::at(m_battleReply, "rShip");
    const std::string resId = json::asString(ship, "resID");
    std::string picture = json::asString(tables().sailMonster(), resId, "iconPath");
    if (picture.empty()) picture = json::asString(tables().shipAvatar(), resId, "iconPath");

    constexpr auto kSide = BattleShip::SIDE_RIGHT;
    if (picture == "monster_zhangyu.png") {
        m_rightShip = add<Octopus>(this, kMonsterBerth, picture, kSide);
    } else if (picture == "monster_shayu.png") {
        m_rightShip = add<Shark>(this, kMonsterBerth, picture, kSide);
    } else {
        const bool swims = picture == "monster_haigui.png" || picture == "monster_pipa.png";
        m_rightShip = add<BattleShip>(this, swims ? kMonsterBerth : kEnemyBerth, picture, kSide);
    }
    m_rightShip->initValues(ship);
}

// The picture comes from the ship in use at the dock, the values from the record. Without a ship
// or an avatar the picture's name is empty.
void SeaBattleForm::addOwnShip() {
    const Ship* ship = thePlayer().m_dock->m_usingShip;
    const std::string picture =
        ship && ship->m_avatar ? json::asString(*ship->m_avatar->m_config, "iconPath") : "";
    m_leftShip = add<BattleShip>(this, kOwnBerth, picture, BattleShip::SIDE_LEFT);
    m_leftShip->setFlipX(true);
    m_leftShip->initValues(json::at(m_battleReply, "lShip"));
}

std::string SeaBattleForm::enemyTitle() const {
    if (isDuel()) {
        return battle::captainTitle(json::asInt(m_battleReply, "oLevel"),
                                    json::asString(m_battleReply, "oName"));
    }
    const Json::Value& ship = json::at(m_battleReply, "rShip");
    return "Lv." + std::to_string(json::asInt(ship, "level")) + " " +
           json::asString(tables().sailMonster(), json::asString(ship, "resID"), "name");
}

// Shows the damage taken before the first round, while a timer of its own, 0.5 + 1 = 1.5 seconds,
// leads on to the fight.
void SeaBattleForm::springTrap() {
    gui::Root* root = getRoot();
    // The grid is taken off the root once the shaking has ended.
    root->runAction(
        act::sequence(battle::shake(kTrapShakeSeconds), act::call(root, [root] { root->setGrid(nullptr); })));
    delayToDo(kTrapShakeSeconds + kTrapPauseSeconds, {this, &SeaBattleForm::fight});

    // The record gives what is left, so the loss is worked out: 800 of 1000 makes 200, and -50
    // counts as 0 and makes 1000. The callback is empty because the timer starts the fight.
    m_leftShip->runLoseHpAction(m_leftShip->hpMax() - std::max(0, json::asInt(m_battleReply, "lShip", "hp")),
                                {});
    m_redFrame = add<gui::RedFrameWgt>(this, unplaced().z(kRedFrameZ));
    // The banner grows with the window as the ships do.
    battle::playOnce(m_redFrame, centreOf(m_redFrame).scaled(windowFitScale()),
                     animations().getSequence("xianjin"));
}

void SeaBattleForm::fight() {
    // The step is changed before the dialogue opens, so the second call, from onActive, goes past
    // this branch. The trap's red frame stays up until then.
    if (tutorial::isAt(kStepTalkBeforeFight)) {
        tutorial::setStep(kStepTalking);
        return DialogForm::play(getRoot(), "quest_lv_03", kTalkSection);
    }
    if (m_redFrame) m_redFrame->removeFromParent();
    startFight();
}

int SeaBattleForm::shipWin() const {
    return json::asInt(m_battleReply, "shipWin");
}

bool SeaBattleForm::isDuel() const {
    return m_battleType == BATTLE_TYPE_ROB || m_battleType == BATTLE_TYPE_ARENA ||
           m_battleType == BATTLE_TYPE_SEA_BOSS;
}

bool SeaBattleForm::isRaid() const {
    return m_battleType == BATTLE_TYPE_KELTRA || m_battleType == BATTLE_TYPE_SEA_TREASURE;
}

// Used by the trap and by the rounds for their pauses; the seconds are taken as given, so a caller
// that wants the battle's pace multiplies it in.
void SeaBattleForm::delayToDo(float seconds, engine::Callback<> then) {
    runAction(act::sequence(act::delay(seconds), act::call(std::move(then))));
}
