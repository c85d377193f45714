// One mission of the mission list: a card with its name and stars, and under it a sweep or a drops button.
#pragma once

#include <json/forwards.h>

#include <vector>

#include "tarsex/tarsex_gui/controls/Button.h"

namespace gui {
class Dialog;
}

class MissionItem : public gui::Widget {
public:
    /// `mission` is an entry of the mission table, which outlives the row.
    MissionItem(gui::Root* root, const Json::Value& mission) : Widget(root), m_mission(mission) {}

    bool init() override;

    const Json::Value& getMission() const { return m_mission; }
    std::string missionID() const;
    gui::Button* backBtn() const { return m_backBtn; }

    void setIsLocked(bool locked);
    void setStarNum(int stars);
    /// Stamps an elite mission that has been won since the last refresh.
    void setDone(bool done);

    void showFinger(bool show);
    /// A row that shows a bubble already keeps that one. `room` is the list's, in the window.
    void showTip(const std::string& text, const engine::Rect& room);
    void removeTip();

    void bindEvtClick(auto* listener, auto handler) { m_clickEvent.bind(listener, std::move(handler)); }
    /// For a normal mission it fires only when the player's VIP level allows sweeping.
    void bindEvtSweep(auto* listener, auto handler) { m_sweepEvent.bind(listener, std::move(handler)); }

private:
    bool isElite() const;
    bool isBoss() const;
    void buildCard();
    void buildSweepButton();
    void onMissionComp();
    void onSweepBtnClicked();
    void placeTip(gui::Dialog& bubble, bool below, float size);
    void showTipWhileUncovered(float seconds);

    const Json::Value& m_mission;
    gui::Button* m_backBtn = nullptr;
    gui::Button* m_sweepBtn = nullptr;
    Widget* m_nameLbl = nullptr;
    Widget* m_number = nullptr;
    Widget* m_lock = nullptr;
    Widget* m_doneStamp = nullptr;
    Widget* m_bossPortrait = nullptr;
    std::vector<Widget*> m_stars;
    vek::Event<> m_clickEvent{this};
    vek::Event<> m_sweepEvent{this};
};
