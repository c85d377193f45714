// The card of one VIP level: its badge and title, what is still needed to reach it, and its privileges in
// two columns.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class VIPImage;

class PowerVIPItem : public gui::Widget {
public:
    static constexpr engine::Size kSize{906, 314};

    using Widget::Widget;

    bool init() override;
    void setItem(int level);
    int level() const { return m_level; }

private:
    gui::Widget* m_panel = nullptr;
    VIPImage* m_badge = nullptr;
    FontText* m_title = nullptr;
    FontText* m_needText = nullptr;
    int m_level = 1;
};
