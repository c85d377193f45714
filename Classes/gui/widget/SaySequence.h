// A band of clouds that drifts from right to left for ever: two equal rows that take turns.
//
//     add<gui::SaySequence>(this, unplaced().z(3), gui::SAYLAYOUT_WORLD, 0, 100)->runSayLayout();
#pragma once

#include "Classes/gui/widget/SailSayForm.h"

namespace gui {

class SaySequence : public Widget {
public:
    /// A row needs `period` seconds to cross twice its width.
    SaySequence(Root* root, SayLayoutType layout, float height, float period)
        : Widget(root), m_layout(layout), m_height(height), m_period(period) {}

    bool init() override;
    void runSayLayout();

private:
    void updateTime(float elapsed);

    SayLayoutType m_layout;
    float m_height;
    float m_period;
    SailSayForm* m_firstRow = nullptr;
    SailSayForm* m_secondRow = nullptr;
    bool m_secondRowIsNext = true;
};

}  // namespace gui
