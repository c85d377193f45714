// One piece repeated over an area, with optional gaps between the copies.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_gui/controls/SpliceBitmap.h"

namespace gui {

// The area's origin is the horizontal and the vertical gap. Either extent may be kAutoSize.
class SpliceImageWith1 : public Widget {
public:
    SpliceImageWith1(Root* root, std::string piece, engine::Rect area);

    bool init() override;
    std::string pictureName() const override { return m_piece; }

    // Puts the picture together.
    virtual void update();
    using Widget::update;

    void setNewRect(engine::Rect area);

private:
    std::string m_piece;
    engine::Rect m_area;
};

}  // namespace gui
