/*
 * Builds one slot of the shipyard row: a locked picture and a build button that starts hidden.
 * setCanBuild decides whether the button shows.
 */
#include "Classes/gui/scene/shipyard/ShipBuildItem.h"

#include "Classes/gui/Screen.h"

bool ShipBuildItem::init() {
    if (!Image::init()) return false;
    m_lockedImage = addImage(this, "shipyard_weikaiqiliebiao.png", centreOf(this));
    m_buildBtn = addButton(this, "shipyard_zaochuananniu.png", centreOf(this).hidden(), this,
                           &ShipBuildItem::onBuildBtnClicked);
    return true;
}

void ShipBuildItem::setCanBuild(bool canBuild) {
    // The flag keeps the answer even while interaction mode hides the button, so canBuild() can be
    // true with no button in view.
    m_canBuild = canBuild;
    m_buildBtn->setVisible(canBuild && !thePlayer().m_openInteractModel);
}

// Ships are built elsewhere; the slot only shows where one will go.
void ShipBuildItem::onBuildBtnClicked() {
    gui::showMessageBox(tr("item320"));
}
