/*
 * Shows one item's icon, found in the item table by its id, over a button frame; a default picture
 * stands there until an id is set.
 */
#include "Classes/gui/scene/skill/ScrollsItem.h"

#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"

ScrollsItem::ScrollsItem(gui::Root* root) : DragButton(root, "all_landi.png", "all_xuanzhong.png") {
    setLive(false);
}

bool ScrollsItem::init() {
    DragButton::init();
    m_iconImg = addImage(this, "skill_js.png", centreOf(this));
    return true;
}

void ScrollsItem::setScrollsItem(const std::string& itemID) {
    m_iconImg->setPicture(json::asString(tables().item(), itemID, "iconPath"));
}
