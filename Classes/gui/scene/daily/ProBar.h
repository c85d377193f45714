// The upright bar of the day's activity points, marked at each quarter.
#pragma once

#include <array>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

namespace gui {
class Image;
class SpliceImageWith3;
}  // namespace gui

class ProBar : public gui::Widget {
public:
    static constexpr engine::Size kBarSize{32, 394};
    static constexpr engine::Size kFillSize{384, 20};

    using Widget::Widget;

    bool init() override;
    void update();
    using Widget::update;

    /// A value of 0 or less, or the one shown, is ignored.
    void setMaxNum(int points);
    void setCurNum(int points);

    /// How much of the fill shows.
    float share() const;

private:
    gui::SpliceImageWith3* m_frame = nullptr;
    gui::SpliceImageWith3* m_fill = nullptr;
    int m_curNum = 0;
    int m_maxNum = 100;
};
