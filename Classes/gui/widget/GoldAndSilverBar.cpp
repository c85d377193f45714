/*
 * Puts the silver counter at the left edge and the gold one at the right edge of a shared widget.
 */
#include "Classes/gui/widget/GoldAndSilverBar.h"

#include "tarsex/tarsex_gui/common/Placement.h"

namespace gui {
namespace {

constexpr float kGap = 45;

}  // namespace

bool GoldAndSilverBar::init() {
    if (!Widget::init()) return false;
    m_goldBar = add<GoldBar>(this, unplaced().z(1));
    m_silverBar = add<SilverBar>(this, unplaced().z(2));
    // Set before placing, because both places are fractions of this size.
    setContentSize({m_goldBar->getWidth() + m_silverBar->getWidth() + kGap, m_goldBar->getHeight()});
    place(m_goldBar, at(this, 1, 0.5f).anchor(kRight));
    place(m_silverBar, at(this, 0, 0.5f).anchor(kLeft));
    return true;
}

}  // namespace gui
