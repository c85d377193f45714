/*
 * Swaps between two pictures and reports a click at the beginning of a touch.
 */
#include "tarsex/tarsex_gui/controls/CheckBox.h"

namespace gui {

CheckBox::CheckBox(Root* root, PictureSource normal, PictureSource selected)
    : Clickable(root), m_normal(std::move(normal)), m_selected(std::move(selected)) {
    clickTarget = true;
}

void CheckBox::setSelect(bool selected) {
    m_bSelect = selected;
    (selected ? m_selected : m_normal).showOn(*this);
}

bool CheckBox::onTouchBegan(engine::Touch* touch) {
    // Toggled before the click fires, so its handlers read the new state.
    setSelect(!m_bSelect);
    fireClick(touch);
    return true;
}

}  // namespace gui
