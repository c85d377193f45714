/*
 * Shows a ship by the picture of its current look, with its name below, and swaps the picture when
 * the avatar event arrives. Construction and init read the ship without a test, so it must not be
 * null there.
 */
#include "Classes/gui/scene/shipyard/SFShipItem.h"

#include "Classes/entity/Dock/Ship.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kNameSize = 26;
constexpr engine::Color3 kUnselected{166, 166, 166};

}  // namespace

std::string shipLookIcon(const Ship& ship) {
    const std::string icon = ship.m_avatar ? json::asString(*ship.m_avatar->m_config, "iconPath") : "";
    return icon.empty() ? "ship_jifeng.png" : icon;
}

SFShipItem::SFShipItem(gui::Root* root, Ship* ship) : Image(root, shipLookIcon(*ship)), m_ship(ship) {}

bool SFShipItem::init() {
    if (!Image::init()) return false;
    isSeparateScale(true);
    setEnable(true);
    // Under the picture, and not across the ship.
    m_name = addText(this, m_ship->queryStr("name"), {"white_1", kNameSize},
                     at(static_cast<int>(getContentSize().width / 2), 0).anchor(kTop));
    setColor(kUnselected);
    listen(GBE_SHIP_AVATAR_CHANGED, &SFShipItem::onUpdateAvatar);
    return true;
}

void SFShipItem::fitName(float width) {
    // With a text 200 wide at scale 1 and an icon scale of 0.5, this gives 100; a limit of 80 then
    // sets the text's scale to 0.8. Names that already fit are left alone.
    const float drawn = m_name->getWidth() * m_name->getScale() * getScale();
    if (drawn > width) m_name->setScale(m_name->getScale() * width / drawn);
}

void SFShipItem::onUpdateAvatar() {
    if (m_ship) setPicture(shipLookIcon(*m_ship));
}
