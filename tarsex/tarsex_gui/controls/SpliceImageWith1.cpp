/*
 * Shows one piece repeated over an area, under a key made from both, and redraws only for an area
 * that differs.
 */
#include "tarsex/tarsex_gui/controls/SpliceImageWith1.h"

#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

SpliceImageWith1::SpliceImageWith1(Root* root, std::string piece, engine::Rect area)
    : Widget(root), m_piece(std::move(piece)), m_area(area) {}

bool SpliceImageWith1::init() {
    update();
    return true;
}

void SpliceImageWith1::update() {
    // The resolved extents replace kAutoSize in m_area, so setNewRect() compares against real
    // sizes.
    m_area.size = resolveAutoSize(m_area.size, m_piece);
    // The lambda holds copies, so it needs nothing from the widget when it runs.
    showMadeOn(*this, splicedKey(m_piece, m_area),
               [piece = m_piece, area = m_area] { return spliceOne(piece, area); });
}

void SpliceImageWith1::setNewRect(engine::Rect area) {
    if (area == m_area) return;
    m_area = area;
    update();
}

}  // namespace gui
