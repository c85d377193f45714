/*
 * Builds a draggable card whose portrait and quality badge start hidden and appear once an id is
 * found to name a teammate.
 */
#include "Classes/gui/widget/FormationItem.h"

#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/TeammateLook.h"

FormationItem::FormationItem(gui::Root* root) : DragButton(root, "all_landi.png", "all_xuanzhong.png") {}

bool FormationItem::init() {
    DragButton::init();
    m_advImg = addImage(this, "npc_gun_1.png", centreOf(this).exact().hidden());
    m_qualityImg = addImage(this, "all_D.png", kQualityBadgePlace.z(1).hidden());
    return true;
}

void FormationItem::setAdvImg(const std::string& id) {
    m_itemId = id;
    const Teammate* teammate = findTeammate(id);
    if (!teammate) return;
    setAdvImgVisible(true);
    m_advImg->setPicture(teammate->queryStr("icon"));
    m_qualityImg->setPicture(qualityLook(*teammate, "path1"));
}

void FormationItem::setAdvImgVisible(bool visible) {
    m_advImg->setVisible(visible);
    m_qualityImg->setVisible(visible);
}

// The card itself is shown even if the id names no teammate. Since setAdvImg() is virtual, a
// derived card's own version fills it here too.
void FormationItem::setFormationItem(const std::string& id) {
    setLive(false);
    setVisible(true);
    setAdvImg(id);
}
