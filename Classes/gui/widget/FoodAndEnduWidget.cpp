/*
 * Shows a ship's picture, name, endurance and food on one panel, with a button to supply it. init
 * builds the children, fills in the picture and name through update and then listens for avatar
 * changes and finished supplies. The two stock bars get their numbers from outside through setFood
 * and setEndu.
 */
#include "Classes/gui/widget/FoodAndEnduWidget.h"

#include "Classes/entity/Dock/Ship.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/ShipEnduBar.h"
#include "Classes/gui/widget/ShipFoodBar.h"
#include "Classes/gui/widget/ShipSupply.h"

namespace {

// The ship stands whole between the panel's left edge and the name.
constexpr float kAvatarX = 80;
constexpr float kAvatarScale = 0.52f;
constexpr Placement kName = at(165, 127).anchor(kLeft);
constexpr Placement kSupplyButton = at(345, 127);
constexpr Placement kEnduBar = at(275, 85).z(1);
constexpr Placement kFoodBar = at(275, 40).z(1);
constexpr Size kBarSize{156, 30};
constexpr float kIconScale = 0.8f;
constexpr char kLastResortAvatar[] = "ship_pingheng.png";

}  // namespace

FoodAndEnduWidget::FoodAndEnduWidget(gui::Root* root, Ship* ship)
    : Image(root, "shipyard_shipztkuang1.png"), m_ship(ship) {}

bool FoodAndEnduWidget::init() {
    if (!Image::init()) return false;
    m_avatarImage = addImage(this, "shipyard_chuanzhuang.png", at(kAvatarX, getHeight() / 2));
    m_avatarImage->isSeparateScale(true);
    m_avatarImage->separateScale(kAvatarScale);
    m_avatarImage->onClick(this, &FoodAndEnduWidget::onAvatarClick);

    m_nameText = addText(this, "", "white_1", kName);
    addButton(this, "all_jiahaoanniu.png", kSupplyButton, this, &FoodAndEnduWidget::onSupplyClick);
    m_enduBar = add<ShipEnduBar>(this, kEnduBar, kBarSize);
    m_foodBar = add<ShipFoodBar>(this, kFoodBar, kBarSize);
    for (ShipStockBar* bar : {m_enduBar, m_foodBar}) bar->m_iconImage->scale(kIconScale);

    // Needs the picture and the name text built above, since it writes to both.
    update();
    listen(GBE_SHIP_AVATAR_CHANGED, &FoodAndEnduWidget::onUpdateAvatar);
    listen(GBE_SUPPLY_DONE, &FoodAndEnduWidget::onSupplySucc);
    return true;
}

void FoodAndEnduWidget::update() {
    // Without a ship the panel keeps what it shows, which after init is the default picture and an
    // empty name.
    if (!m_ship) return;
    if (m_ship->m_avatar) setAvatar(json::asString(*m_ship->m_avatar->m_config, "iconPath"));
    m_nameText->setText(m_ship->queryStr("name"));
}

void FoodAndEnduWidget::setAvatar(const std::string& picture) {
    engine::SpriteFrame* frame = utils::getSpriteFrame(picture);
    // A picture that is not found falls back to the last resort; if that is not in the cache
    // either, the present one stays.
    if (!frame) frame = engine::SpriteFrameCache::instance().find(kLastResortAvatar);
    if (frame) m_avatarImage->setDisplayFrame(frame);
}

void FoodAndEnduWidget::setShip(Ship* ship) {
    m_ship = ship;
    // Refreshes the picture and name alone, so the caller also has to give the new ship's stocks
    // to setFood and setEndu.
    update();
}

void FoodAndEnduWidget::setFood(int most, int amount) {
    // The maximum comes first and the amount second, here and in setEndu; both are ints, so a swap
    // would compile.
    m_foodBar->showStock(most, amount);
}

void FoodAndEnduWidget::setEndu(int most, int amount) {
    m_enduBar->showStock(most, amount);
}

void FoodAndEnduWidget::onSupplyClick() {
    offerShipSupply(this, "green_1");
}
