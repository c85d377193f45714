// A row of the activity list: the demon lord with his two daily windows, a countdown to the next one, and
// the enter or the reward button.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class GBEventArg;

namespace gui {
class Button;
}

class ActionItem : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;
    /// Shows the demon lord's entry of the activities table, whatever `entry` is, and starts the clock.
    void setItem(const Json::Value& entry);

    /// Works the row out anew from the activity clock; each second while it is shown.
    void updateTime();

private:
    void update(float) override { updateTime(); }
    void showBtn();
    void showCountdown(int hours, int minutes);

    void onBtnClicked();
    void onRequestDevAction(const GBEventArg&);

    gui::Widget* m_bgImage = nullptr;
    gui::Widget* m_headFrame = nullptr;
    gui::Button* m_enterBtn = nullptr;
    gui::Button* m_rewardBtn = nullptr;
    FontText* m_timeText = nullptr;
    FontText* m_stateText = nullptr;

    std::string m_timeDes1;
    std::string m_timeDes2;
    int m_startTime1 = 0;
    int m_startTime2 = 0;
    int m_lastTime = 0;
    bool m_openShown = false;
    bool m_waiting = false;
};
