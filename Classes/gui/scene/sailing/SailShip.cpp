#include "Classes/gui/scene/sailing/SailShip.h"

#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShipAtSea.h"
#include "Classes/gui/scene/sailing/SailSpeed.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/ShipStockBar.h"
#include "engine/io/KeyValueStore.h"

namespace {

constexpr Vec2 kAboveCell{0, 20};
constexpr int kZAboveEvents = 2;
/// A move must go this far to the left, or up, to turn the ship.
constexpr float kTurnDistance = 10;
constexpr float kUnsetMoveSeconds = 1;

constexpr Placement kGlow = at(-3, 5).z(100);
constexpr int kGlowTag = 101;

constexpr int kCostZ = 2000;
// The figure follows its icon, whatever the icon's width, this far to its right.
constexpr float kCostGap = 8;
constexpr float kCostRaise = 10;
constexpr int kCostFontSize = 26;
constexpr Vec2 kCostRise{0, 100};
constexpr float kSecondsBetweenCosts = 0.5f;

}  // namespace

bool SailShip::init() {
    m_levelPicture = ship_at_sea::kPlainLevel;
    m_upwardPicture = ship_at_sea::kPlainBowUp;
    m_sprite = addImage(this, m_levelPicture);
    setLight(true);
    return true;
}

void SailShip::sailAs(const Ship* ship) {
    m_levelPicture = ship_at_sea::levelPicture(ship);
    m_upwardPicture = ship_at_sea::bowUpPicture(ship);
    m_sprite->setPicture(m_levelPicture);
}

void SailShip::setToGrid(SeaPointGrid* cell) {
    m_grid = cell;
    m_sprite->setPicture(m_levelPicture);
    m_sprite->setFlipX(false);
    place(this, at(cell->getPosition() + kAboveCell).z(cell->getEventImgZorder() + kZAboveEvents));
}

void SailShip::moveToGrid(SeaPointGrid* cell) {
    setLight(false);
    setZOrder(cell->getEventImgZorder() + kZAboveEvents);
    if (cell == m_grid) return;

    const Vec2 way = cell->getPosition() - m_grid->getPosition();
    if (cell->point()->m_x != m_grid->point()->m_x) m_sprite->setFlipX(way.x < -kTurnDistance);
    m_sprite->setPicture(way.y > kTurnDistance ? m_upwardPicture : m_levelPicture);
    m_grid = cell;

    const float seconds = engine::KeyValueStore::instance().getFloat(sail_speed::kKey, kUnsetMoveSeconds);
    runAction(act::sequence(act::moveTo(seconds, cell->getPosition() + kAboveCell),
                            act::call(this, &SailShip::onMoveEnd)));
    m_moving = true;
}

void SailShip::onMoveEnd() {
    setLight(true);
    m_moveEndEvent.fire();
    m_moving = false;
}

void SailShip::setState(const SeaArea& area) {
    m_sprite->setFlipX(area.m_flipX);
    m_sprite->setFlipY(area.m_flipY);
    // An area that no ship has sailed yet holds the plain brig's picture; the ship that sails shows its own.
    m_sprite->setPicture(area.m_shipImage == ship_at_sea::kPlainLevel ? m_levelPicture : area.m_shipImage);
}

void SailShip::setLight(bool on) {
    if (!on) return removeChildByTag(kGlowTag);
    addImage(this, "quest_faguang.png", kGlow)->setTag(kGlowTag);
}

void SailShip::getValueAnima(int food, int endurance) {
    if (food != 0) tipAnima(-food, kFoodIcon, 0);
    if (endurance != 0) tipAnima(-endurance, kEnduranceIcon, food != 0 ? kSecondsBetweenCosts : 0);
}

void SailShip::tipAnima(int value, const std::string& icon, float delay) {
    auto* image = attach(getParent(), createInst<gui::Image>(getRoot(), utils::getSpriteFrame(icon)),
                         at(m_grid->getPosition()).z(kCostZ));
    const bool isGain = value > 0;
    addText(image, (isGain ? "+" : "") + std::to_string(value), {isGain ? "green_1" : "red_1", kCostFontSize},
            at(image, 1, 0).offset(kCostGap, kCostRaise).anchor(kBottomLeft).z(1000));
    image->setOpacity(0);
    // It fades as it goes on rising at the same speed, so that figures that start one after the other keep
    // the distance between them to the end, and one fades clear of the next rather than under it.
    image->runAction(act::sequence(act::delay(delay), act::fadeIn(0.01f), act::moveBy(1, kCostRise),
                                   act::spawn(act::moveBy(1, kCostRise), act::fadeOut(1)),
                                   act::removeSelf()));
}
