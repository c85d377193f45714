// The silver counter and the gold counter side by side.
#pragma once

#include "Classes/gui/widget/GoldBar.h"
#include "Classes/gui/widget/SilverBar.h"

namespace gui {

class GoldAndSilverBar : public Widget {
public:
    using Widget::Widget;

    bool init() override;

    // False freezes the gold counter.
    void setFlag(bool flag) { m_goldBar->setRefreshEnabled(flag); }

    GoldBar* goldBar() const { return m_goldBar; }
    SilverBar* silverBar() const { return m_silverBar; }

private:
    GoldBar* m_goldBar = nullptr;
    SilverBar* m_silverBar = nullptr;
};

}  // namespace gui
