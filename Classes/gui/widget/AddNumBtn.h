// The arena's count of fights left, with a button to buy more.
#pragma once

#include "tarsex/tarsex_gui/controls/FontText.h"

namespace gui {

class AddNumBtn : public Widget {
public:
    using Widget::Widget;

    bool init() override;

    void setNum(int num);
    /// As a touch on the button does: offers the fights that can still be bought today.
    void click();

private:
    void onBuyOne();
    void onBuyAll();

    int m_onePrice = 0;  ///< of the last offer
    int m_allPrice = 0;
    FontText* m_countText = nullptr;
};

}  // namespace gui
