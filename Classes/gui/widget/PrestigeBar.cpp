/*
 * A currency counter that fits its icon on init and again after each change of picture, which may
 * alter the size.
 */
#include "Classes/gui/widget/PrestigeBar.h"

namespace gui {

PrestigeBar::PrestigeBar(Root* root)
    : CurrencyBar(root, "all_gongxun.png", "prestige", GBE_PRESTIGE_CHANGED) {}

bool PrestigeBar::init() {
    if (!CurrencyBar::init()) return false;
    fitIcon();
    return true;
}

void PrestigeBar::setIcon(const std::string& picture) {
    iconImg()->setPicture(picture);
    fitIcon();
}

}  // namespace gui
