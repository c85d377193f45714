/*
 * Clips the drawing of its children to its own box; the content group inside can be moved freely
 * without showing beyond it.
 */
#include "Classes/gui/widget/CutItem.h"

#include "engine/render/Renderer.h"
#include "tarsex/tarsex_gui/Build.h"

namespace gui {

CutItem::CutItem(Root* root, engine::Size size) : Widget(root) {
    setContentSize(size);
}

bool CutItem::init() {
    m_content = addGroup(this, getContentSize(), at(0, 0).anchor(kBottomLeft));
    return true;
}

void CutItem::resize(engine::Size size) {
    setContentSize(size);
    m_content->setContentSize(size);
}

void CutItem::visit() {
    // The clip lasts until the end of this scope, so it covers the children drawn by the base.
    const engine::ScissorScope clip(worldBox());
    Widget::visit();
}

}  // namespace gui
