// The counter of the player's silver coins.
#pragma once

#include "Classes/gui/widget/CurrencyBar.h"

namespace gui {

class SilverBar : public CurrencyBar {
public:
    explicit SilverBar(Root* root) : CurrencyBar(root, "all_yinbi.png", "coin", GBE_COIN_CHANGED) {}
};

}  // namespace gui
