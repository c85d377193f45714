// Celebrates a completed treasure series: an animation, then a panel with the reward. A touch skips the one
// and closes the other, which fires GBE_BATTLE_RESULT_CLOSED.
#pragma once

#include <json/value.h>

#include <string>

#include "tarsex/tarsex_gui/forms/Form.h"

class TreasureCompleteForm : public gui::Form {
public:
    TreasureCompleteForm(gui::Root* root, std::string seriesId, Json::Value reward);
    ~TreasureCompleteForm() override;

    /// Also puts the reward's items into the bag.
    bool init() override;
    bool onTouchEnded(engine::Touch* touch) override;

private:
    void buildPanel();
    void buildSeriesBox();
    void buildCurrencyBox();
    std::string rewardItemName() const;
    void collectReward();

    void onActionEnd();
    void onTimer() { m_touchReady = true; }

    std::string m_seriesId;
    Json::Value m_rewardJson;
    gui::Widget* m_completeImage = nullptr;
    gui::Widget* m_panel = nullptr;
    gui::Widget* m_glowImage = nullptr;
    bool m_animating = true;
    bool m_touchReady = true;
};
