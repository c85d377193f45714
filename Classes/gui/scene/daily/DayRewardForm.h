// The sign-in calendar: the day's sign-in button, the days signed, and a row of the rewards that they bring.
#pragma once

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/common/UILayout.h"

class GBEventArg;

namespace gui {
class ScrollView;
}

class DayRewardForm : public WoodForm, public KeepsTipsClear {
public:
    /// So many cells show at once; the row scrolls so that the last collected one stands first.
    static constexpr int kCellsInView = 4;

    explicit DayRewardForm(gui::Root* root);

    bool init() override;
    /// The tips of a collected reward stand above the row's buttons, which the player taps one after another.
    engine::Rect tipsStandAbove() const override;
    void update();
    using Widget::update;

    /// Where the row scrolls to: the last collected cell but the first, kept so that the view stays full.
    static int scrollTarget(int lastCollected, int cellCount);

private:
    void onSignInBtnClick();
    void onSignInCB(const GBEventArg& arg);
    void onGetRewardCB(const GBEventArg& arg);
    void onmoveItem();

    gui::UILayout m_elements;
    gui::ScrollView* m_scrollView = nullptr;
    int m_moveIndex = 0;
};
