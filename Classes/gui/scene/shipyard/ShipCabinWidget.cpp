/*
 * Lays a sailor's portrait over the middle of a ship part. init has to run first, since setCabin
 * uses the picture without a test.
 */
#include "Classes/gui/scene/shipyard/ShipCabinWidget.h"

#include "Classes/entity/Dock/Cabin.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"

bool ShipCabinWidget::init() {
    if (!ShipPartWidget::init()) return false;
    const Size size = getContentSize();
    m_sailorImage =
        addImage(this, "all_xuanzhong.png",
                 at(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2)).hidden());
    return true;
}

void ShipCabinWidget::setCabin(Cabin* cabin) {
    // A null cabin and a cabin without a sailor are treated alike: the portrait is hidden.
    Teammate* sailor = cabin ? cabin->getTeammate() : nullptr;
    m_sailorImage->setVisible(sailor != nullptr);
    if (sailor) m_sailorImage->setPicture(sailor->queryStr("icon"));
}
