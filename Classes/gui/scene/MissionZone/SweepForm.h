// Repeats a passed mission without its battles: the player chooses how often, waits half a second for each
// time, and sees what all of them have earned.
#pragma once

#include <json/value.h>

#include <optional>

#include "Classes/gui/form/ChainWoodForm.h"
#include "tarsex/tarsex_gui/common/Placement.h"

class FontText;

namespace gui {
class PowerBar;
class SpinBox;
}  // namespace gui

class SweepForm : public ChainWoodForm {
public:
    SweepForm(gui::Root* root, std::string missionID);

    bool init() override;

private:
    void buildMonsters();

    /// Takes the last face away. While `busy`, the player can neither leave nor buy power.
    void clearFace(bool busy);
    gui::Placement footPlace() const;
    void showStartSweepUI();
    void showSweepingUI();
    void showSweepEndUI();
    void showCost();
    void showCount();
    void showEarning(const char* icon, float x, const char* nameKey, int amount);
    void showLoot(const Json::Value& rewards);

    void onSweepBtnClicked();
    void startSweep();
    void onLoadingEnd();
    void onSweepSuccess(const Json::Value& reply);
    void onReSweepBtnClicked();
    void onSupplySucc();

    std::string m_missionID;
    gui::PowerBar* m_powerBar = nullptr;
    Widget* m_content = nullptr;

    // These belong to one face and go with it.
    engine::Watch<Widget> m_foot;  ///< The button or text under the content panel.
    engine::Watch<gui::SpinBox> m_timesBox;
    engine::Watch<FontText> m_costLbl;
    engine::Watch<FontText> m_countLbl;

    int m_totalTimes = 0;
    int m_shownTimes = 0;
    std::optional<Json::Value> m_reply;
};
