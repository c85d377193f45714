// The festival: its gift bags, earned by recharging while it lasts, the amount recharged and the days left.
#pragma once

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/common/UILayout.h"

namespace gui {
class ScrollView;
}

class MidAutForm : public WoodForm, public KeepsTipsClear {
public:
    /// The festival ends with the month's 31st day, whatever the month.
    static constexpr int kLastDay = 31;

    explicit MidAutForm(gui::Root* root);

    bool init() override;
    /// The tips of a collected reward stand above the row's buttons, which the player taps one after another.
    engine::Rect tipsStandAbove() const override;
    void update();
    using Widget::update;

    static int getCountDay();

private:
    void onClickedCB(bool purchased);

    gui::UILayout m_elements;
    gui::ScrollView* m_scrollView = nullptr;
};
