// The counter of the player's gold.
#pragma once

#include "Classes/gui/widget/CurrencyBar.h"

namespace gui {

class GoldBar : public CurrencyBar {
public:
    explicit GoldBar(Root* root) : CurrencyBar(root, "all_jinbi.png", "money", GBE_GOLD_CHANGED) {}
};

}  // namespace gui
