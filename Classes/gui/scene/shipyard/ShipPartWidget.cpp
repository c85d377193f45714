/*
 * Draws a ship position as a frame with the default picture of its part type and a lock above it;
 * setLock() keeps the flag and the lock picture in step.
 */
#include "Classes/gui/scene/shipyard/ShipPartWidget.h"

#include "Classes/entity/Dock/ShipPart.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr Vec2 kLockInset{25, 32};
constexpr float kLockScale = 0.8f;
constexpr int kLockZ = 100;

}  // namespace

bool ShipPartWidget::init() {
    if (!Image::init()) return false;
    setEnable(true);
    const Size size = getContentSize();
    m_iconImage = addImage(this, ShipPart::getDefauleIconByType(m_type),
                           at(static_cast<int>(size.width * 0.5f), static_cast<int>(size.height * 0.5f)));
    m_lockImage = addImage(this, "inventory_lock.png", at(size.width - kLockInset.x, kLockInset.y).z(kLockZ));
    m_lockImage->isSeparateScale(true);
    m_lockImage->separateScale(kLockScale);
    return true;
}

// Call it after init(), which creates the lock picture it shows or hides.
void ShipPartWidget::setLock(bool locked) {
    m_locked = locked;
    m_lockImage->setVisible(locked);
}
