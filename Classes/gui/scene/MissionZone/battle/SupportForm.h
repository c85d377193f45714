// Presents the friend who supports the crew, before the first blow of a land battle.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class BattleInfo;

class SupportForm : public gui::Form {
public:
    /// The file of the land battle's own animations, "zhiyuan" among them.
    static constexpr char kAnimations[] = "datas/picture/cartoon/battle/battle_cartoon_1.xml";

    /// `onDone` runs once, just before the form closes.
    SupportForm(gui::Root* root, const BattleInfo& record, engine::Callback<> onDone);

    bool init() override;
    void startAction();

    /// The name of that grade of friendship; empty for an unknown one.
    static std::string getRelationStr(int relation);

private:
    void buildEmblem();
    void buildTexts();
    void imgAction();
    void textAction();
    void end();

    std::string m_friendName;
    int m_friendImg;
    int m_relation;
    std::string m_supportValue;
    engine::Callback<> m_onDone;

    /// What the emblem, the friend and the lines lie on, as large as the boards.
    Widget* m_stage = nullptr;
    Widget* m_emblem = nullptr;
    Widget* m_portrait = nullptr;
    Widget* m_headline = nullptr;
};
