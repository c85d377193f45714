/*
 * Keeps a tab's tint and height in step with its selected flag.
 */
#include "Classes/gui/scene/shipyard/HipItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr engine::Color3 kLowered{166, 166, 166};
constexpr engine::Color3 kRaised{255, 255, 255};
constexpr float kRaiseSeconds = 0.1f;
constexpr float kRaise = 10;

}  // namespace

bool HipItem::init() {
    if (!Image::init()) return false;
    clickTarget = true;
    setColor(kLowered);
    return true;
}

void HipItem::setSelected(bool selected) {
    // The move below is relative, so a repeated call must stop here: two raises in a row would
    // lift the tab by 20 instead of 10.
    if (selected == m_selected) return;
    m_selected = selected;
    setColor(selected ? kRaised : kLowered);
    runAction(act::moveBy(kRaiseSeconds, {0, selected ? kRaise : -kRaise}));
}
