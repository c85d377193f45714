// The animation that opens a fight. It holds the fight back until it has played and the battle data is there.
//
//     m_readyForm = getRoot()->createForm<ReadyForm>(this, &BattleForm::startFight);
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class ReadyForm : public gui::Form {
public:
    // The file of the animations "battle_begin1", "battle_begin2" and "win". The form leaves it loaded.
    static constexpr char kAnimations[] = "datas/picture/cartoon/battle/battle_guangxiao.xml";

    // `start` runs once, just before the form closes.
    ReadyForm(gui::Root* root, auto* target, auto start) : Form(root), m_start(target, std::move(start)) {}

    bool init() override;

    // The battle data is ready. If the animation has ended, this starts the fight and deletes the form.
    void setCanRunCallBack();

private:
    void buildStrips();
    void runFirstAnima();
    void onFirstAnimaEnd();
    void runSecondAnima();
    void startFight();

    engine::Callback<> m_start;
    bool m_canRunCallBack = false;
    bool m_isFirstAnimaRunning = true;
    bool m_isRequestReturned = false;
};
