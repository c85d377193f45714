// A horizontal bar of a left cap, a repeated middle and a right cap.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_gui/controls/SpliceBitmap.h"

namespace gui {

// Either extent of the size may be kAutoSize, for that of the left cap.
class SpliceImageWith3 : public Widget {
public:
    // The right cap is the mirrored left one.
    SpliceImageWith3(Root* root, std::string left, std::string middle, engine::Size size);
    SpliceImageWith3(Root* root, std::string left, std::string middle, std::string right, engine::Size size);

    bool init() override;
    std::string pictureName() const override { return m_middle; }

    // Puts the picture together.
    virtual void update();
    using Widget::update;

    void setNewSize(engine::Size size);

private:
    std::string m_left;
    std::string m_middle;
    std::string m_right;
    engine::Size m_size;
};

}  // namespace gui
