// Replays a sea battle from the server's record, shows its result and leads on to the land battle or back.
#pragma once

#include <json/value.h>

#include "Classes/gui/FormDeclarations.h"
#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class BattleShip;
class GBEventArg;
class ReadyForm;

class SeaBattleForm : public gui::Form {
public:
    SeaBattleForm(gui::Root* root, BATTLE_TYPE type) : Form(root), m_battleType(type) {}

    bool init() override;
    void onActive(void* data) override;

private:
    // The opening
    void readyAnima();
    void onFightKeltraSucc(const GBEventArg& arg);
    void onFightFailed(const std::string& command);
    void showBuffs();
    void initShip();
    void addEnemyShip();
    void addOwnShip();
    std::string enemyTitle() const;
    void springTrap();
    void fight();

    // The rounds
    const Json::Value& round() const;
    int roundCount() const;
    BattleShip* shipOf(const Json::Value& bean) const;
    BattleShip* getAttackShip() const;
    void startFight();
    void onShipAttackEnd();
    void showHit(int targetIndex);
    void dropLoot();
    void underAttackEnd();

    // The outcome
    void onBattleEnd();
    void showVictory();
    void showDefeat();
    void onDialogEnd();
    void onConfirmResult();

    int shipWin() const;
    /// Against another captain, whose crew is fought next whoever has won at sea.
    bool isDuel() const;
    /// Against raiders, who board only once they have won at sea.
    bool isRaid() const;
    void delayToDo(float seconds, engine::Callback<> then);

    BATTLE_TYPE m_battleType;
    Json::Value m_battleReply;  ///< Null until it has arrived.
    int m_roundIndex = 0;
    int m_targetIndex = 0;  ///< How many of the round's hits have been shown to their end.
    bool m_readyStarted = false;

    engine::Watch<ReadyForm> m_readyForm;
    gui::UILayout m_uiElements;
    engine::Watch<BattleShip> m_leftShip;
    engine::Watch<BattleShip> m_rightShip;
    engine::Watch<Widget> m_redFrame;
};
