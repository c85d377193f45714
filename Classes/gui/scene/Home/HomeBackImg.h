// The harbour's panorama, two pages wide. The player drags it sideways, and it snaps to the nearer page.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class HomeBackImg : public gui::Widget {
public:
    using Widget::Widget;
    bool init() override;

    void moveToFirst() { slideTo(0); }
    /// At once, for what must be seen where it stands now.
    void showFirst() {
        stopAllActions();
        setPositionX(0);
    }
    void moveToNext() { slideTo(m_minX); }

    void onTouchFirstMoved(engine::Touch*) override { capture(); }
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

protected:
    void onEnter() override;

private:
    void slideTo(float x);

    bool m_isMoved = false;
    float m_minX = 0;  ///< where the second page rests
};
