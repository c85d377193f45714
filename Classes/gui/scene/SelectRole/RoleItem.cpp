/*
 * Shows one portrait as a plain or a selected picture; it stores only its index, and
 * SelectRoleForm tracks the selection.
 */
#include "Classes/gui/scene/SelectRole/RoleItem.h"

#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

std::string pictureOf(int index, bool selected) {
    // Picture names count from 1: index 0, selected, gives login_xuanzhongplay1.png.
    return (selected ? "login_xuanzhongplay" : "login_play") + std::to_string(index + 1) + ".png";
}

}  // namespace

RoleItem::RoleItem(gui::Root* root, int index)
    : Image(root, utils::getSpriteFrame(pictureOf(index, false))), m_index(index) {
    clickTarget = true;
}

void RoleItem::setClick(bool selected) {
    setPicture(pictureOf(m_index, selected));
}
