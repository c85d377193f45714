// The long progress bar of the start-up screens, with a glow that rides on the end of its fill.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {
class MagicText;
}

// It redraws only when its owner calls update(). Until then it is full.
class LoadingBar : public gui::Widget {
public:
    // Makes update() use m_curValue over m_maxValue.
    static constexpr float kFromValues = -1;

    using Widget::Widget;

    bool init() override;
    // `ratio` is from 0 to 1, or kFromValues. Any other negative one is ignored.
    void update(float ratio) override;

    int m_maxValue = 0;
    int m_curValue = 0;
    gui::MagicText* m_textLbl = nullptr;

private:
    Widget* m_fillImg = nullptr;
    Widget* m_glowImg = nullptr;
};
