// The framed bar of the ship equipment shop: the trade volume against the volume of a level in five
// segments, full once every shop window is open.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class Image;

class TradeVolumeBar : public Widget {
public:
    /// Segments; a maximum below this many leaves the frame empty.
    static constexpr int kSegments = 5;

    TradeVolumeBar(Root* root, int maximum, int value) : Widget(root), m_maximum(maximum), m_value(value) {}

    bool init() override;
    /// Redraws only what changed. Set `m_maximum` first.
    void setValue(int value);
    void refresh(bool redraw);

    int value() const { return m_value; }
    int m_maximum;

private:
    Image* m_frame = nullptr;
    int m_value;
};

}  // namespace gui
