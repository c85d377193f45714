/*
 * Builds and refreshes the upper part that the ship bag's pages have in common. A derived page
 * calls buildHeader() once to create the texts and pictures at its own heights, then showHeader()
 * for each ship to fill them. Clicks on the cells are passed on to the owning form.
 */
#include "Classes/gui/scene/shipyard/ShipPanel.h"

#include <algorithm>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/SFShipItem.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr float kCentreX = 221;
constexpr float kNameFrameScaleX = 0.5f;
constexpr float kTypeIconX = 291;
constexpr float kValueIconX = 132;
constexpr float kHintFadeSeconds = 1.5f;
/// The looks are drawn for the yard's cards; here the ship sits between the name, the power and the cells.
constexpr float kShipScale = 0.8f;

}  // namespace

void ShipPanel::buildHeader(float nameY, float shipY, float typeY, float valueY, float hintY,
                            float hintInset) {
    setContentSize(kSize);
    setOpacity(0);
    // The backing is 530 - 50 = 480 high and centred at 240, so it runs from the foot of the panel
    // to 480 and leaves the top 50 points free.
    addPanel(this, "all_di2_", kCornerEdgeAndCentre, {kSize.width, kSize.height - 50},
             at(kCentreX, 240).z(1));
    auto* nameFrame = addImage(this, "all_mingchengkuang.png", at(kCentreX, nameY).z(2));
    nameFrame->setScaleX(kNameFrameScaleX);
    m_nameText = addText(this, "", "white_1", at(kCentreX, nameY).z(3));
    m_shipImage = addImage(this, "ship_jifeng.png", at(kCentreX, shipY).z(3));
    m_shipImage->setScale(kShipScale);
    m_typeIcon = addImage(this, "ship_type1.png", at(kTypeIconX, typeY).z(4));
    addImage(this, "shipyard_hedi.png", at(kCentreX, valueY).z(4));
    auto* valueIcon = addImage(this, "team_chuzhanzhong.png", at(kValueIconX, valueY).z(4));
    // Caption and value follow the icon by measured widths: with an icon 40 wide the caption
    // starts at 132 + 20 + 2 = 154, and if it is 60 wide the value starts at 216.
    FontText* caption =
        addText(this, tr("package4"), "white_1",
                at(static_cast<int>(kValueIconX + valueIcon->getContentSize().width / 2 + 2), valueY)
                    .anchor(kLeft)
                    .z(5));
    m_valueText =
        addText(this, "", "white_1",
                at(static_cast<int>(caption->getPositionX() + caption->getContentSize().width + 2), valueY)
                    .anchor(kLeft)
                    .z(5));
    // The hints stand whole on the panel: in a list of panels, one that stood out of its own would show at
    // the edge of the panel before it.
    m_leftHint = addImage(this, "all_huadongshiyi.png", unplaced().z(6));
    // The left hint is made before it is placed because its width decides the inset. One 60 wide
    // with a hintInset of 20 gets 30, so its outer edge lies on the panel's edge; the right hint
    // mirrors it at 442 - 30 = 412.
    const float inset = std::max(hintInset, m_leftHint->getWidth() / 2);
    place(m_leftHint, at(inset, hintY));
    m_rightHint = addImage(this, "all_huadongshiyi.png", at(kSize.width - inset, hintY).z(6));
    m_rightHint->setFlipX(true);
    for (gui::Image* hint : {m_leftHint, m_rightHint}) {
        hint->runAction(
            act::repeatForever(act::sequence(act::fadeOut(kHintFadeSeconds), act::fadeIn(kHintFadeSeconds))));
    }
}

// Needs buildHeader() to have run and a ship that is not null, since both are used unchecked. A
// page has to turn a null ship away before calling this.
void ShipPanel::showHeader(Ship* ship) {
    // The hints to swipe are hidden when the dock holds exactly one ship.
    const bool several = thePlayer().currentDock().m_ships.size() != 1;
    m_leftHint->setVisible(several);
    m_rightHint->setVisible(several);
    m_ship = ship;
    m_nameText->setText(ship->queryStr("name"));
    m_shipImage->setPicture(shipLookIcon(*ship));
    m_typeIcon->setPicture(json::asString(ship->m_shipType, "typeIcon"));
    m_valueText->setText(ship->queryStr("shipFValue"));
}

void ShipPanel::onEquipGridClicked(BaseObject* sender, const vek::EventArg& arg) {
    // Without an owner the click is dropped.
    if (owner) owner->onDeviceGirdClicked(sender, arg);
}
