// The daily activity: the day's points on an upright bar, the four boxes that they open, and the day's tasks.
#pragma once

#include <array>

#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class ProBar;
class RewardInfo;

namespace gui {
class ScrollView;
}

class DayActivityForm : public gui::Form {
public:
    static constexpr std::array kBoxKeys{"richang_1", "richang_2", "richang_3", "richang_4"};

    using Form::Form;

    bool init() override;
    void update();
    using Widget::update;

private:
    void onGetBtnClicked();
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onGetRewardCB();

    gui::UILayout m_elements;
    gui::ScrollView* m_scrollView = nullptr;
    /// From the lowest box up.
    std::array<RewardInfo*, kBoxKeys.size()> m_rewards{};
    ProBar* m_pointsBar = nullptr;
};
